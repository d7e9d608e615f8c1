#pragma once

#include "app/dokument.h"
#include "app/ui/app_context.h"
#include "app/ui/choice_list_dialog.h"
#include "app/ui/duty_plan_window.h"
#include "app/ui/micro_plan_window.h"
#include "app/ui/statistics_window.h"
#include "app/ui/teachers_duty_plan_window.h"
#include "app/ui/variant_list_dialog.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/help_topics.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextBrowser>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

// The sample duty plan shipped beside the program.
std::filesystem::path SamplePlan();

// Every window of the duty plan, created in start-up order over one document
// loaded from the sample, as the desktop program has them.
class DutyWindowsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the plan the windows open on: the sample unless overridden.
    virtual void LoadPlan();

    // Opens the duty plan window and waits until it is on the screen.
    void OpenDutyPlan();
    TCellEdi& PlanGrid() { return doc.Okna[WindowId::DutyPlan].Grid; }
    TCellEdiWidget& PlanWidget() { return *plan->GridWidget(); }
    // A point inside grid cell (col, row) of a grid widget.
    static QPoint InCell(const TCellEdiWidget& widget, int col, int row);
    // Clicks grid cell (col, row) of a grid widget with `button`.
    static void ClickCell(TCellEdiWidget& widget, int col, int row, Qt::MouseButton button = Qt::LeftButton);
    // Runs `act` on the modal dialog as soon as it is shown.
    static void WhenModal(std::function<void(QWidget&)> act);
    // Saves a PNG of a window under build/artifacts/windows/.
    static void SavePicture(QWidget& window, const std::string& name);

    MicroPlanWindow& Micro(MicroPlanKind kind) { return *micro[static_cast<std::size_t>(kind)]; }

    TDokument doc;
    std::unique_ptr<HelpTopics> help;
    WindowHub hub;
    std::unique_ptr<AppContext> app;
    std::array<std::unique_ptr<MicroPlanWindow>, MicroPlanKindCount> micro;
    std::unique_ptr<DutyPlanWindow> plan;
    std::unique_ptr<ChoiceListDialog> choices;
    std::unique_ptr<VariantListDialog> variants;
    std::unique_ptr<TeachersDutyPlanWindow> teachersPlan;
    std::unique_ptr<StatisticsWindow> statistics;
};
