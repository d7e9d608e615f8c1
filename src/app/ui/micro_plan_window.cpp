#include "app/ui/micro_plan_window.h"

#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <algorithm>

MicroPlanWindow::MicroPlanWindow(AppContext& app, MicroPlanKind kind, QWidget* parent)
    : TableViewWindow(app, HelpContextNumber, MicroPlanWindowId(kind), QStringLiteral("Koniec"),
                      AppearanceScope{}, PanelHeight, parent),
      table_(app.Doc, kind)
{
    setWindowTitle(ToQString(table_.Title()));
    resize(368, 217);
    app_.Hub.Duty.ShowMicroPlan[static_cast<std::size_t>(kind)] = [this](int mode, int index, int moment) {
        ShowMicroPlan(mode, index, moment);
    };
}

bool MicroPlanWindow::AddPanelItems(QHBoxLayout& panel)
{
    ban_ = AddToolButton(panel, ToolFace::Of(QStringLiteral("Zakaz"), QString::fromUtf8("Zakaz dyżurowania")),
                         [this] { table_.ToggleDutyBans(Grid()); });
    heading_ = new QLabel(this);
    heading_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A long heading is cut on the left rather than squeezing the buttons.
    heading_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    heading_->setStyleSheet(QStringLiteral("font-weight: bold; color: teal; font-size: 13px;"));
    panel.addWidget(heading_, 1);
    return true;
}

void MicroPlanWindow::InstallEvents(TCellEdi& grid)
{
    grid.OnAkcja = [this](TCellEdi& sender, int x, int y, std::uint16_t& key, int, TShiftState) {
        if (const auto target = table_.Action(sender, x, y, key))
            CallSlot(app_.Hub.Duty.MoveDutyPlanCursor, target->Area, target->Moment);
    };
}

const TeacherLoad* MicroPlanWindow::DutyPlanLoad() const
{
    return app_.Hub.Duty.DutyPlanLoad ? app_.Hub.Duty.DutyPlanLoad() : nullptr;
}

void MicroPlanWindow::ShowHeading()
{
    heading_->setText(ToQString(table_.Heading()));
    ban_->setEnabled(table_.BanCommandEnabled());
}

void MicroPlanWindow::Print() { Pane().ShowPreview(table_.Heading()); }

void MicroPlanWindow::ShowMicroPlan(int mode, int index, int moment)
{
    EnsureBuilt();
    table_.Show(Grid(), mode, index, moment, DutyPlanLoad());
    ShowHeading();
    if (!isVisible())
        FitWeekAndHeading();
    ShowView();
}

void MicroPlanWindow::FitWeekAndHeading()
{
    // The titles column as wide as its longest title (moment names such as
    // "10:35-10:55" or lesson hours), in the font the grid draws them with.
    TCellEdi& grid = Grid();
    const QFontMetrics titles = CachedQFont(grid.FontInfo(), GridWidget()->logicalDpiY()).Metrics;
    int widest = 0;
    for (int y = 0; y < grid.Ily(); ++y) {
        TTekstOczka cell(grid.OczkoKolor(), 0, 0);
        if (grid.OnLeftInfo)
            grid.OnLeftInfo(grid, y, cell);
        widest = std::max(widest, titles.horizontalAdvance(ToQString(cell.GetCellText(0))));
    }
    if (widest + 8 > grid.SzerInfo())
        grid.SetSzerInfo(widest + 8);

    // The window as large as the whole week and the whole heading need, never
    // smaller than it is, and never larger than the screen.
    int gridWidth = 0;
    for (int c = 0; c < grid.ColCount(); ++c)
        gridWidth += grid.ColWidth(c) + 1;
    int gridHeight = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        gridHeight += grid.RowHeight(r) + 1;
    const int frame = 2 * GridWidget()->frameWidth() + 4;
    // The panel: three 28-pixel buttons, margins and spacing, then the heading.
    heading_->ensurePolished();
    const int panelWidth = 3 * 28 + 4 * 8 + 12 + heading_->fontMetrics().horizontalAdvance(heading_->text());
    QSize wanted(std::max(gridWidth + frame, panelWidth), gridHeight + frame + PanelHeight);
    if (const QScreen* screen = this->screen())
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size().expandedTo(wanted));
}

void MicroPlanWindow::ShowChangedDuties()
{
    table_.Update(Grid(), DutyPlanLoad());
    ShowHeading();
}

void MicroPlanWindow::Reload()
{
    TableViewWindow::Reload();
    // Another plan: the teacher, room or area shown belongs to the old one.
    table_.Update(Grid(), nullptr, true);
    ShowHeading();
}
