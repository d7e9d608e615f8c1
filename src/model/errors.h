#pragma once

#include <string>
#include <string_view>

// Error codes with their fixed messages (UTF-8, each beginning with a space).
namespace ErrorCode {
constexpr int OutOfMemory = 0;
constexpr int ReadFailed = 1;
constexpr int TimetableReadFailed = 2;
constexpr int WriteFailed = 3;
constexpr int WrongVersion = 4;
constexpr int ProgramDamaged = 5;
constexpr int PrintFailed = 6;
constexpr int Unknown = 8;
} // namespace ErrorCode

// The message of a code; an empty text for a code without one.
std::string_view ErrorMessage(int code);
// The help topic of a code's message.
constexpr int ErrorHelpTopic(int code) { return 1000 + 10 * code; }

// Where error messages go: the red error window in the desktop application,
// standard error in the command-line tool, a recording reporter in tests.
// A reporter shows the message before it returns (the window waits for the user).
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void ShowError(int code) = 0;
    // The code's message with a second line, UTF-8, that names the file and
    // the cause; a reporter without room for it shows the message alone.
    virtual void ShowErrorDetail(int code, const std::string& detail) { ShowError(code); }
};

// Reports a code with its detail line through the installed reporter.
void ReportErrorDetail(int code, const std::string& detail);

// Installs the program's reporter; nullptr shows nothing. Returns the previous one.
ErrorReporter* SetErrorReporter(ErrorReporter* reporter);

// Shows the code's message through the installed reporter, at once.
void ReportError(int code);

// An error that aborts the operation in progress: constructing it reports
// the code (ReportError), throwing it unwinds. Plan-file loading catches it
// and reports code 1.
class EMerinError {
public:
    explicit EMerinError(int code);
    int Code() const { return code_; }

private:
    int code_;
};

// Installs a reporter for a scope and puts the previous one back.
class ScopedErrorReporter {
public:
    explicit ScopedErrorReporter(ErrorReporter* reporter) : previous_(SetErrorReporter(reporter)) {}
    ~ScopedErrorReporter() { SetErrorReporter(previous_); }
    ScopedErrorReporter(const ScopedErrorReporter&) = delete;
    ScopedErrorReporter& operator=(const ScopedErrorReporter&) = delete;

private:
    ErrorReporter* previous_;
};
