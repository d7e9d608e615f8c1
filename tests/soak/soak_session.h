#pragma once

#include "soak_actions.h"

#include <memory>
#include <string>

// The desktop program on a copy of the sample, driven by soak actions. It
// answers every modal dialog the actions open at random (from the action's
// answer seed), the standard dialogs through the replaceable Dialogs, and
// after each action checks what must always hold. Needs a QApplication.
class SoakSession {
public:
    // A program folder `folder` (created afresh) with the sample plan, help
    // and information text; the program starts on the sample.
    explicit SoakSession(const std::string& folder);
    ~SoakSession();
    SoakSession(const SoakSession&) = delete;
    SoakSession& operator=(const SoakSession&) = delete;

    // Runs `action` and everything it sets off; returns what no longer holds
    // afterwards, or an empty text.
    std::string Apply(const SoakAction& action);
    // What no longer holds now, or an empty text.
    std::string Check();
    // What the run reached: the windows seen, how often the plan was modified,
    // the errors reported.
    std::string Summary() const;

private:
    struct Program;
    std::unique_ptr<Program> program_;
};
