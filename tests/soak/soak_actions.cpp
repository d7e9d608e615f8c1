/*
 * Builds each soak action from a run seed and the action's index alone, and formats it for failure
 * reports. Every action seeds its own generator from both, so any subset of a run's indices
 * replays the same actions without generating the others.
 */
#include "soak_actions.h"

#include <random>

namespace {

// Weights of the kinds, out of 100: keys dominate, as they do for a user.
SoakKind PickKind(std::uint32_t roll)
{
    // The bounds are cumulative: 50 key, 18 click, 6 drag, 12 button, 8 menu, 6 paste. For
    // example, a roll of 70 lands in drag.
    roll %= 100;
    if (roll < 50)
        return SoakKind::Key;
    if (roll < 68)
        return SoakKind::Click;
    if (roll < 74)
        return SoakKind::Drag;
    if (roll < 86)
        return SoakKind::Button;
    if (roll < 94)
        return SoakKind::MenuCommand;
    return SoakKind::Paste;
}

const char* KindName(SoakKind kind)
{
    switch (kind) {
    case SoakKind::Key:
        return "key";
    case SoakKind::Click:
        return "click";
    case SoakKind::Drag:
        return "drag";
    case SoakKind::Button:
        return "button";
    case SoakKind::MenuCommand:
        return "menu";
    case SoakKind::Paste:
        return "paste";
    }
    return "?";
}

} // namespace

SoakAction MakeSoakAction(std::uint64_t seed, int index)
{
    std::seed_seq mix{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                      static_cast<std::uint32_t>(index)};
    std::mt19937 random(mix);
    SoakAction action;
    action.Seed = seed;
    action.Index = index;
    // The four draws come in this fixed order. Reordering them would change what every recorded
    // seed and index sequence replays.
    action.Kind = PickKind(random());
    action.Target = random();
    action.Detail = random();
    action.Answers = random();
    return action;
}

std::string Describe(const SoakAction& action)
{
    return "#" + std::to_string(action.Index) + " " + KindName(action.Kind) + " target " +
           std::to_string(action.Target) + " detail " + std::to_string(action.Detail);
}
