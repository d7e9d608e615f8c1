#include "app/ui/micro_plan_window.h"

#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

MicroPlanWindow::MicroPlanWindow(AppContext& app, MicroPlanKind kind, QWidget* parent)
    : TableViewWindow(app, HelpContextNumber, MicroPlanWindowId(kind), QStringLiteral("Koniec"),
                      AppearanceScope{}, 41, parent),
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

void MicroPlanWindow::Print() { Pane().ShowPreview(table_.Heading()); }

void MicroPlanWindow::ShowMicroPlan(int mode, int index, int moment)
{
    EnsureBuilt();
    const TeacherLoad* load = app_.Hub.Duty.DutyPlanLoad ? app_.Hub.Duty.DutyPlanLoad() : nullptr;
    table_.Show(Grid(), mode, index, moment, load);
    heading_->setText(ToQString(table_.Heading()));
    ban_->setEnabled(table_.BanCommandEnabled());
    ShowView();
}
