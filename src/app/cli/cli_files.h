#pragma once

#include "app/plan_load_failure.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

class TDokument;
struct OutputArgs;

// Files of kordat-cli: every failure names the file and what is wrong with it,
// in Polish, and keeps the program's error code in the message
// ("kordat-cli: plik planu dyżurów „a.krd”: nie ma takiego pliku (błąd 1: …)").

// What stops a file from being written there (no such folder, no permission,
// the name is a folder or not a regular file); none when it can be tried.
std::optional<std::string> OutputFileProblem(const std::string& path);

// "plik planu dyżurów" or "plik planu lekcji", by file kind.
std::string PlanFileRole(int kind);

// Writes "kordat-cli: <role> „<path>”: <cause>[ (błąd <code>[: <message>])]".
// Code 8's message belongs to the desktop program and is left out.
void ReportFileError(std::ostream& err, const std::string& role, const std::string& path, const std::string& cause,
                     std::optional<int> code = std::nullopt);

// Loads a plan file of the given kind (TimetableFile, DutyPlanFile) into the
// document; a failure (the document then unchanged) is described on `err`:
// the problem above, a file that is no plan file at all, an unknown version,
// a plan file of the other kind with the command that reads it, a damaged
// timetable index, a damaged file.
bool LoadPlanForCli(TDokument& doc, const std::string& path, int kind, std::ostream& err);

// Saves the duty-plan file safely; a failure (the old file then unchanged) is
// described on `err`.
bool SavePlanForCli(TDokument& doc, const std::string& path, std::ostream& err);

// The input that `output` names, comparing real paths (links, "./" and ".."
// resolved; hard links count too); none when it names none of them.
std::optional<std::string> OutputNamesInput(const std::string& output, const std::vector<std::string>& inputs);

// Checked before a command reads or writes anything: an output that is one of
// the inputs is refused unless --force asks for it, and an output that cannot
// be written is reported at once. Returns the exit status to end with, or none
// to go on.
std::optional<int> CheckOutput(const OutputArgs& output, const std::vector<std::string>& inputs, std::ostream& err);
