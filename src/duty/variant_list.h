#pragma once

#include "duty/candidate.h"
#include "model/colours.h"
#include "model/indices.h"

#include <string>
#include <vector>

class TSzkola;

// The variant list ("Lista wariantów"): the candidates of the cell being filled.
struct TListaWariantow {
    std::vector<TPozycjaListy> Entries;
    int Moment = NoSlot; // the moment of the cell, passed on to the teacher views
    int Area = -1; // the area of the cell, named in the window's caption
    int SortKey = RankKey::Strength; // the key of the last ranking
    bool Cancelled = false; // closed without entering a variant

    // Ranks by a column (a click on its title) and remembers the key.
    void Rank(int key);
};

// The background of a row: red for an excluded entry, fuchsia for a weak one,
// aqua for a full one.
TColor VariantRowColour(const TPozycjaListy& entry);

// The three cells of a row, Windows-1250: "Nauczyciel" the teacher's label
// (second name, name), "Komunikat" the reason's text, "Moc" the strength;
// "....." for no teacher and for no reason.
std::string VariantTeacherText(const TSzkola& school, const TPozycjaListy& entry);
std::string VariantReasonText(const TPozycjaListy& entry);
std::string VariantStrengthText(const TPozycjaListy& entry);

// Whether the window may close taking the entry at `row`: never an excluded
// one, so an excluded teacher can never be entered. Closing cancelled is
// always allowed.
bool CanCloseWith(const TListaWariantow& list, std::size_t row);
