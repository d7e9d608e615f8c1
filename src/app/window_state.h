#pragma once

#include "grid/cell_edi.h"
#include "platform/canvas.h"

#include <array>
#include <cstdint>

class TMerinOdczyt;
class TMerinZapis;

// The windows that keep a state record in a duty-plan file, in the order of
// the file's window-state block.
enum class WindowId : int {
    Main,
    Moments,
    Areas,
    Limits,
    DutyPlan,
    ChoiceList,
    VariantList,
    RoomPicker,
    TeachersDutyPlan,
    Statistics,
    TeacherMicroPlan,
    AreaMicroPlan,
    RoomMicroPlan,
    WhoIsOnDuty,
    WhereOnDuty,
};
constexpr int WindowCount = 15;

// One window's place and, for a window with a table, its grid. The grid is
// the window's own TCellEdi core: the desktop window hosts it, so what the
// user changes in the table is what Save writes, and the command-line tool
// carries it over unchanged.
struct TStanOkna {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool HasGrid = true;
    TCellEdi Grid;
};

// The head of a window's state record: Left, Top, Left + Width, Top + Height.
struct WindowRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

// Reads a window's rectangle. Fewer than 16 bytes leave the window as it was
// (false). A corner off the desktop, or within 10 pixels of its right or
// bottom edge, is put at 0; the size stays.
bool ReadWindowState(TMerinOdczyt& r, TStanOkna& window, const TRect& desktop, bool positionOnly = false);
void WriteWindowState(TMerinZapis& w, const TStanOkna& window);

// The desktop the command-line tool reads window states against: it has no
// screen, so every stored position is carried over as it is.
TRect UnboundedDesktop();

// The window-state block of a duty-plan file.
class TStanyOkien {
public:
    // Every window as it is created, before any plan is opened.
    TStanyOkien();

    TStanOkna& operator[](WindowId id) { return windows_[static_cast<std::size_t>(id)]; }
    const TStanOkna& operator[](WindowId id) const { return windows_[static_cast<std::size_t>(id)]; }

    // The duty plan window's check box "Wpisuj automatycznie".
    std::uint8_t Automat = 1;

    // Reads the records in their order; each grid layout in the variant the
    // reader's version byte selects. A record cut short or damaged ends the
    // block: the windows after it keep their states.
    void Read(TMerinOdczyt& r, const TRect& desktop);
    // Writes the block with every grid layout in the newest variant.
    void Write(TMerinZapis& w) const;

private:
    std::array<TStanOkna, WindowCount> windows_;
};
