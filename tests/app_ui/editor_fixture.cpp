/*
 * Builds the shared state of the editor-window tests and the helpers that drive a grid widget with
 * real events. The constructor loads the sample plan and points the hub's save hook at a temporary
 * file, so a window's save never writes over the sample.
 */
#include "editor_fixture.h"

#include "model/plan_kind.h"
#include "shell_fixture.h"
#include "support/test_paths.h"

#include <QApplication>
#include <QToolButton>
#include <QWidget>

EditorWindowTest::EditorWindowTest()
{
    EXPECT_TRUE(doc.Load((DataFolder() / "Przyklad.krd").string(), DutyPlanFile, UnboundedDesktop()));
    planFile = TempFolder("editor_windows") / "plan.krd";
    // The lambda captures this, so it must not outlive the fixture.
    hub.SavePlan = [this] { doc.SavePlanFile(planFile.string()); };
}

std::filesystem::path EditorWindowTest::DataFolder() { return KORDAT_SOURCE_DATA; }

void EditorWindowTest::SavePicture(QWidget& window, const std::string& name)
{
    // Pending events such as layout and repaints are handled first, so the picture shows the
    // window as it now stands.
    QApplication::processEvents();
    SaveWindowPicture(window, name);
}

QToolButton* EditorWindowTest::Button(QWidget& window, const char* hint)
{
    for (QToolButton* button : window.findChildren<QToolButton*>())
        if (button->toolTip() == QString::fromUtf8(hint))
            return button;
    return nullptr;
}

void EditorWindowTest::ClickCell(TCellEdiWidget& widget, int x, int y, Qt::MouseButton button)
{
    // The +1 steps past the title row and column, so data cell (0, 0) is grid cell (1, 1); the
    // click lands 5 px right and 4 px down from its corner.
    const TRect r = widget.Grid().CellRect(x + 1, y + 1);
    QTest::mouseClick(widget.viewport(), button, Qt::NoModifier, QPoint(r.Left + 5, r.Top + 4));
}

void EditorWindowTest::SelectRows(TCellEdiWidget& widget, int x, int y1, int y2)
{
    ClickCell(widget, x, y2);
    for (int y = y2; y > y1; --y)
        QTest::keyClick(&widget, Qt::Key_Up, Qt::ShiftModifier);
}
