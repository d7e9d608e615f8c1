#include "app/window_state.h"

#include "model/plan_reader.h"
#include "model/plan_writer.h"

#include <limits>

namespace {

// Width and height are differences of stored int32 values; computed wide and
// wrapped, they give back exactly the stored right and bottom edges on save.
std::int32_t Difference(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(a) - b));
}

std::int32_t Sum(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(a) + b));
}

// The data columns a window's table has on creation; the rows follow the data.
struct GridShape {
    int DataCols;
    int InfoWidth; // 0: the grid's default
    int InfoHeight; // 0: the grid's default
    std::array<int, 4> Widths; // of the first data columns, 0 for the default
};

// A window as it is created: its client area (with a frame allowance) and its table.
struct WindowDefault {
    int Left, Top, ClientWidth, ClientHeight;
    bool HasGrid;
    GridShape Shape;
};

// Frame of a title-bar window around the client area.
constexpr int FrameWidth = 16;
constexpr int FrameHeight = 39;

constexpr std::array<WindowDefault, WindowCount> Defaults = {{
    {100, 100, 287, 129, false, {}}, // main window
    {140, 140, 294, 273, true, {3, 100, 0, {150, 80, 50, 0}}}, // moments
    {160, 160, 453, 273, true, {2, 30, 0, {100, 300, 0, 0}}}, // areas
    {180, 180, 427, 273, true, {4, 30, 28, {150, 50, 50, 50}}}, // limits
    {200, 120, 640, 420, true, {1, 80, 0, {0, 0, 0, 0}}}, // duty plan
    {240, 160, 300, 360, true, {1, 0, 0, {200, 0, 0, 0}}}, // choice list
    {240, 160, 460, 360, true, {3, 0, 0, {120, 240, 30, 0}}}, // variant list
    {260, 180, 448, 343, false, {}}, // room picker
    {220, 140, 427, 273, true, {1, 80, 0, {100, 0, 0, 0}}}, // teachers' duty plan
    {240, 160, 427, 273, true, {1, 40, 0, {80, 0, 0, 0}}}, // load statistics
    {300, 100, 427, 273, true, {5, 0, 0, {0, 0, 0, 0}}}, // teacher micro plan
    {320, 120, 427, 273, true, {5, 0, 0, {0, 0, 0, 0}}}, // area micro plan
    {340, 140, 427, 273, true, {5, 0, 0, {0, 0, 0, 0}}}, // room micro plan
    {360, 160, 427, 273, true, {5, 0, 0, {0, 0, 0, 0}}}, // "Kto dyżuruje?"
    {380, 180, 427, 273, true, {5, 0, 0, {0, 0, 0, 0}}}, // "Gdzie dyżuruje?"
}};

void Shape(TCellEdi& grid, const GridShape& shape)
{
    grid.SetIlx(shape.DataCols);
    if (shape.InfoWidth > 0)
        grid.SetSzerInfo(shape.InfoWidth);
    if (shape.InfoHeight > 0)
        grid.SetWysInfo(shape.InfoHeight);
    for (int i = 0; i < shape.DataCols && i < static_cast<int>(shape.Widths.size()); ++i)
        if (shape.Widths[static_cast<std::size_t>(i)] > 0)
            grid.SetSzerIo(i, shape.Widths[static_cast<std::size_t>(i)]);
}

} // namespace

bool ReadWindowState(TMerinOdczyt& r, TStanOkna& window, const TRect& desktop, bool positionOnly)
{
    std::uint8_t bytes[16];
    if (!r.ReadBytes(bytes, sizeof bytes))
        return false;
    TMerinOdczyt record = TMerinOdczyt::Record({bytes, bytes + sizeof bytes}, r.Version());
    WindowRect rect;
    record.Read(rect.Left);
    record.Read(rect.Top);
    record.Read(rect.Right);
    record.Read(rect.Bottom);

    const std::int32_t width = Difference(rect.Right, rect.Left);
    const std::int32_t height = Difference(rect.Bottom, rect.Top);
    const std::int64_t left = rect.Left;
    const std::int64_t top = rect.Top;
    if (left < desktop.Left || left > static_cast<std::int64_t>(desktop.Right) - 10)
        rect.Left = 0;
    if (top < desktop.Top || top > static_cast<std::int64_t>(desktop.Bottom) - 10)
        rect.Top = 0;
    window.Left = rect.Left;
    window.Top = rect.Top;
    if (!positionOnly) {
        window.Width = width;
        window.Height = height;
    }
    return true;
}

void WriteWindowState(TMerinZapis& w, const TStanOkna& window)
{
    w.Write(window.Left);
    w.Write(window.Top);
    w.Write(Sum(window.Left, window.Width));
    w.Write(Sum(window.Top, window.Height));
}

TRect UnboundedDesktop()
{
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
            std::numeric_limits<int>::max()};
}

TStanyOkien::TStanyOkien()
{
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const WindowDefault& d = Defaults[i];
        TStanOkna& window = windows_[i];
        window.Left = d.Left;
        window.Top = d.Top;
        window.Width = d.ClientWidth + FrameWidth;
        window.Height = d.ClientHeight + FrameHeight;
        window.HasGrid = d.HasGrid;
        if (d.HasGrid)
            Shape(window.Grid, d.Shape);
    }
}

void TStanyOkien::Read(TMerinOdczyt& r, const TRect& desktop)
{
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        TStanOkna& window = windows_[i];
        if (!ReadWindowState(r, window, desktop))
            return;
        if (window.HasGrid && !window.Grid.ReadLayout(r))
            return;
        switch (static_cast<WindowId>(i)) {
        case WindowId::Moments:
            window.Grid.SetIlx(3);
            break;
        case WindowId::Limits:
            window.Grid.SetIlx(4);
            break;
        case WindowId::DutyPlan: {
            std::uint8_t automat = Automat;
            if (!r.Read(automat))
                return;
            Automat = automat != 0 ? 1 : 0;
            break;
        }
        default:
            break;
        }
    }
}

void TStanyOkien::Write(TMerinZapis& w) const
{
    for (std::size_t i = 0; i < windows_.size(); ++i) {
        const TStanOkna& window = windows_[i];
        WriteWindowState(w, window);
        if (window.HasGrid)
            window.Grid.zapisz2005(w);
        if (static_cast<WindowId>(i) == WindowId::DutyPlan)
            w.Write(Automat);
    }
}
