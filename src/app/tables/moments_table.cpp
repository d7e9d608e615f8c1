/*
 * Shows the document's duty moments in a grid, one row per moment, and applies keystrokes, clicks
 * and pastes to them. Each edit is made on the cursor row and then copied to every selected row.
 * Each change is recorded through Commit as one step of the history. Typing into one cell passes a
 * group keyed by column and row, so keystrokes in one cell fold into one step. A paste writes each
 * cell through Paste and is recorded once, in OnPasteDone.
 */
#include "app/tables/moments_table.h"

#include "app/dokument.h"
#include "app/tables/mini_edi.h"
#include "app/tables/selected_rows.h"
#include "model/cp1250.h"
#include "model/text.h"
#include "model/plan_writer.h"
#include "platform/input.h"

namespace {

// Column titles in Windows-1250, indexed by column; OnTopInfo only reads them for columns 0 to 2.
const char* const Titles[] = {"Nazwa przerwy", "Czas [min]", "D\xB3uga?"};

} // namespace

int MomentsTable::Count() const { return doc_.Dyzurowanie.MomentCount(); }

void MomentsTable::Commit(const char* name, const std::string& group)
{
    // Commit names are written in UTF-8 in this file and converted here, because the document
    // takes Windows-1250.
    doc_.CommitStep(Utf8ToCp1250(name), group);
}

std::string MomentsTable::Title() const { return Utf8ToCp1250("Momenty dyżurowania"); }

void MomentsTable::Refresh(TCellEdi& grid)
{
    grid.SetIlx(3);
    // At least one row, so an empty moment list still shows one row, which OnOczko fills with
    // dots.
    grid.SetIly(std::max(1, Count()));
}

void MomentsTable::Bind(TCellEdi& grid)
{
    grid.OnTopInfo = [](TCellEdi&, int poz, TTekstOczka& ato) {
        if (poz >= 0 && poz < 3)
            ato.SetCellText(0, Titles[poz]);
    };
    grid.OnLeftInfo = [this](TCellEdi&, int poz, TTekstOczka& ato) {
        const TDni& week = doc_.Szkola.Dni;
        // A moment list left longer than the week (a timetable read without
        // the wizard's rebuild) gets no label past the week's slots.
        if (poz < 0 || poz >= week.SlotCount())
            return;
        // DayHourOf maps the moment's slot index to its day and lesson hour; the hour is 0-based,
        // so hour 2 is labelled "3. ".
        const auto [day, hour] = week.DayHourOf(poz);
        const TDzien& d = week.Days[static_cast<std::size_t>(day)];
        ato.SetCellText(0, std::to_string(hour + 1) + ". " + DayName(day, 3) + " " +
                               d.Hours[static_cast<std::size_t>(hour)].Label);
        ato.SetAllColors(d.Colour);
    };
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& ato) {
        // Rows past the list, such as the single row of an empty list, show dots.
        if (y < 0 || y >= Count()) {
            ShowDots(ato);
            return;
        }
        ato.SetCellText(0, CellText(x, y));
        ato.SetAllColors(doc_.Dyzurowanie.Momenty[static_cast<std::size_t>(y)].Colour);
    };
    grid.OnOczkoToClipboard = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
        // The clipboard gets the same text the cell shows; a row with no moment gives ".....".
        txt = y >= 0 && y < Count() ? CellText(x, y) : std::string(".....");
    };
    grid.OnClipboardToOczko = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) { Paste(x, y, txt); };
    grid.OnPasteDone = [this](TCellEdi&) { Commit("Wklejenie"); };
    grid.OnAkcjaEdit = [this](TCellEdi& g, int x, int y, std::uint16_t& key, int button) { Edit(g, x, y, key, button); };
    Refresh(grid);
}

std::string MomentsTable::CellText(int x, int y) const
{
    if (y < 0 || y >= Count())
        return {};
    const TMoment& m = doc_.Dyzurowanie.Momenty[static_cast<std::size_t>(y)];
    switch (x) {
    case 0:
        return m.Name;
    case 1:
        return std::to_string(m.Minutes);
    case 2:
        return m.IsLong() ? "Tak" : "";
    default:
        return {};
    }
}

void MomentsTable::Edit(TCellEdi& grid, int x, int y, std::uint16_t& key, int button)
{
    // The key is zeroed so the grid treats it as consumed, even though nothing changes.
    if (y < 0 || y >= Count()) {
        key = 0;
        return;
    }
    TMomenty& moments = doc_.Dyzurowanie.Momenty;
    TMoment& moment = moments[static_cast<std::size_t>(y)];
    // The selection is read before the edit, and the edited cursor row is then copied to each
    // selected row.
    const std::vector<int> rows = SelectedRows(grid, Count());
    if (x == 0) {
        typing_.EditText(moment.Name, key, NameLimit, false);
        for (const int r : rows)
            moments[static_cast<std::size_t>(r)].Name = moment.Name;
        // The group carries the row, so letters typed into one name cell make a single history
        // step.
        Commit("Wpisanie nazwy", "moment-name:" + std::to_string(y));
    } else if (x == 1) {
        double minutes = moment.Minutes;
        // Step 5, range 0 to 100 and no decimals: a left click on 20 gives 25, and a left click on
        // 100 proposes 105, which is refused. The range keeps the result within std::uint8_t.
        if (typing_.EditNumber(minutes, key, button, 5, 0, 100, 0, &grid, x, y)) {
            const auto value = static_cast<std::uint8_t>(minutes);
            moment.Minutes = value;
            for (const int r : rows)
                moments[static_cast<std::size_t>(r)].Minutes = value;
            // A successful EditNumber leaves the key at 0, so the button decides. A keystroke
            // (button 0) joins the cell's typing group; each click is its own step.
            if (key != 0 || button == 0)
                Commit("Wpisanie czasu", "moment-minutes:" + std::to_string(y));
            else
                Commit("Zmiana czasu");
        }
    } else if (x == 2) {
        // Only a left click toggles the mark. The new flag comes from the cursor row, so a mixed
        // selection ends up uniform.
        if (button == GridButton::Left) {
            const std::uint8_t flag = moment.IsLong() ? 0 : 1;
            moment.Long = flag;
            for (const int r : rows)
                moments[static_cast<std::size_t>(r)].Long = flag;
            Commit("Długa przerwa");
        }
    }
    grid.OdswiezCol(x);
}

void MomentsTable::NameAsInTimetable(TCellEdi& grid)
{
    const TDni& week = doc_.Szkola.Dni;
    for (const int k : SelectedRows(grid, Count())) {
        // Moments past the week's slots keep their names; the step is still recorded.
        if (k >= week.SlotCount())
            continue;
        const auto [day, hour] = week.DayHourOf(k);
        doc_.Dyzurowanie.Momenty[static_cast<std::size_t>(k)].Name =
            "przed " + week.Days[static_cast<std::size_t>(day)].Hours[static_cast<std::size_t>(hour)].Label;
    }
    Commit("Jak w planie lekcji");
    grid.OdswiezAll();
}

void MomentsTable::SetColour(TCellEdi& grid, TColor colour)
{
    for (const int k : SelectedRows(grid, Count())) {
        doc_.Dyzurowanie.Momenty[static_cast<std::size_t>(k)].Colour = colour;
        // Each selected row is repainted on its own, since only the colour of those rows changes.
        grid.OdswiezRow(k);
    }
    Commit("Kolor");
}

void MomentsTable::Paste(int x, int y, const std::string& text)
{
    // Cells outside the three columns or the moment rows are ignored.
    if (y < 0 || y >= Count() || x < 0 || x > 2)
        return;
    TMoment& m = doc_.Dyzurowanie.Momenty[static_cast<std::size_t>(y)];
    if (x == 0) {
        m.Name = text.substr(0, TMerinZapis::ShortStringLimit); // what the file holds
    } else if (x == 1) {
        // A pasted length is clamped to 0 to 100, not refused as a typed one would be.
        m.Minutes = static_cast<std::uint8_t>(NumberText(text).ClampedValue(0, 100));
    } else {
        // The copy writes "Tak"; any letter case of the word sets the mark, so
        // a table copied to a spreadsheet and back keeps its long breaks.
        std::string upper;
        for (const char c : text)
            upper += ToUpperPolish(c);
        m.Long = upper == "TAK" ? 1 : 0;
    }
    // The whole paste is recorded once, when the grid has delivered it.
}
