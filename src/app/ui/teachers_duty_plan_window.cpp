#include "app/ui/teachers_duty_plan_window.h"

#include "app/dokument.h"
#include "app/ui/view_window_parts.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

TeachersDutyPlanWindow::TeachersDutyPlanWindow(AppContext& app, QWidget* parent)
    : KordatWindow(app, HelpContextNumber, parent), table_(app.Doc)
{
    setWindowTitle(ToQString(table_.Title()));
    MakeFollowingView(*this);
    resize(427, 273);
    app_.Hub.Register(WindowId::TeachersDutyPlan, this);
    app_.Hub.AddPlanListener(this);
    app_.Hub.Duty.ShowTeachersDutyPlan = [this](int teacher, int moment) { ShowTeachersDutyPlan(teacher, moment); };
}

TCellEdi& TeachersDutyPlanWindow::Grid() { return app_.Doc.Okna[WindowId::TeachersDutyPlan].Grid; }

void TeachersDutyPlanWindow::Build()
{
    auto* panelWidget = new QWidget(this);
    panelWidget->setFixedHeight(40);
    auto* panel = new QHBoxLayout(panelWidget);
    panel->setContentsMargins(4, 2, 4, 2);
    print_ = AddFlatButton(*panel, this, QStringLiteral("Drukuj"), QStringLiteral("Drukuj"));
    QToolButton* close = AddFlatButton(*panel, this, QStringLiteral("Zamknij"), QStringLiteral("Zamknij"));
    panel->addStretch();

    grid_ = new TCellEdiWidget(Grid(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panelWidget);
    layout->addWidget(grid_, 1);

    connect(print_, &QToolButton::clicked, this, [this] {
        CallSlot(app_.Hub.Grids.ShowPreview, Grid(), std::string("Merin"), this);
    });
    connect(close, &QToolButton::clicked, this, &QWidget::close);

    Reload();
}

void TeachersDutyPlanWindow::Reload()
{
    grid_->GridReplaced();
    TCellEdi& grid = Grid();
    grid.OnAkcja = [this](TCellEdi&, int x, int y, std::uint16_t& key, int button, TShiftState) {
        if (const auto target = table_.Action(x, y, key, button))
            CallSlot(app_.Hub.Duty.MoveDutyPlanCursor, target->Area, target->Moment);
    };
    grid.OnLeftTopAkcja = [this](TCellEdi& sender, int, TShiftState) {
        CallSlot(app_.Hub.Grids.ShowForGrid, sender, GridAppearanceFlags{true, false, false, false}, this);
    };
    table_.Bind(Grid());
    print_->setEnabled(static_cast<bool>(app_.Hub.Grids.ShowPreview));
}

void TeachersDutyPlanWindow::ShowTeachersDutyPlan(int teacher, int moment)
{
    EnsureBuilt();
    table_.Show(Grid(), teacher, moment);
    ShowView(*this, *grid_);
}
