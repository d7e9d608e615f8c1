// "Tylko puste komórki" of the duty plan fills as `kordat-cli fill
// --only-empty` does, and the summary of every fill counts what it did.
#include "app/dokument.h"
#include "app/tables/duty_plan_table.h"
#include "cli_run.h"
#include "grid/cell_edi.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>

namespace {

// What one in-app fill of the sample leaves: the duties copied out of the document, the counts of
// that fill and the summary line built from them.
struct Filled {
    TDyzury Table;
    FillCounts Counts;
    std::string Summary;
};

// Loads the sample plan, selects from cell (2,2) to the grid's far corner, and fills the selection
// in one call. The single history step shows that the whole fill is one undoable step. onlyEmpty
// sets the table's OnlyEmpty switch, which the test compares with the CLI's "--only-empty".
Filled FillWholeSample(bool onlyEmpty)
{
    TDokument doc;
    EXPECT_TRUE(doc.Load((SampleDataFolder() / "Przyklad.krd").string(), DutyPlanFile, {0, 0, 100000, 100000}));
    doc.Okna.Automat = 1;
    TCellEdi grid;
    DutyPlanTable table(doc);
    table.Bind(grid);
    table.OnlyEmpty = onlyEmpty;
    grid.SetSelection({2, 2, grid.Ilx(), grid.Ily()});
    table.FillAutomatically(grid);
    EXPECT_EQ(doc.History().StepCount(), 1u);
    return {doc.Dyzurowanie.Dyzury, table.LastFill(), FillSummary(table.LastFill())};
}

// Runs `fill` on the sample into wynik.krd with any extra options. It passes stdout back through
// out and returns the duties reloaded from the saved result.
TDyzury CliFill(const std::vector<std::string>& extra, std::string& out)
{
    const std::string result = (TempFolder("only_empty_fill") / "wynik.krd").string();
    std::vector<std::string> args = {"fill", (SampleDataFolder() / "Przyklad.krd").string(), "-o", result};
    args.insert(args.end(), extra.begin(), extra.end());
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    out = run.out;
    TDokument doc;
    EXPECT_TRUE(doc.Load(result, DutyPlanFile, {0, 0, 100000, 100000}));
    return doc.Dyzurowanie.Dyzury;
}

TEST(OnlyEmptyCells, FillsAsTheCommandLinesOnlyEmptyAndCountsWhatEveryFillDid)
{
    std::string cliOut;
    const Filled onlyEmpty = FillWholeSample(true);
    // The in-app fill and the CLI fill must give equal duty tables, as both start from the same
    // file.
    EXPECT_EQ(onlyEmpty.Table, CliFill({"--only-empty"}, cliOut));
    EXPECT_EQ(onlyEmpty.Counts.Replaced, 0);
    EXPECT_NE(cliOut.find("Puste komórki wypełnione: " + std::to_string(onlyEmpty.Counts.Filled) + "\n"), std::string::npos)
        << cliOut;

    // Without it every cell is judged anew: some duties go to other teachers.
    const Filled all = FillWholeSample(false);
    EXPECT_EQ(all.Table, CliFill({}, cliOut));
    EXPECT_GT(all.Counts.Replaced, 0);
    EXPECT_NE(cliOut.find("Dyżury oddane innym nauczycielom: " + std::to_string(all.Counts.Replaced)), std::string::npos);
    EXPECT_GT(all.Counts.LeftEmpty, 0);
}

TEST(OnlyEmptyCells, TheSummaryLineTakesThePolishCountForms)
{
    // The three numbers are, in order, the filled, changed and still empty counts. Each takes the
    // Polish form its value needs: 1 the singular, 22 and 3 the form for endings 2 to 4, and 0, 19
    // and 46 the genitive plural. FillSummary returns Windows-1250, hence the conversion.
    const std::vector<std::pair<FillCounts, std::string>> cases = {
        {{46, 19, 200}, "Wypełniono 46 pustych komórek, zmieniono 19 dyżurów, puste pozostały 200"},
        {{1, 1, 0}, "Wypełniono 1 pustą komórkę, zmieniono 1 dyżur, puste pozostały 0"},
        {{22, 3, 5}, "Wypełniono 22 puste komórki, zmieniono 3 dyżury, puste pozostały 5"},
        {{0, 0, 7}, "Wypełniono 0 pustych komórek, zmieniono 0 dyżurów, puste pozostały 7"},
    };
    for (const auto& [counts, text] : cases)
        EXPECT_EQ(FillSummary(counts), Utf8ToCp1250(text));
}

} // namespace
