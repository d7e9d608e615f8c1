/*
 * Turns a key press in the duty plan into a command. Ctrl or Alt alone is rejected first, then
 * Delete is handled, then the typed character. That character is converted to a Windows-1250
 * capital, so Polish letters keep their own capitals.
 */
#include "app/tables/duty_plan_keys.h"

#include "model/cp1250.h"
#include "model/text.h"

#include <string_view>

namespace {

// The capitals of the Polish letters beyond A to Z, in Windows-1250:
// Ą Ć Ę Ł Ń Ó Ś Ź Ż.
constexpr std::string_view PolishCapitals = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";

bool IsPolishCapital(char c) { return c != 0 && PolishCapitals.find(c) != std::string_view::npos; }

} // namespace

DutyPlanKeyCommand DutyPlanKeyCommandOf(std::uint16_t key, TShiftState shift, char32_t typed)
{
    const bool ctrl = shift.Contains(ssCtrl);
    const bool alt = shift.Contains(ssAlt);
    // Ctrl and Alt together are taken as AltGr; either one held alone gives no command.
    const bool altGr = ctrl && alt;
    if ((ctrl || alt) && !altGr)
        return {};
    if (key == VirtualKey::Delete)
        return altGr ? DutyPlanKeyCommand{} : DutyPlanKeyCommand{DutyPlanKeyAction::Delete};
    // Control characters and DEL type nothing that could fill the list.
    if (typed < 0x20 || typed == 0x7F)
        return {};
    // The check runs on the typed character before conversion, so "ż" on the same key does not
    // ban. Under AltGr, Z bans nothing.
    if (!altGr && (typed == U'z' || typed == U'Z'))
        return {DutyPlanKeyAction::Ban};
    const char capital = ToUpperPolish(UnicodeToCp1250(typed));
    if (IsPolishCapital(capital))
        return {DutyPlanKeyAction::EnterByHand, capital};
    // The range stops at Y because Z bans above. Under AltGr a plain ASCII letter gives no
    // command.
    if (!altGr && capital >= 'A' && capital <= 'Y')
        return {DutyPlanKeyAction::EnterByHand, capital};
    return {};
}
