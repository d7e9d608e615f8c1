#pragma once

#include "model/indices.h"

#include <cstdint>
#include <string>
#include <vector>

class TNauczle;
struct TNaucz;

// One entry of the teacher choice list.
struct TPozycjaMenu {
    std::int32_t Key = 0; // sort key, smaller first
    std::int32_t Result = 0; // returned when the entry is chosen
    std::uint8_t Item = NoIndex; // the teacher shown

    bool operator==(const TPozycjaMenu&) const = default;
};

// What an input does to the choice window.
enum class ChoiceAction {
    None, // nothing changed
    FilterChanged, // refiltered: update the labels, row count and cells
    Take, // close and take the teacher under the cursor
    Cancel, // close without a teacher (Cancelled is set)
};

// The teacher choice list (" Wybierz"): every teacher offered, narrowed by a
// typed filter of up to three characters that must start the teacher's text.
// Texts are Windows-1250.
struct TListaWyboru {
    static constexpr std::size_t MaxFilter = 3;

    std::vector<TPozycjaMenu> Entries;
    std::string Filter;
    std::vector<std::size_t> Matches; // positions of the entries that pass the filter
    int Moment = NoSlot; // the moment under the duty plan's cursor
    bool Cancelled = false;

    // A new use: no entries, the filter the first letter typed (none for 0 or Enter).
    void Reset(int firstLetter);
    void Add(int key, int result, std::uint8_t item) { Entries.push_back({key, result, item}); }
    // Smaller key first; equal keys keep their order.
    void SortByKey();
    // The matches anew from the entries and the filter.
    void Refilter(const TNauczle& teachers);

    // The rows the grid shows: one per match, or one "....." row.
    int RowCount() const { return Matches.empty() ? 1 : static_cast<int>(Matches.size()); }
    std::string CellText(const TNauczle& teachers, std::size_t row) const;
    // The match count for the label "Ile pozycji?".
    std::string CountText() const { return std::to_string(Matches.size()); }
    // The entry at a row, or nullptr for the "....." row.
    const TPozycjaMenu* EntryAt(std::size_t row) const;

    // An input from the grid's editing event: a typed character as its code
    // (Enter 13, Esc 27, Backspace 8; Delete arrives as 126), or key 0 with the
    // mouse button that went down on the cursor cell (1 left).
    ChoiceAction HandleEdit(int key, int button, const TNauczle& teachers);
};

// The choice list's text of a teacher: name, one space, second name.
std::string ChoiceDisplayText(const TNaucz& teacher);
// Whether `filter` starts `text`, comparing ToUpperPolish of each character.
bool MatchesFilter(const std::string& text, const std::string& filter);
