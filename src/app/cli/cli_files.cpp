/*
 * Helpers the commands share for reading and writing plan files. They check an output path before
 * anything is written, load and save a plan while recording raised error codes to build one
 * message, and detect an output path that names an input. Every message takes the same form: a
 * role, the quoted path and a cause, optionally followed by the error code and its text.
 */
#include "app/cli/cli_files.h"

#include "app/cli/cli.h"
#include "app/cli/command.h"
#include "app/dokument.h"
#include "app/plan_load_failure.h"
#include "model/errors.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text)
{
    return "„" + text + "”";
}

std::string SystemCause(int error) { return SystemErrorCause(error); }

// When a duty plan was expected, the file was a timetable; otherwise it was a duty plan. Each hint
// names the commands that accept that kind of file.
std::string OtherKindHint(int expected)
{
    if (expected == DutyPlanFile)
        return "to plik planu lekcji, nie planu dyżurów; nowy plan dyżurów z niego: kordat-cli new PLIK -o PLAN.krd, "
               "opis: kordat-cli info --timetable PLIK";
    return "to plik planu dyżurów, nie planu lekcji; jego opis: kordat-cli info PLIK, jako stary plan w nowym: "
           "kordat-cli new PLAN_LEKCJI -o NOWY.krd --from PLIK";
}

} // namespace

// Checks in turn that the folder exists, is a folder and allows writing and entering. If the
// target already exists, it must be a regular file with the owner's write bit set. A target that
// does not exist is accepted. A bare name such as "plan.krd" has no parent path, so "." is checked
// as its folder.
std::optional<std::string> OutputFileProblem(const std::string& path)
{
    if (path.empty())
        return "pusta nazwa pliku";
    const fs::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return errno == ENOENT ? "nie ma folderu " + Quoted(folder) : SystemCause(errno) + " (" + Quoted(folder) + ")";
    if (!S_ISDIR(st.st_mode))
        return Quoted(folder) + " nie jest folderem";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "brak uprawnień do zapisu w folderze " + Quoted(folder);
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return "to folder, nie plik";
        if (!S_ISREG(st.st_mode))
            return "to nie jest zwykły plik (plan zapisuje się tylko do pliku)";
        // Only the owner's write bit is tested. A file without it is refused rather than replaced.
        if ((st.st_mode & S_IWUSR) == 0)
            return WriteProblemText({FileWriteResult::Problem::ReadOnlyFile, 0}) + "; nie zastępuję go";
    }
    return std::nullopt;
}

std::string PlanFileRole(int kind)
{
    return kind == TimetableFile ? "plik planu lekcji" : "plik planu dyżurów";
}

void ReportFileError(std::ostream& err, const std::string& role, const std::string& path, const std::string& cause,
                     std::optional<int> code)
{
    err << "kordat-cli: " << role << ' ' << Quoted(path) << ": " << cause;
    if (code) {
        err << " (błąd " << *code;
        if (*code != ErrorCode::Unknown)
            err << ':' << ErrorMessage(*code);
        err << ')';
    }
    err << '\n';
}

bool LoadPlanForCli(TDokument& doc, const std::string& path, int kind, std::ostream& err)
{
    const std::string role = PlanFileRole(kind);
    // The input is checked before loading, and a problem there is reported with the read-failed
    // code.
    if (const auto problem = InputFileProblem(path)) {
        ReportFileError(err, role, path, *problem, ErrorCode::ReadFailed);
        return false;
    }
    ErrorCodeRecorder codes;
    {
        ScopedErrorReporter scope(&codes);
        if (doc.Load(path, kind, UnboundedDesktop()))
            return true;
    }
    const PlanLoadFailure failure = DescribePlanLoadFailure(path, kind, codes.Codes);
    // When the file turns out to be the other kind of plan, a hint pointing to the right command
    // replaces the cause.
    ReportFileError(err, role, path, failure.OtherKind ? OtherKindHint(kind) : failure.Cause, failure.Code);
    return false;
}

bool SavePlanForCli(TDokument& doc, const std::string& path, std::ostream& err)
{
    const std::string role = "plik wynikowy";
    // The output path is checked again here, because some callers save without calling CheckOutput
    // first.
    if (const auto problem = OutputFileProblem(path)) {
        ReportFileError(err, role, path, *problem, ErrorCode::WriteFailed);
        return false;
    }
    ErrorCodeRecorder codes;
    ScopedErrorReporter scope(&codes);
    if (doc.SavePlanFile(path))
        return true;
    ReportFileError(err, role, path,
                    WriteProblemText(LastFileWriteResult()) + "; zapis się nie udał, plik, jeśli był, pozostał bez zmian",
                    ErrorCode::WriteFailed);
    return false;
}

// Compares the absolute, weakly canonical paths first, then tries fs::equivalent, which catches
// different paths to an existing file. Empty inputs are skipped. If canonicalising the output
// fails, only the equivalent check can still match.
std::optional<std::string> OutputNamesInput(const std::string& output, const std::vector<std::string>& inputs)
{
    std::error_code ec;
    const fs::path out = fs::weakly_canonical(fs::absolute(output, ec), ec);
    for (const std::string& input : inputs) {
        if (input.empty())
            continue;
        std::error_code ec2;
        const fs::path in = fs::weakly_canonical(fs::absolute(input, ec2), ec2);
        if (!ec && !ec2 && out == in)
            return input;
        std::error_code ec3;
        if (fs::equivalent(output, input, ec3) && !ec3)
            return input;
    }
    return std::nullopt;
}

// --force skips only the same-file check; the folder and file checks always run. Returns nullopt
// when writing may go ahead, or otherwise the exit status to return.
std::optional<int> CheckOutput(const OutputArgs& output, const std::vector<std::string>& inputs, std::ostream& err)
{
    if (!output.Force) {
        if (const auto input = OutputNamesInput(output.Path, inputs)) {
            err << "kordat-cli: plik wynikowy " << Quoted(output.Path) << " to plik wejściowy " << Quoted(*input)
                << "; nie nadpisuję go. Podaj inną nazwę w -o albo dodaj --force, by go zastąpić.\n";
            return CliStatus::Usage;
        }
    }
    if (const auto problem = OutputFileProblem(output.Path)) {
        ReportFileError(err, "plik wynikowy", output.Path, *problem, ErrorCode::WriteFailed);
        return CliStatus::FileFailed;
    }
    return std::nullopt;
}
