/*
 * Keeps a pointer to the chosen room list between Start and End, plus two lists derived from it.
 * all_ holds the room numbers not chosen, and shown_ holds those whose names begin with the
 * filter. Each command changes the chosen list or the filter and then calls Rebuild, which
 * rebuilds both lists and sets the row counts of both grids. Start only resets the state; the
 * lists appear at the first Rebuild. Two RoomListTable objects present the chosen list and shown_
 * to their grids.
 */
#include "app/tables/room_picker.h"

#include "grid/cell_edi.h"
#include "model/indices.h"
#include "model/ogolne.h"
#include "model/sale.h"
#include "model/text.h"
#include "platform/input.h"

#include <algorithm>

namespace {

constexpr TColor Lime = 0x00FF00;

// Compares letter by letter after ToUpperPolish, so case is ignored. An empty prefix matches every
// name, so an empty filter shows all unchosen rooms.
bool StartsWithUpper(const std::string& name, const std::string& prefix)
{
    if (name.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (ToUpperPolish(name[i]) != ToUpperPolish(prefix[i]))
            return false;
    return true;
}

} // namespace

void RoomPicker::Start(TUCharWektor& chosen)
{
    chosen_ = &chosen;
    filter_.clear();
    cancelled_ = false;
}

std::string RoomPicker::RoomName(std::uint8_t room) const
{
    return room < rooms_.Size() ? rooms_[room].Name : std::string("???");
}

void RoomPicker::Rebuild(TCellEdi& left, TCellEdi& right)
{
    if (!chosen_)
        return;
    all_.clear();
    // Room numbers stop before NoIndex, so each offered number fits std::uint8_t and is never the
    // no-index value.
    for (std::size_t r = 0; r < rooms_.Size() && r < NoIndex; ++r)
        if (!chosen_->Contains(static_cast<std::uint8_t>(r)))
            all_.push_back(static_cast<std::uint8_t>(r));
    left.SetIly(std::max<int>(1, static_cast<int>(chosen_->Size())));
    left.OdswiezAll();
    shown_.clear();
    // Only the unchosen rooms are filtered; the chosen list always shows whole.
    for (const std::uint8_t r : all_)
        if (StartsWithUpper(rooms_[r].Name, filter_))
            shown_.push_back(r);
    right.SetIly(std::max<int>(1, static_cast<int>(shown_.size())));
    right.OdswiezAll();
}

void RoomPicker::Include(TCellEdi& left, TCellEdi& right)
{
    if (!chosen_)
        return;
    const int from = right.Kury();
    if (from >= 0 && static_cast<std::size_t>(from) < shown_.size()) {
        // The room goes right after the left cursor row, capped at the end of the list; into an
        // empty list it goes at 0. With 3 chosen rooms and the cursor on row 1 it goes to position
        // 2; with the cursor on row 2 it goes to 3, the end.
        const std::size_t position =
            chosen_->Size() == 0 ? 0 : std::min(static_cast<std::size_t>(std::max(0, left.Kury()) + 1), chosen_->Size());
        chosen_->Insert(position, shown_[static_cast<std::size_t>(from)]);
        // An empty list already showed one dotted row, so its first room needs no extra row.
        // Otherwise a row is added and the cursor moves down onto the inserted room.
        if (chosen_->Size() > 1) {
            left.SetIly(left.Ily() + 1);
            left.SetKury(left.Kury() + 1);
        }
    }
    // Modified is set even when the right cursor pointed at no room.
    ogolne_.Modified = 1;
    Rebuild(left, right);
}

void RoomPicker::Exclude(TCellEdi& left, TCellEdi& right)
{
    if (!chosen_)
        return;
    const int at = left.Kury();
    if (chosen_->Size() > 0 && at >= 0 && static_cast<std::size_t>(at) < chosen_->Size()) {
        chosen_->Erase(static_cast<std::size_t>(at));
        // Removing the last room leaves the row count alone, because the single dotted row
        // remains.
        if (chosen_->Size() > 0)
            left.SetIly(left.Ily() - 1);
    }
    ogolne_.Modified = 1;
    Rebuild(left, right);
}

RoomPicker::KeyResult RoomPicker::Key(TCellEdi& left, TCellEdi& right, std::uint16_t key)
{
    if (!chosen_)
        return KeyResult::NotHandled;
    KeyResult result = KeyResult::Handled;
    if (key == TypedChar::Back) {
        if (!filter_.empty())
            filter_.pop_back();
    } else if (key == TypedChar::Delete || key == '.') {
        filter_.clear();
    } else if (key == TypedChar::Return) {
        result = KeyResult::Accept;
    } else if (key == TypedChar::Escape) {
        cancelled_ = true;
        result = KeyResult::Cancel;
    } else if (key >= 32 && key <= 255) {
        // Letters past FilterLimit are dropped, but the key still counts as handled.
        if (filter_.size() < FilterLimit)
            filter_ += static_cast<char>(key);
    } else {
        // Unhandled keys return before Rebuild, so the grids stay untouched.
        return KeyResult::NotHandled;
    }
    Rebuild(left, right);
    return result;
}

const std::vector<std::uint8_t>& RoomListTable::Rooms() const
{
    // A static empty list gives the Chosen side something to return by reference while no pick is
    // active.
    static const std::vector<std::uint8_t> none;
    if (side_ == Side::Others)
        return picker_.Shown();
    return picker_.Chosen() ? picker_.Chosen()->Elements() : none;
}

std::string RoomListTable::Title() const { return side_ == Side::Chosen ? "Wybrane" : "Wszystkie"; }

void RoomListTable::Refresh(TCellEdi& grid)
{
    grid.SetIlx(1);
    grid.SetIly(std::max<int>(1, static_cast<int>(Rooms().size())));
}

void RoomListTable::Bind(TCellEdi& grid)
{
    grid.OnTopInfo = [this](TCellEdi&, int poz, TTekstOczka& ato) {
        if (poz == 0)
            ato.SetCellText(0, Title());
    };
    grid.OnOczko = [this](TCellEdi&, int, int y, TTekstOczka& ato) {
        const std::vector<std::uint8_t>& rooms = Rooms();
        if (y < 0 || static_cast<std::size_t>(y) >= rooms.size()) {
            ShowDots(ato);
            return;
        }
        ato.SetCellText(0, picker_.RoomName(rooms[static_cast<std::size_t>(y)]));
        // Chosen rooms are drawn in lime and the others in white, which tells the two lists apart.
        ato.SetAllColors(side_ == Side::Chosen ? Lime : clWhite);
    };
    grid.OnOczkoToClipboard = [this](TCellEdi&, int, int y, std::string& txt, TClipStream*) {
        const std::vector<std::uint8_t>& rooms = Rooms();
        txt = y >= 0 && static_cast<std::size_t>(y) < rooms.size() ? picker_.RoomName(rooms[static_cast<std::size_t>(y)])
                                                                  : std::string(".....");
    };
    Refresh(grid);
}
