/*
 * Shows the duty plan's areas in a two-column grid (name and rooms) and turns typing, clicks,
 * pastes and the add, remove and colour commands into changes of the duty data. Bind installs the
 * grid's callbacks, which read cells through CellText and RoomNames and change areas through Edit
 * and Paste. Every change ends in Commit, which hands a step name to the document. Most edits
 * spread to every selected row, so one step can change many areas.
 */
#include "app/tables/areas_table.h"

#include "app/dokument.h"
#include "app/tables/mini_edi.h"
#include "app/tables/selected_rows.h"
#include "model/cp1250.h"
#include "model/indices.h"
#include "model/plan_writer.h"
#include "platform/input.h"

namespace {

const char* const Titles[] = {"Nazwa", "Sale"};

} // namespace

int AreasTable::Count() const { return doc_.Dyzurowanie.AreaCount(); }

void AreasTable::Commit(const char* name, const std::string& group)
{
    doc_.CommitStep(Utf8ToCp1250(name), group);
}

std::string AreasTable::Title() const { return Utf8ToCp1250("Rejony dyżurów"); }

void AreasTable::Refresh(TCellEdi& grid)
{
    grid.SetIlx(2);
    // The grid always has at least one row, so an empty table still shows a row of dots from
    // OnOczko.
    grid.SetIly(std::max(1, Count()));
}

void AreasTable::Bind(TCellEdi& grid)
{
    grid.OnTopInfo = [](TCellEdi&, int poz, TTekstOczka& ato) {
        if (poz >= 0 && poz < 2)
            ato.SetCellText(0, Titles[poz]);
    };
    grid.OnOczko = [this](TCellEdi&, int x, int y, TTekstOczka& ato) {
        if (y < 0 || y >= Count()) {
            ShowDots(ato);
            return;
        }
        const TRejon& area = doc_.Dyzurowanie.Rejony[static_cast<std::size_t>(y)];
        // An area with no name or no rooms shows as unknown rather than as an empty cell.
        if ((x == 0 && area.Name.empty()) || (x == 1 && area.Rooms.Size() == 0)) {
            ShowUnknown(ato);
            return;
        }
        ato.SetCellText(0, CellText(x, y));
        ato.SetAllColors(area.Colour);
    };
    grid.OnOczkoToClipboard = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) {
        txt = CellText(x, y);
    };
    grid.OnClipboardToOczko = [this](TCellEdi&, int x, int y, std::string& txt, TClipStream*) { Paste(x, y, txt); };
    grid.OnPasteDone = [this](TCellEdi&) { Commit("Wklejenie"); };
    grid.OnAkcjaEdit = [this](TCellEdi& g, int x, int y, std::uint16_t& key, int button) { Edit(g, x, y, key, button); };
    grid.OnZmianaKomorki = [this](TCellEdi& g, int, int oldy) {
        const int y = g.Kury();
        // The status line shows the rooms only when the cursor moves to another row whose area has
        // rooms.
        if (y != oldy && y >= 0 && y < Count() && doc_.Dyzurowanie.Rejony[static_cast<std::size_t>(y)].Rooms.Size() > 0 &&
            ShowStatus)
            ShowStatus(RoomNames(y));
    };
    Refresh(grid);
}

std::string AreasTable::RoomNames(int area) const
{
    const TSale& rooms = doc_.Szkola.Sale;
    std::string names;
    bool first = true;
    for (const std::uint8_t room : doc_.Dyzurowanie.Rejony[static_cast<std::size_t>(area)].Rooms.Elements()) {
        if (!first)
            names += ',';
        first = false;
        // A room number outside the school's rooms leaves an empty piece between the commas.
        if (room < rooms.Size())
            names += rooms[room].Name;
    }
    return names;
}

std::string AreasTable::CellText(int x, int y) const
{
    // Rows outside the areas and unknown cells copy as placeholder text rather than as nothing.
    if (y < 0 || y >= Count())
        return ".....";
    const TRejon& area = doc_.Dyzurowanie.Rejony[static_cast<std::size_t>(y)];
    if (x == 0)
        return area.Name.empty() ? "???" : area.Name;
    if (x == 1)
        return area.Rooms.Size() == 0 ? "???" : RoomNames(y);
    return {};
}

void AreasTable::Edit(TCellEdi& grid, int x, int y, std::uint16_t& key, int button)
{
    if (y < 0 || y >= Count()) {
        // Clearing the key consumes it on a row outside the areas, such as the single row of an
        // empty table.
        key = 0;
        return;
    }
    TRejony& areas = doc_.Dyzurowanie.Rejony;
    TRejon& area = areas[static_cast<std::size_t>(y)];
    if (x == 0) {
        if (button == GridButton::Right) {
            if (ShowAreaMicroPlan)
                ShowAreaMicroPlan(y);
        } else {
            typing_.EditText(area.Name, key, NameLimit, false);
            // The name typed into the cursor's row is copied to each selected row. The group names
            // the row, so the keystrokes of one name grow a single step.
            for (const int r : SelectedRows(grid, Count()))
                areas[static_cast<std::size_t>(r)].Name = area.Name;
            Commit("Wpisanie nazwy", "area-name:" + std::to_string(y));
        }
    } else if (x == 1) {
        if (button == GridButton::Left && PickRooms) {
            // The picker works on a copy, and the selected rows change only when it confirms.
            TUCharWektor rooms = area.Rooms;
            if (PickRooms(rooms))
                for (const int r : SelectedRows(grid, Count()))
                    areas[static_cast<std::size_t>(r)].Rooms = rooms;
            Commit("Sale rejonu");
        } else if (button == GridButton::Right) {
            if (area.Rooms.Size() > 0 && area.Rooms[0] < doc_.Szkola.RoomCount() && ShowRoomMicroPlan)
                ShowRoomMicroPlan(area.Rooms[0]);
        }
    }
    grid.OdswiezCol(x);
}

void AreasTable::AddArea(TCellEdi& grid)
{
    const int count = Count();
    // The new area goes after the cursor's row, clamped to the end. With 3 areas and the cursor on
    // row 0 it is inserted at 1; with the cursor on row 2 it is inserted at 3.
    const int position = count == 0 ? 0 : std::min(grid.Kury() + 1, count);
    if (!doc_.Dyzurowanie.InsertArea(static_cast<std::size_t>(position)))
        return; // as many areas as one byte can tell apart
    // The first area takes over the row the empty grid already showed, so the row count and the
    // cursor stay as they are.
    if (Count() > 1) {
        grid.SetIly(grid.Ily() + 1);
        grid.SetKury(grid.Kury() + 1);
    }
    grid.OdswiezAll();
    Commit("Dodaj rejon");
}

void AreasTable::RemoveArea(TCellEdi& grid)
{
    if (grid.Kury() < 0 || !doc_.Dyzurowanie.RemoveArea(static_cast<std::size_t>(grid.Kury())))
        return;
    // Removing the last area keeps the grid's single placeholder row.
    if (Count() > 0)
        grid.SetIly(grid.Ily() - 1);
    grid.OdswiezAll();
    Commit("Usuń rejon");
}

void AreasTable::SetColour(TCellEdi& grid, TColor colour)
{
    for (const int y : SelectedRows(grid, Count())) {
        doc_.Dyzurowanie.Rejony[static_cast<std::size_t>(y)].Colour = colour;
        grid.OdswiezRow(y);
    }
    Commit("Kolor");
}

void AreasTable::Paste(int x, int y, const std::string& text)
{
    if (y < 0 || y >= Count() || x < 0 || x > 1)
        return;
    TRejon& area = doc_.Dyzurowanie.Rejony[static_cast<std::size_t>(y)];
    if (x == 0) {
        area.Name = text.substr(0, TMerinZapis::ShortStringLimit); // what the file holds
    } else {
        // Any length of text: the pieces are taken straight from it.
        area.Rooms.Clear();
        std::size_t start = 0;
        // The `<=` test lets the piece after the last comma be read, even an empty one. For
        // example, "101,X,102" gives three pieces, and only the names FindRoomByName finds become
        // rooms.
        while (start <= text.size()) {
            std::size_t end = text.find(',', start);
            if (end == std::string::npos)
                end = text.size();
            const std::uint8_t room = FindRoomByName(doc_.Szkola.Sale, std::string_view(text).substr(start, end - start));
            if (room != NoIndex)
                area.Rooms.Append(room);
            start = end + 1;
        }
    }
    // The whole paste is recorded once, when the grid has delivered it.
}
