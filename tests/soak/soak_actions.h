#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One thing a user does, drawn from a seed. Targets are chosen relative to
// what is on the screen when the action runs (the k-th visible window, a
// point at fractions of a grid), so any subsequence of a run's actions can be
// replayed on a fresh program: that is what shrinking a failure needs.
enum class SoakKind : std::uint8_t {
    Key, // a key (with modifiers) into a visible grid
    Click, // a click, double click or right click on a visible grid
    Drag, // a press, a move and a release on a visible grid
    Button, // an enabled button or check box of a visible window
    MenuCommand, // an enabled command of the main window's menu
    Paste, // random spreadsheet text through the clipboard into a grid
};

struct SoakAction {
    std::uint64_t Seed = 0; // of the run
    int Index = 0; // in the run
    SoakKind Kind = SoakKind::Key;
    std::uint32_t Target = 0; // which window, grid, button or command
    std::uint32_t Detail = 0; // which key, point or text
    std::uint32_t Answers = 0; // seeds the answers to the dialogs it opens
};

// Action `index` of run `seed`: the same pair always gives the same action.
SoakAction MakeSoakAction(std::uint64_t seed, int index);

// One line for a failure report.
std::string Describe(const SoakAction& action);
