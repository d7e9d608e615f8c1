#include "duty_windows_fixture.h"

#include "app/cli/cli.h"
#include "support/test_paths.h"

#include <QCheckBox>
#include <QToolButton>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace {

std::vector<std::uint8_t> Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(bytes.at(at + i)) << (8 * i);
    return static_cast<std::int32_t>(v);
}

using EndToEndTest = DutyWindowsTest;

// A user opens the sample, selects the whole table, lets Kordat fill it with
// Automat checked and saves: the plan's data is what kordat-cli fill writes.
TEST_F(EndToEndTest, AutomaticFillOfTheWholeTableSavesWhatTheCommandLineFillWrites)
{
    const auto folder = TempFolder("duty-end-to-end");
    const auto saved = folder / "okno.krd";
    const auto byCli = folder / "cli.krd";
    hub.SavePlan = [&] {
        hub.StoreStates(doc.Okna);
        doc.SavePlanFile(saved.string());
    };

    doc.Okna.Automat = 0;
    OpenDutyPlan();
    plan->AutomatBox()->click();
    ASSERT_EQ(doc.Okna.Automat, 1);
    TCellEdi& grid = PlanGrid();
    grid.UstawKursor(1, 1);
    grid.SetSelection({1, 1, grid.Ilx(), grid.Ily()});
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Fill), Qt::LeftButton);
    EXPECT_EQ(doc.Ogolne().Modified, 1);
    PlanWidget().viewport()->repaint();
    SavePicture(*plan, "duty_plan_filled");
    ASSERT_TRUE(plan->CommandButton(DutyPlanWindow::Save)->isEnabled());
    QTest::mouseClick(plan->CommandButton(DutyPlanWindow::Save), Qt::LeftButton);
    EXPECT_EQ(doc.Ogolne().Modified, 0);

    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunKordatCli({"fill", SamplePlan().string(), "-o", byCli.string()}, out, err), CliStatus::Ok) << err.str();
    EXPECT_EQ(out.str().find("Puste komórki wypełnione: 0\n"), std::string::npos) << out.str();

    const std::vector<std::uint8_t> window = Bytes(saved);
    const std::vector<std::uint8_t> cli = Bytes(byCli);
    // Everything before the window-state block: the sections up to the duty
    // table (section 13: a row of area bytes per moment) and the options.
    const std::size_t table = static_cast<std::size_t>(Int32At(cli, 13 * 4));
    const std::size_t dataEnd = table
        + static_cast<std::size_t>(doc.Szkola.Dni.SlotCount()) * static_cast<std::size_t>(doc.Dyzurowanie.AreaCount()) + 16;
    ASSERT_GT(cli.size(), dataEnd);
    ASSERT_GT(window.size(), dataEnd);
    EXPECT_TRUE(std::equal(cli.begin(), cli.begin() + static_cast<std::ptrdiff_t>(dataEnd), window.begin()));
    // Ending the data exactly there: the window-state block differs only by the windows' places.
    EXPECT_EQ(Int32At(window, 13 * 4), Int32At(cli, 13 * 4));
}

} // namespace
