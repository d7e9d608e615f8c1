/*
 * Checks DutyPlanKeyCommandOf, which turns a virtual key code, the modifier state and the typed
 * character into a duty-plan command: Ban, Delete, EnterByHand with a letter, or None. One loop
 * runs a table of cases and labels each failure with the case's What text. The cases show that a
 * plain or Shift Z bans and that typed Polish or ASCII letters open hand entry with an upper-case
 * letter. Ctrl or Alt chords, digits, other keys and non-Polish accented letters give None.
 */
#include "app/tables/duty_plan_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One case: the key code and modifiers as delivered, the character typed (0 when none), and the
// command expected.
struct KeyCase {
    const char* What;
    std::uint16_t Key;
    TShiftState Shift;
    char32_t Typed;
    DutyPlanKeyCommand Expected;
};

constexpr auto None = DutyPlanKeyAction::None;
constexpr auto Enter = DutyPlanKeyAction::EnterByHand;
constexpr TShiftState Ctrl{ssCtrl};
constexpr TShiftState Alt{ssAlt};
constexpr TShiftState Shift{ssShift};
// AltGr arrives as Ctrl and Alt together. A typed Polish letter still gets through with this pair,
// but Z or a plain s gives None.
const TShiftState AltGr = ssCtrl | ssAlt;

// The toolkit gives a Polish letter the virtual key of its base letter
// ("ż" → Z, "ś" → S), so the typed character must decide.
TEST(DutyPlanKeys, KeyModifiersAndTextGiveTheCommand)
{
    // The Polish cases expect EnterByHand with a one-byte Letter while the key code is the base
    // letter's, so deciding by key code alone would ban on ż. Plain letters expect the upper-case
    // ASCII letter: typed 'a' gives Letter 'A'.
    const KeyCase cases[] = {
        {"z bans", 'Z', {}, U'z', {DutyPlanKeyAction::Ban}},
        {"Shift+Z bans", 'Z', Shift, U'Z', {DutyPlanKeyAction::Ban}},
        {"ż is a letter", 'Z', {}, U'\u017C', {Enter, '\xAF'}},
        {"Ż is a letter", 'Z', Shift, U'\u017B', {Enter, '\xAF'}},
        {"ż by AltGr as Ctrl+Alt", 'Z', AltGr, U'\u017C', {Enter, '\xAF'}},
        {"ź", 'X', {}, U'\u017A', {Enter, '\x8F'}},
        {"ś filters to Ś", 'S', {}, U'\u015B', {Enter, '\x8C'}},
        {"ł filters to Ł", 'L', {}, U'\u0142', {Enter, '\xA3'}},
        {"ą", 'A', {}, U'\u0105', {Enter, '\xA5'}},
        {"ć", 'C', {}, U'\u0107', {Enter, '\xC6'}},
        {"ę", 'E', {}, U'\u0119', {Enter, '\xCA'}},
        {"ń", 'N', {}, U'\u0144', {Enter, '\xD1'}},
        {"ó", 'O', {}, U'\u00F3', {Enter, '\xD3'}},
        {"a", 'A', {}, U'a', {Enter, 'A'}},
        {"Shift+y", 'Y', Shift, U'Y', {Enter, 'Y'}},
        {"Delete", 46, {}, 0, {DutyPlanKeyAction::Delete}},
        {"Ctrl+Z (undo) does nothing here", 'Z', Ctrl, U'\x1A', {None}},
        {"Ctrl+Y (redo) does nothing here", 'Y', Ctrl, U'\x19', {None}},
        {"Ctrl+Shift+Z", 'Z', Ctrl | ssShift, U'\x1A', {None}},
        {"Ctrl+S (save)", 'S', Ctrl, U'\x13', {None}},
        {"Ctrl+N", 'N', Ctrl, U'\x0E', {None}},
        {"Ctrl+O", 'O', Ctrl, U'\x0F', {None}},
        {"Ctrl+A", 'A', Ctrl, U'\x01', {None}},
        {"Alt+Z", 'Z', Alt, 0, {None}},
        {"Alt+S", 'S', Alt, U's', {None}},
        {"Ctrl+Alt+Z typing no letter", 'Z', AltGr, 0, {None}},
        {"Ctrl+Alt+S typing s", 'S', AltGr, U's', {None}},
        {"Ctrl+Delete", 46, Ctrl, 0, {None}},
        {"digit", '1', {}, U'1', {None}},
        {"space", 32, {}, U' ', {None}},
        {"Enter", 13, {}, U'\r', {None}},
        {"F2", 113, {}, 0, {None}},
        {"é is no Polish letter", 'E', {}, U'\u00E9', {None}},
        {"euro sign", 0, {}, U'\u20AC', {None}},
    };
    for (const KeyCase& c : cases) {
        // Both fields are compared, so a case expecting only an Action also checks that Letter
        // keeps the value a one-field brace initialisation gives it.
        const DutyPlanKeyCommand got = DutyPlanKeyCommandOf(c.Key, c.Shift, c.Typed);
        EXPECT_EQ(got.Action, c.Expected.Action) << c.What;
        EXPECT_EQ(got.Letter, c.Expected.Letter) << c.What;
    }
}

} // namespace
