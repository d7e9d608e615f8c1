/*
 * Ranks the variant list and turns its entries into grid text and row colours. EntryStatus decides
 * both the colour of a row and whether the list may be closed on that row.
 */
#include "duty/variant_list.h"

#include "model/indices.h"
#include "model/szkola.h"

#include <string>

namespace {

const char* const Dots = ".....";

} // namespace

void TListaWariantow::Rank(int key)
{
    RankCandidates(Entries, key);
    // SortKey records the key used, which is only remembered here.
    SortKey = key;
}

TColor VariantRowColour(const TPozycjaListy& entry)
{
    // Status -1 shows red, 0 fuchsia and anything else aqua. CanCloseWith refuses exactly the red
    // rows.
    switch (EntryStatus(entry)) {
    case -1: return clRed;
    case 0: return clFuchsia;
    default: return clAqua;
    }
}

std::string VariantTeacherText(const TSzkola& school, const TPozycjaListy& entry)
{
    // NoIndex or a number past the teacher list shows as dots instead of indexing.
    if (entry.Teacher >= NoIndex || entry.Teacher >= school.TeacherCount())
        return Dots;
    return TeacherLabel(school.Nauczle[entry.Teacher]);
}

std::string VariantReasonText(const TPozycjaListy& entry)
{
    // Negative codes, Reason::None and anything past it show as dots.
    if (entry.Reason < 0 || entry.Reason >= Reason::None)
        return Dots;
    return ReasonText(entry.Reason);
}

std::string VariantStrengthText(const TPozycjaListy& entry)
{
    return std::to_string(entry.Strength);
}

bool CanCloseWith(const TListaWariantow& list, std::size_t row)
{
    // A row past the end refuses closing rather than indexing.
    return row < list.Entries.size() && EntryStatus(list.Entries[row]) != -1;
}
