/*
 * Gives each reason code its display text and each candidate a status, and ranks evaluated
 * candidates for the variant list by one of its three columns. ReasonText keeps one static table
 * built on first use, with one text per reason code and an empty text in the slot for None.
 * RankCandidates is a stable sort, so the order the entries arrived in decides among entries that
 * tie on both the key and its tie-break.
 */
#include "duty/candidate.h"

#include "model/cp1250.h"

#include <algorithm>
#include <array>

const std::string& ReasonText(int reason)
{
    // The table has one entry per code from MustStay up to None. Its order must follow the Reason
    // numbering, because the code is used directly as the index.
    static const std::array<std::string, Reason::None + 1> texts = {
        Utf8ToCp1250("  Nauczyciel musi zostać w szkole"),
        Utf8ToCp1250("  Nauczyciel musi wcześniej przyjść"),
        Utf8ToCp1250("  Jest w szkole, ale nie w tym rejonie"),
        Utf8ToCp1250("  Nie w rejonie i musi zostać po pracy"),
        Utf8ToCp1250("  Nie w rejonie i musi wcześniej przyjść"),
        Utf8ToCp1250("  Już ma dyżur na długiej przerwie"),
        Utf8ToCp1250("Nie ma w szkole przed i po przerwie"),
        Utf8ToCp1250("Osiągnął limit liczby dyżurów"),
        Utf8ToCp1250("Osiągnął limit łącznego czasu dyżurów"),
        Utf8ToCp1250("Akurat ma dyżur"),
        Utf8ToCp1250("Ma zakaz dyżurowania"),
        std::string(),
    };
    // A negative code or any code from None upward gets the empty text. So ReasonText(42) and
    // ReasonText(-1) return the same empty string as ReasonText(Reason::None).
    return (reason >= 0 && reason < Reason::None) ? texts[static_cast<std::size_t>(reason)] : texts[Reason::None];
}

int EntryStatus(const TPozycjaListy& entry)
{
    // Exclusion is decided by strength alone. An entry with strength -1 counts as excluded even
    // when Weak is set.
    if (entry.Strength < 0)
        return -1;
    return entry.Weak != 0 ? 0 : 1;
}

void RankCandidates(std::vector<TPozycjaListy>& entries, int key)
{
    // The comparator is passed in as a generic lambda, so each case keeps its own comparison
    // inline. stable_sort needs a strict weak ordering, which each comparator gives through its
    // tie-break.
    const auto sortBy = [&entries](auto before) { std::stable_sort(entries.begin(), entries.end(), before); };
    switch (key) {
    case RankKey::Teacher:
        sortBy([](const TPozycjaListy& a, const TPozycjaListy& b) {
            return a.Teacher != b.Teacher ? a.Teacher < b.Teacher : a.Strength > b.Strength;
        });
        break;
    case RankKey::Reason:
        sortBy([](const TPozycjaListy& a, const TPozycjaListy& b) {
            return a.Reason != b.Reason ? a.Reason > b.Reason : a.Strength > b.Strength;
        });
        break;
    case RankKey::Strength:
        sortBy([](const TPozycjaListy& a, const TPozycjaListy& b) {
            // Example: entries (strength 30, reason 2) and (strength 30, reason 0) tie on
            // strength, so reason 0 comes first. Strength 40 still precedes both.
            return a.Strength != b.Strength ? a.Strength > b.Strength : a.Reason < b.Reason;
        });
        break;
    default:
        // Any other key leaves the entries untouched, so the caller's order stays.
        break;
    }
}
