/*
 * Builds the text shown for each teacher in the choice list and narrows the list by a typed
 * prefix. It also turns grid inputs into choice actions. Entries hold every offered teacher.
 * Matches holds the positions in Entries that pass the current filter, and HandleEdit rebuilds it
 * through Refilter only when the filter actually changed.
 */
#include "duty/choice_list.h"

#include "model/nauczyciele.h"
#include "model/text.h"
#include "platform/input.h"

#include <algorithm>

namespace {


} // namespace

std::string ChoiceDisplayText(const TNaucz& teacher)
{
    return teacher.Name + " " + teacher.SecondName;
}

bool MatchesFilter(const std::string& text, const std::string& filter)
{
    // A filter longer than the text can never match. An empty filter matches every text, the empty
    // one included.
    if (text.size() < filter.size())
        return false;
    return std::equal(filter.begin(), filter.end(), text.begin(),
        [](char f, char c) { return ToUpperPolish(f) == ToUpperPolish(c); });
}

void TListaWyboru::Reset(int firstLetter)
{
    Filter.clear();
    // Only a byte-sized code other than Enter starts the filter. Zero, negative codes and codes of
    // 256 or more leave it empty.
    if (firstLetter > 0 && firstLetter < 256 && firstLetter != TypedChar::Return)
        Filter.push_back(static_cast<char>(firstLetter));
    Entries.clear();
    Matches.clear();
}

void TListaWyboru::SortByKey()
{
    std::stable_sort(Entries.begin(), Entries.end(), [](const TPozycjaMenu& a, const TPozycjaMenu& b) { return a.Key < b.Key; });
}

void TListaWyboru::Refilter(const TNauczle& teachers)
{
    Matches.clear();
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        const std::uint8_t t = Entries[i].Item;
        // A teacher index outside the teacher table gets an empty text. Such an entry then
        // survives only an empty filter.
        const std::string text = t < teachers.Size() ? ChoiceDisplayText(teachers[t]) : std::string();
        if (MatchesFilter(text, Filter))
            Matches.push_back(i);
    }
}

const TPozycjaMenu* TListaWyboru::EntryAt(std::size_t row) const
{
    return row < Matches.size() ? &Entries[Matches[row]] : nullptr;
}

std::string TListaWyboru::CellText(const TNauczle& teachers, std::size_t row) const
{
    const TPozycjaMenu* entry = EntryAt(row);
    // Both the "....." row past the matches and an entry whose teacher index is out of range show
    // the placeholder.
    if (!entry || entry->Item >= teachers.Size())
        return ".....";
    return ChoiceDisplayText(teachers[entry->Item]);
}

ChoiceAction TListaWyboru::HandleEdit(int key, int button, const TNauczle& teachers)
{
    // Key 0 means a mouse press on the cursor cell. Only the left button takes the teacher, and
    // other buttons do nothing.
    if (key == 0)
        return button == GridButton::Left ? ChoiceAction::Take : ChoiceAction::None;
    if (key == TypedChar::Return)
        return ChoiceAction::Take;
    if (key == TypedChar::Escape) {
        Cancelled = true;
        return ChoiceAction::Cancel;
    }
    // The old filter is kept so that a key that changes nothing skips the refilter. Examples are
    // Backspace on an empty filter and a fourth character.
    const std::string before = Filter;
    if (key == TypedChar::Back) {
        if (!Filter.empty())
            Filter.pop_back();
    } else if (key == TypedChar::Delete || key == '.') {
        Filter.clear();
    } else if (key > 0 && key < 256 && Filter.size() < MaxFilter) {
        Filter.push_back(static_cast<char>(key));
    }
    if (Filter == before)
        return ChoiceAction::None;
    Refilter(teachers);
    return ChoiceAction::FilterChanged;
}
