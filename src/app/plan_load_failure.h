#pragma once

#include "model/errors.h"

#include <optional>
#include <string>
#include <vector>

// Why a plan file did not load, told apart for the user: the desktop error
// window's second line and kordat-cli's messages both come from here.
// Texts are Polish, UTF-8.

// Collects the codes a load or save reports, to describe them in one message.
class ErrorCodeRecorder final : public ErrorReporter {
public:
    void ShowError(int code) override { Codes.push_back(code); }
    bool Has(int code) const;
    std::vector<int> Codes;
};

// A system error number as a cause ("nie ma takiego pliku", "brak uprawnień").
std::string SystemErrorCause(int error);

// What stops a file from being read (missing, a folder, not a regular file, no
// permission, empty); none when it can be opened.
std::optional<std::string> InputFileProblem(const std::string& path);

struct PlanLoadFailure {
    std::string Cause;
    int Code = ErrorCode::ReadFailed;
    // The file is a plan file of the other kind (a timetable opened as a duty
    // plan, or the reverse): the caller may say how to use it.
    bool OtherKind = false;
};

// After a load of `path` as `kind` failed with `codes` reported: the file is
// missing or unreadable, no plan file at all, of an unknown version, of the
// other kind, with a damaged timetable index, or damaged.
PlanLoadFailure DescribePlanLoadFailure(const std::string& path, int kind, const std::vector<int>& codes);
