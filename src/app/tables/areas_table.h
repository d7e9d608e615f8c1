#pragma once

#include "app/tables/table_content.h"
#include "model/wektor.h"
#include "platform/color.h"

#include <cstdint>
#include <functional>
#include <string>

class TDokument;
class TMiniEdi;

// The areas editor's table: one row per duty area with its name and its
// rooms. Adding and removing areas reshapes the duty table at once; edits of
// one row are copied to every selected row.
class AreasTable final : public TableContent {
public:
    static constexpr int NameLimit = 20;

    AreasTable(TDokument& doc, TMiniEdi& typing) : doc_(doc), typing_(typing) {}

    void Bind(TCellEdi& grid) override;
    void Refresh(TCellEdi& grid) override;
    std::string Title() const override;

    // What the window opens from a row; unset hooks open nothing.
    // The rooms of an area, edited in place; false when the user cancelled.
    std::function<bool(TUCharWektor& rooms)> PickRooms;
    std::function<void(int area)> ShowAreaMicroPlan;
    std::function<void(int room)> ShowRoomMicroPlan;
    // The cursor reached another area that has rooms: their names.
    std::function<void(const std::string& rooms)> ShowStatus;

    // A keystroke or click on the cursor cell (x, y).
    void Edit(TCellEdi& grid, int x, int y, std::uint16_t& key, int button);
    // "Dodaj rejon": a new area after the cursor row, the cursor onto it.
    void AddArea(TCellEdi& grid);
    // "Usuń rejon": the area of the cursor row, with its duty-table column.
    void RemoveArea(TCellEdi& grid);
    // The colour picker: every selected area takes the colour.
    void SetColour(TCellEdi& grid, TColor colour);

    // What a cell shows, as copied to the clipboard.
    std::string CellText(int x, int y) const;
    void Paste(int x, int y, const std::string& text);
    // The room names of an area joined by ","; a room beyond the room list
    // gives an empty name.
    std::string RoomNames(int area) const;

private:
    int Count() const;
    // Records the change as one step of the plan's history (name in UTF-8);
    // keys typed into one cell share a group and make one step.
    void Commit(const char* name, const std::string& group = {});

    TDokument& doc_;
    TMiniEdi& typing_;
};
