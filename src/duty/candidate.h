#pragma once

#include "model/indices.h"

#include <cstdint>
#include <string>
#include <vector>

// How a cell is filled: automatic mode enters the best full candidate at once
// (the three evaluation options act only here); list mode shows the ranked
// candidates for the user to choose.
enum class EvaluationMode { Automatic, List };

// Why a candidate is weakened or excluded.
namespace Reason {
constexpr int MustStay = 0;
constexpr int MustComeEarlier = 1;
constexpr int ElsewhereInSchool = 2;
constexpr int ElsewhereMustStay = 3;
constexpr int ElsewhereMustComeEarlier = 4;
constexpr int SecondLongBreak = 5;
constexpr int NotAtSchool = 6;
constexpr int CountLimitReached = 7;
constexpr int MinutesLimitReached = 8;
constexpr int AlreadyOnDuty = 9;
constexpr int Banned = 10;
constexpr int None = 11;
} // namespace Reason

// The text of a reason code (Windows-1250), empty for None and above.
const std::string& ReasonText(int reason);

// One evaluated candidate for a duty cell.
struct TPozycjaListy {
    std::int32_t Strength = -1; // -1 excluded; 0 and above candidates, higher better
    std::uint8_t Teacher = NoIndex;
    std::int32_t Reason = Reason::None;
    std::uint8_t Weak = 0; // a weak candidate is never entered automatically

    bool operator==(const TPozycjaListy&) const = default;
};

// -1 excluded, 0 weak, 1 full.
int EntryStatus(const TPozycjaListy& entry);

// The sort keys of the variant list: its three columns.
namespace RankKey {
constexpr int Teacher = 0; // smaller teacher first, then higher strength
constexpr int Reason = 1; // larger reason first, then higher strength
constexpr int Strength = 2; // higher strength first, then smaller reason
} // namespace RankKey

// Sorts by the key and its tie-break; entries equal under both keep their
// order, so ranking the teachers' list order is deterministic. An unknown
// key leaves the list as it is.
void RankCandidates(std::vector<TPozycjaListy>& entries, int key);
