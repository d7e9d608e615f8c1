/*
 * Exercises ChoiceListTable, the filtered teacher list used for hand entry, and VariantListTable,
 * which lists teachers with a strength, a Reason and a Weak flag. The choice table is driven
 * through Edit with key codes and answers with a ChoiceAction. The variant table is checked for
 * colours by status, the triangle painted in the sort column, and a caption taken from the last
 * cell EvaluateCell filled it for.
 */
#include "app/tables/choice_list_table.h"
#include "app/tables/variant_list_table.h"
#include "app/tables/view_cells.h"
#include "duty/evaluation.h"
#include "duty/teacher_load.h"

#include "model/cp1250.h"
#include "tables_fixture.h"

#include <gtest/gtest.h>

namespace {

TEST(ChoiceListTable, FilterNarrowsTheRowsAndNoMatchLeavesOneDotsRow)
{
    TDokument doc = SmallPlan();
    // Names are held in CP-1250, and a lower-case ł in the name must match the typed capital Ł.
    doc.Szkola.Nauczle[2].Name = Utf8ToCp1250("łucja");
    TListaWyboru list;
    list.Reset(0);
    // Each teacher is added once, and Refilter builds the visible rows from the teacher names.
    for (int t = 0; t < 4; ++t)
        list.Add(t, t, static_cast<std::uint8_t>(t));
    list.Refilter(doc.Szkola.Nauczle);
    TCellEdi grid;
    ChoiceListTable table(doc, list);
    table.Bind(grid);
    EXPECT_EQ(grid.Ily(), 4);
    EXPECT_EQ(Shown(grid, 0, -1).Text, "Nauczyciele");

    // Capital Ł and U find "łucja".
    EXPECT_EQ(table.Edit(grid, static_cast<unsigned char>(Utf8ToCp1250("Ł")[0]), 0), ChoiceAction::FilterChanged);
    EXPECT_EQ(table.Edit(grid, 'U', 0), ChoiceAction::FilterChanged);
    EXPECT_EQ(grid.Ily(), 1);
    EXPECT_EQ(Shown(grid, 0, 0).Text, Utf8ToCp1250("łucja Nazwisko2"));
    grid.SetKury(0);
    EXPECT_EQ(table.CursorTeacher(grid), 2);

    // A filter matching nobody leaves a single dots row, CursorTeacher -1 and a count of "0".
    EXPECT_EQ(table.Edit(grid, 'X', 0), ChoiceAction::FilterChanged);
    EXPECT_EQ(list.CountText(), "0");
    EXPECT_EQ(grid.Ily(), 1);
    EXPECT_EQ(Shown(grid, 0, 0).Text, ".....");
    EXPECT_EQ(table.CursorTeacher(grid), -1);
    EXPECT_EQ(table.Edit(grid, 'Y', 0), ChoiceAction::None); // a fourth character is ignored

    // "." brings back all four rows. Then 13 (Enter) takes the list and 27 (Escape) cancels it,
    // which also sets Cancelled.
    EXPECT_EQ(table.Edit(grid, '.', 0), ChoiceAction::FilterChanged);
    EXPECT_EQ(grid.Ily(), 4);
    EXPECT_EQ(table.Edit(grid, 13, 0), ChoiceAction::Take);
    EXPECT_EQ(table.Edit(grid, 27, 0), ChoiceAction::Cancel);
    EXPECT_TRUE(list.Cancelled);
}

TEST(VariantListTable, RowsOnStatusColoursAndTheSortColumnMarked)
{
    TDokument doc = SmallPlan();
    TListaWariantow list;
    // Three statuses give three colours: the plain entry is shown in 0xFFFF00, the banned one in
    // red, and the MustStay entry marked Weak in 0xFF00FF.
    list.Entries = {
        {.Strength = 40, .Teacher = 0, .Reason = Reason::None, .Weak = 0},
        {.Strength = -1, .Teacher = 1, .Reason = Reason::Banned, .Weak = 0},
        {.Strength = 20, .Teacher = 2, .Reason = Reason::MustStay, .Weak = 1},
    };
    TCellEdi grid;
    VariantListTable table(doc, list);
    table.Bind(grid);
    EXPECT_EQ(grid.Ilx(), 3);
    EXPECT_EQ(grid.Ily(), 3);
    EXPECT_EQ(Shown(grid, 0, -1).Text, "Nauczyciel");
    EXPECT_EQ(Shown(grid, 2, -1).Text, "Moc");
    EXPECT_EQ(Shown(grid, 0, 0).Colour, 0xFFFF00u);
    EXPECT_EQ(Shown(grid, 1, 1).Colour, 0x0000FFu);
    EXPECT_EQ(Shown(grid, 2, 2).Colour, 0xFF00FFu);
    // Row 0's column 1 shows dots, and the banned entry shows its strength of -1 as text.
    EXPECT_EQ(Shown(grid, 1, 0).Text, ".....");
    EXPECT_EQ(Shown(grid, 2, 1).Text, "-1");
    // Paint counts columns one higher than Shown. The default sort column, Shown column 2, gets
    // one triangle with its tip at 9, five pixels above the 14-pixel cell height.
    EXPECT_EQ(Paint(grid, 3, 0, 30, 14).Triangles, 1);
    EXPECT_EQ(Paint(grid, 3, 0, 30, 14).TriangleTip, 14 - 5);
    EXPECT_EQ(Paint(grid, 1, 0, 120, 14).Triangles, 0);

    // Sorting by column 0 stores key 0 in the list and moves the triangle to Paint column 1.
    table.SortBy(grid, 0);
    EXPECT_EQ(list.SortKey, 0);
    EXPECT_EQ(Paint(grid, 1, 0, 120, 14).Triangles, 1);
    grid.SetKury(1);
    EXPECT_EQ(table.CursorTeacher(grid), 1);
}

// With several cells selected the lists come one after another: each
// caption names its cell's area and moment.
TEST(VariantListTable, CaptionNamesTheCellsAreaAndMoment)
{
    TDokument doc = SmallPlan();
    TListaWariantow list;
    VariantListTable table(doc, list);
    // No cell has been evaluated yet, so the caption is the bare title.
    EXPECT_EQ(Cp1250ToUtf8(table.Caption()), "Lista wariantów") << "no cell yet";
    TeacherLoad load;
    // Evaluating area 1 at moment 4 records that cell in the list, and the caption then adds the
    // area's name and the moment title.
    EvaluateCell(doc.Szkola, doc.Dyzurowanie, 1, 4, EvaluationMode::List, list, load);
    EXPECT_EQ(Cp1250ToUtf8(table.Caption()), "Lista wariantów – R1, " + Cp1250ToUtf8(MomentTitle(doc.Szkola, doc.Dyzurowanie, 4)));
}

} // namespace
