#pragma once

#include "app/tables/table_content.h"
#include "model/wektor.h"

#include <cstdint>
#include <string>
#include <vector>

struct TOgolne;
class TSale;

// The room picker's lists and commands: the rooms chosen for an area (edited
// in place) and, beside them, the rooms not chosen, narrowed by a filter of
// up to three typed letters.
class RoomPicker {
public:
    static constexpr std::size_t FilterLimit = 3;

    // What a key in the picker did.
    enum class KeyResult { NotHandled, Handled, Accept, Cancel };

    RoomPicker(const TSale& rooms, TOgolne& ogolne) : rooms_(rooms), ogolne_(ogolne) {}

    // A new pick on `chosen`, which must outlive it: empty filter, not
    // cancelled, lists rebuilt.
    void Start(TUCharWektor& chosen);
    // The pick is over: the list handed in is no longer referred to, and the
    // commands do nothing until the next Start.
    void End() { chosen_ = nullptr; }

    // "<<": the room at the right grid's cursor row joins the chosen rooms
    // after the left grid's cursor row; the left cursor follows it.
    void Include(TCellEdi& left, TCellEdi& right);
    // ">>": the room at the left grid's cursor row leaves the chosen rooms.
    void Exclude(TCellEdi& left, TCellEdi& right);
    // Backspace, Delete, ".", Enter, Esc and filter letters (Windows-1250).
    KeyResult Key(TCellEdi& left, TCellEdi& right, std::uint16_t key);

    // After every change: the lists from the chosen rooms and the filter,
    // the grids' row counts from the lists.
    void Rebuild(TCellEdi& left, TCellEdi& right);

    const std::string& Filter() const { return filter_; }
    // "Filtr: " and the filter, for the label above the lists.
    std::string FilterLabel() const { return "Filtr: " + filter_; }
    bool Cancelled() const { return cancelled_; }
    const TUCharWektor* Chosen() const { return chosen_; }
    const std::vector<std::uint8_t>& Shown() const { return shown_; }
    // A room's name; "???" for a number beyond the room list.
    std::string RoomName(std::uint8_t room) const;

private:
    const TSale& rooms_;
    TOgolne& ogolne_;
    TUCharWektor* chosen_ = nullptr;
    std::vector<std::uint8_t> all_;
    std::vector<std::uint8_t> shown_;
    std::string filter_;
    bool cancelled_ = false;
};

// One list of the picker as a table: "Wybrane" (the chosen rooms, drawn in
// lime) or "Wszystkie" (the rooms that can still be chosen, in white).
class RoomListTable final : public TableContent {
public:
    enum class Side { Chosen, Others };

    RoomListTable(RoomPicker& picker, Side side) : picker_(picker), side_(side) {}

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override;

    // The rooms the rows show.
    const std::vector<std::uint8_t>& Rooms() const;

private:
    RoomPicker& picker_;
    Side side_;
};
