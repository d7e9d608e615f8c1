#include "app/ui/micro_plan_window.h"

#include "app/dokument.h"
#include "app/ui/view_window_parts.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

MicroPlanWindow::MicroPlanWindow(AppContext& app, MicroPlanKind kind, QWidget* parent)
    : KordatWindow(app, HelpContextNumber, parent), table_(app.Doc, kind)
{
    setWindowTitle(ToQString(table_.Title()));
    MakeFollowingView(*this);
    resize(368, 217);
    app_.Hub.Register(MicroPlanWindowId(kind), this);
    app_.Hub.AddPlanListener(this);
    app_.Hub.Duty.ShowMicroPlan[static_cast<std::size_t>(kind)] = [this](int mode, int index, int moment) {
        ShowMicroPlan(mode, index, moment);
    };
}

TCellEdi& MicroPlanWindow::Grid() { return app_.Doc.Okna[MicroPlanWindowId(table_.Kind())].Grid; }

void MicroPlanWindow::Build()
{
    auto* panelWidget = new QWidget(this);
    panelWidget->setFixedHeight(41);
    auto* panel = new QHBoxLayout(panelWidget);
    panel->setContentsMargins(4, 2, 8, 2);
    print_ = AddFlatButton(*panel, this, QStringLiteral("Drukuj"), QStringLiteral("Drukuj"));
    ban_ = AddFlatButton(*panel, this, QStringLiteral("Zakaz"), QString::fromUtf8("Zakaz dyżurowania"));
    QToolButton* close = AddFlatButton(*panel, this, QStringLiteral("Koniec"), QStringLiteral("Koniec"));
    heading_ = new QLabel(panelWidget);
    heading_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    heading_->setStyleSheet(QStringLiteral("font-weight: bold; color: teal; font-size: 13px;"));
    panel->addWidget(heading_, 1);

    grid_ = new TCellEdiWidget(Grid(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panelWidget);
    layout->addWidget(grid_, 1);

    connect(print_, &QToolButton::clicked, this, [this] {
        CallSlot(app_.Hub.Grids.ShowPreview, Grid(), table_.Heading(), this);
    });
    connect(ban_, &QToolButton::clicked, this, [this] { table_.ToggleDutyBans(Grid()); });
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    // Esc closes the view and goes no further.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    Reload();
}

void MicroPlanWindow::Reload()
{
    grid_->GridReplaced();
    TCellEdi& grid = Grid();
    grid.OnAkcja = [this](TCellEdi& sender, int x, int y, std::uint16_t& key, int, TShiftState) {
        if (const auto target = table_.Action(sender, x, y, key))
            CallSlot(app_.Hub.Duty.MoveDutyPlanCursor, target->Area, target->Moment);
    };
    grid.OnLeftTopAkcja = [this](TCellEdi& sender, int, TShiftState) {
        CallSlot(app_.Hub.Grids.ShowForGrid, sender, GridAppearanceFlags{}, this);
    };
    table_.Bind(Grid());
    print_->setEnabled(static_cast<bool>(app_.Hub.Grids.ShowPreview));
}

void MicroPlanWindow::ShowMicroPlan(int mode, int index, int moment)
{
    EnsureBuilt();
    const TeacherLoad* load = app_.Hub.Duty.DutyPlanLoad ? app_.Hub.Duty.DutyPlanLoad() : nullptr;
    table_.Show(Grid(), mode, index, moment, load);
    heading_->setText(ToQString(table_.Heading()));
    ban_->setEnabled(table_.BanCommandEnabled());
    ShowView(*this, *grid_);
}
