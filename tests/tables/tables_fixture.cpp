/*
 * Builds the small duty plan shared by the table tests, and the helpers that read and drive a grid
 * the way the window would. SmallPlan returns a document whose history starts at the finished
 * plan. Shown and Select work a TCellEdi through its content events and cursor calls. Paint draws
 * one cell onto a recording canvas and sorts the recorded operations into ban signs, triangles and
 * bars, which PaintedMarks::BarsOf then filters by colour.
 */
#include "tables_fixture.h"

#include "grid/recording_canvas.h"
#include "model/indices.h"
#include "support/school_builder.h"

TDokument SmallPlan()
{
    TDokument doc;
    doc.Szkola = SchoolBuilder({3, 4}).Teachers(4).Classes(2).Rooms(3).Subjects(1)
                     .Lesson({0, 0, 0, 0, 0})
                     .Lesson({0, 0, 1, 0, 1})
                     .Lesson({0, 0, 0, 0, 2})
                     .Lesson({1, 1, 2, 0, 4})
                     .Build();
    TDyzurowanie& duty = doc.Dyzurowanie;
    // One moment per timetable slot: days of 3 and 4 hours give 7 moments, M0 to M6.
    const int slots = doc.Szkola.Dni.SlotCount();
    for (int s = 0; s < slots; ++s) {
        TMoment m;
        m.Name = "M" + std::to_string(s);
        duty.Momenty.Append(m);
    }
    for (int a = 0; a < 2; ++a) {
        TRejon area;
        area.Name = "R" + std::to_string(a);
        area.Colour = a == 0 ? 0x00FF00 : 0x0000FF;
        // Area a holds room a, so R0 has room 0 and R1 has room 1.
        area.Rooms.Append(static_cast<std::uint8_t>(a));
        duty.Rejony.Append(area);
    }
    // Two area rows by every slot, all emptied with NoIndex.
    duty.Dyzury.Resize(2, static_cast<std::size_t>(slots));
    duty.Dyzury.Fill(NoIndex);
    for (int t = 0; t < 4; ++t) {
        doc.Szkola.Nauczle[static_cast<std::size_t>(t)].DutyCountLimit = 10;
        doc.Szkola.Nauczle[static_cast<std::size_t>(t)].DutyMinutesLimit = 100;
        doc.Szkola.Nauczle[static_cast<std::size_t>(t)].Colour = static_cast<TColor>(0x101010 * (t + 1));
    }
    // Starts the history at the finished plan, so none of the building counts as a step.
    doc.StartHistory();
    return doc;
}

ShownCell Shown(TCellEdi& grid, int x, int y)
{
    ShownCell shown;
    shown.Record = TTekstOczka(grid.OczkoKolor(), 0, 0);
    // Negative x asks the row header, and negative y the column header. With both negative, the
    // row header is asked. Without the matching callback, the record keeps its blank default.
    if (x < 0 && grid.OnLeftInfo)
        grid.OnLeftInfo(grid, y, shown.Record);
    else if (y < 0 && grid.OnTopInfo)
        grid.OnTopInfo(grid, x, shown.Record);
    else if (x >= 0 && y >= 0 && grid.OnOczko)
        grid.OnOczko(grid, x, y, shown.Record);
    shown.Text = shown.Record.GetCellText(0);
    shown.Colour = shown.Record.Cells[0].Color;
    return shown;
}

void Select(TCellEdi& grid, int x1, int y1, int x2, int y2)
{
    grid.UstawKursor(x1, y1);
    // The selection rectangle takes coordinates one past the data cell in both axes, while
    // UstawKursor takes data coordinates as they are.
    grid.SetSelection({x1 + 1, y1 + 1, x2 + 1, y2 + 1});
}

std::vector<int> PaintedMarks::BarsOf(TColor colour) const
{
    std::vector<int> heights;
    for (const auto& [c, h] : Bars)
        if (c == colour)
            heights.push_back(h);
    return heights;
}

PaintedMarks Paint(TCellEdi& grid, int col, int row, int width, int height)
{
    RecordingCanvas canvas;
    // Draws grid cell (col, row) into a width-by-height rectangle at the origin, as on screen, at
    // scale 1.
    grid.kresl_oczko(canvas, false, col, row, {0, 0, width, height}, {}, ColourModes::AsOnScreen, 1.0F);
    PaintedMarks marks;
    for (const auto& op : canvas.ops) {
        if (op.What == RecordingCanvas::Kind::Ellipse && op.Brush == clRed)
            ++marks.BanSigns;
        if (op.What == RecordingCanvas::Kind::Polygon && op.Brush == clBlack) {
            ++marks.Triangles;
            // Only the last triangle's tip is kept: the y of its polygon's last point.
            marks.TriangleTip = op.Points.back().Y;
        }
        // Only fills shorter than the cell count as bars. With height 40, a 40-pixel fill is
        // skipped and a 12-pixel one is recorded with its brush.
        if (op.What == RecordingCanvas::Kind::FillRect && op.Rect.Bottom - op.Rect.Top < height)
            marks.Bars.emplace_back(op.Brush, op.Rect.Bottom - op.Rect.Top);
    }
    return marks;
}
