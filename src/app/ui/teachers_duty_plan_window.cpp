/*
 * Teachers' duty plan view: a TeachersDutyPlanTable over the document, shown in a TableViewWindow
 * whose panel gains buttons for teacher sheets and calendars. The constructor fills the hub's
 * ShowTeachersDutyPlan slot, so other windows can open the view at a given teacher and moment. A
 * grid action that the table turns into a target moves the duty plan's cursor to that area and
 * moment.
 */
#include "app/ui/teachers_duty_plan_window.h"

#include "app/dokument.h"
#include "app/ui/teacher_duty_files.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/view_window_parts.h"
#include "app/ui/window_hub.h"
#include "grid/cell_edi.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

TeachersDutyPlanWindow::TeachersDutyPlanWindow(AppContext& app, QWidget* parent)
    : TableViewWindow(app, HelpContextNumber, WindowId::TeachersDutyPlan, QStringLiteral("Zamknij"),
                      AppearanceScope{true, false, false, false}, 40, parent),
      table_(app.Doc)
{
    setWindowTitle(ToQString(table_.Title()));
    resize(427, 273);
    app_.Hub.Duty.ShowTeachersDutyPlan = [this](int teacher, int moment) { ShowTeachersDutyPlan(teacher, moment); };
}

bool TeachersDutyPlanWindow::AddPanelItems(QHBoxLayout& panel)
{
    AddToolButton(panel,
                  ToolFace::Of(QStringLiteral("Drukuj karty nauczycieli"),
                               QStringLiteral("Karta dyżurów każdego nauczyciela, strona A4 na osobę")),
                  [this] { PrintTeacherSheets(this, app_.Doc); });
    QToolButton* calendar = AddToolButton(
        panel, ToolFace::Of(QStringLiteral("Kalendarz dyżurów"), QStringLiteral("Dyżury w pliku kalendarza (.ics)")));
    auto* menu = new QMenu(calendar);
    menu->addAction(QStringLiteral("Nauczyciel w kolumnie kursora…"), this, [this] {
        // The cursor's column is one past the teacher index, so column 3 is teacher 2; column 0,
        // or any column past the last teacher, does nothing.
        const int teacher = Grid().Kurx() - 1;
        if (teacher >= 0 && teacher < app_.Doc.Szkola.TeacherCount())
            SaveTeacherCalendars(this, app_.Doc, teacher);
    });
    menu->addAction(QStringLiteral("Wszyscy nauczyciele…"), this, [this] { SaveTeacherCalendars(this, app_.Doc, -1); });
    calendar->setMenu(menu);
    // InstantPopup makes a click open the menu at once; the button has no click action of its own.
    calendar->setPopupMode(QToolButton::InstantPopup);
    return false;
}

void TeachersDutyPlanWindow::InstallEvents(TCellEdi& grid)
{
    grid.OnAkcja = [this](TCellEdi&, int x, int y, std::uint16_t& key, int button, TShiftState) {
        if (const auto target = table_.Action(x, y, key, button))
            CallSlot(app_.Hub.Duty.MoveDutyPlanCursor, target->Area, target->Moment);
    };
}

void TeachersDutyPlanWindow::ShowTeachersDutyPlan(int teacher, int moment)
{
    // The window is built first, so the table is already bound to the grid that Show is given.
    EnsureBuilt();
    table_.Show(Grid(), teacher, moment);
    ShowView();
}
