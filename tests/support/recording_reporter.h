#pragma once

#include "model/errors.h"
#include "model/klepsydr.h"

#include <vector>

// Records the error codes shown, in order, while it is installed.
class RecordingReporter : public ErrorReporter {
public:
    RecordingReporter() : scope_(this) {}
    void ShowError(int code) override { codes.push_back(code); }
    std::vector<int> codes;

private:
    ScopedErrorReporter scope_;
};

// Records the depth of the busy cursor while it is installed.
class RecordingBusyCursor : public BusyCursor {
public:
    RecordingBusyCursor() : previous_(SetBusyCursor(this)) {}
    ~RecordingBusyCursor() override { SetBusyCursor(previous_); }
    void Push() override
    {
        ++depth;
        ++pushes;
    }
    void Pop() override { --depth; }
    int depth = 0;
    int pushes = 0;

private:
    BusyCursor* previous_;
};
