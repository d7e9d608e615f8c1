/*
 * Draws one table cell on screen or on a page. DrawCell picks a colour mode for lit headers and
 * hands over to kresl_oczko. kresl_oczko fills a TTekstOczka record through the window's content
 * events and splits the cell into SubCols by SubRows sub-cells, filling and labelling each one. It
 * then draws the sub-cell lines, the window's own graphics, the frame and the corner marker.
 * CellPaintScope ties paint state to the call: it points PaintCanvas at the canvas and claims the
 * shared record, then restores these along with pen and brush on exit, even when a handler throws.
 */
#include "grid/cell_edi.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace {

int TextFormatOf(const TPodoczko& c)
{
    // JustVert 1 or 2 makes the text single-line and places it vertically centred or at the
    // bottom, while Just adds centring or right alignment. For example, Just 2 with JustVert 1
    // gives SingleLine | VCenter | Right.
    int format = TextFormat::Left;
    if (c.JustVert == 1)
        format = TextFormat::SingleLine | TextFormat::VCenter;
    else if (c.JustVert == 2)
        format = TextFormat::SingleLine | TextFormat::Bottom;
    if (c.Just == 1)
        format |= TextFormat::Center;
    else if (c.Just == 2)
        format |= TextFormat::Right;
    return format;
}

void SetFontColor(Canvas& canvas, TColor color)
{
    // Leaves the font alone when its colour already matches, which avoids a SetFont call for each
    // sub-cell.
    if (canvas.Font().Color == color)
        return;
    TFont font = canvas.Font();
    font.Color = color;
    canvas.SetFont(font);
}

void ScaleFont(Canvas& canvas, float scale)
{
    // Truncates the scaled size and keeps it at 2 or more: size 10 at 0.75 gives 7, and size 3 at
    // 0.5 gives 2.
    const int size = std::max(static_cast<int>(static_cast<float>(canvas.Font().Size) * scale), 2);
    if (size == canvas.Font().Size)
        return;
    TFont font = canvas.Font();
    font.Size = size;
    canvas.SetFont(font);
}

// The default header text of a column: a space or a letter, then a letter.
std::string ColumnLetters(int col)
{
    // Column 1 gives " A", 26 gives " Z", 27 gives "AA" and 28 gives "AB".
    const int q = (col - 1) / 26;
    const int r = (col - 1) % 26;
    std::string text(2, ' ');
    if (q > 0)
        text[0] = static_cast<char>(static_cast<unsigned char>((64 + q) & 0xFF));
    text[1] = static_cast<char>(65 + r);
    return text;
}

TColor Shifted(TColor color, int d)
{
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    // Each channel moves by d and is clamped to 0 ... 255; a channel at 10 with d of -20 becomes
    // 0.
    return MakeColor(clamp(RedOf(color) + d), clamp(GreenOf(color) + d), clamp(BlueOf(color) + d));
}

// Restores what the painting of one cell changed on the canvas and in the
// grid, also when a handler throws.
class CellPaintScope {
public:
    CellPaintScope(Canvas& canvas, Canvas*& paintCanvas, bool& recordBusy)
        : canvas_(canvas),
          paintCanvas_(paintCanvas),
          recordBusy_(recordBusy),
          savedPaintCanvas_(paintCanvas),
          penColor_(canvas.PenColor()),
          brushColor_(canvas.BrushColor()),
          penWidth_(canvas.PenWidth())
    {
        // Handlers reached while this cell paints find the canvas through PaintCanvas. The
        // destructor puts back the previous value, so nested cells restore one another in turn.
        paintCanvas_ = &canvas;
    }
    ~CellPaintScope()
    {
        canvas_.SetPenColor(penColor_);
        canvas_.SetBrushColor(brushColor_);
        canvas_.SetPenWidth(penWidth_);
        paintCanvas_ = savedPaintCanvas_;
        // Only the scope that claimed the shared record releases it, so a nested cell's scope
        // leaves the outer claim in place.
        if (ownsRecord_)
            recordBusy_ = false;
    }
    // Copying the scope would restore the saved state twice.
    CellPaintScope(const CellPaintScope&) = delete;
    CellPaintScope& operator=(const CellPaintScope&) = delete;

    void OwnRecord()
    {
        recordBusy_ = true;
        ownsRecord_ = true;
    }

private:
    Canvas& canvas_;
    Canvas*& paintCanvas_;
    bool& recordBusy_;
    Canvas* savedPaintCanvas_;
    TColor penColor_;
    TColor brushColor_;
    int penWidth_;
    bool ownsRecord_ = false;
};

} // namespace

void TCellEdi::DrawCell(Canvas& canvas, int col, int row, const TRect& rect, TGridDrawState state)
{
    // Only the lit header cells change mode: Drag while a column (row) is being dragged, Highlight
    // otherwise.
    int mode = ColourModes::AsOnScreen;
    // A stored layout may switch the highlight off without the setter, so
    // the switch is asked here too.
    if (turboMyszRuch_ && row == 0 && col == litCol_)
        mode = dragCol_ != -1 ? ColourModes::Drag : ColourModes::Highlight;
    else if (turboMyszRuch_ && col == 0 && row == litRow_)
        mode = dragRow_ != -1 ? ColourModes::Drag : ColourModes::Highlight;
    kresl_oczko(canvas, false, col, row, rect, state, mode, 1.0F);
}

void TCellEdi::kresl_oczko(Canvas& canvas, bool druk, int col, int row, const TRect& rect, TGridDrawState state,
                           int colourMode, float fontScale)
{
    // Created first so that everything below is undone on return or on an exception.
    CellPaintScope scope(canvas, paintCanvas_, paintRecordBusy_);

    // 1. The record, reused unless a handler paints another cell meanwhile.
    const TColor background = col == 0 || row == 0 ? infoKolor_ : oczkoKolor_;
    TTekstOczka nested;
    TTekstOczka* record = &nested;
    // Busy means an outer kresl_oczko still holds paintRecord_; this cell then uses the local
    // record so the outer one is not overwritten.
    if (paintRecordBusy_) {
        nested = TTekstOczka(background, defaultJust_, defaultJustVert_);
    } else {
        scope.OwnRecord();
        paintRecord_.Reset(background, defaultJust_, defaultJustVert_);
        record = &paintRecord_;
    }
    TTekstOczka& ato = *record;
    bool selected = false;

    // 2. Content.
    if (col == 0 && row == 0) {
        // The corner asks nobody.
    } else if (col == 0) {
        // Header events receive the data index, and the default text is the row number, centred
        // both ways.
        canvas.SetFont(fontInfo_);
        if (OnLeftInfo) {
            OnLeftInfo(*this, row - 1, ato);
        } else {
            ato.SetCellText(0, std::to_string(row));
            ato.Cells[0].Just = 1;
            ato.Cells[0].JustVert = 1;
        }
    } else if (row == 0) {
        canvas.SetFont(fontInfo_);
        if (OnTopInfo) {
            OnTopInfo(*this, col - 1, ato);
        } else {
            ato.SetCellText(0, ColumnLetters(col));
            ato.Cells[0].Just = 1;
            ato.Cells[0].JustVert = 1;
        }
    } else {
        if (state.Selected) {
            selected = true;
            // The cursor cell is the moving end of a selection (Shift+arrows,
            // a drag): the windows follow it, as the commands act on it.
            if (col == Col() && row == Row())
                ReportCursorMove(col - 1, row - 1);
        }
        // The data font is set only when OnOczko is handled; without a handler the canvas keeps
        // whatever font it already had.
        if (OnOczko) {
            canvas.SetFont(selected ? fontKursor_ : font_);
            OnOczko(*this, col - 1, row - 1, ato);
        }
    }

    // 3. Font size.
    ScaleFont(canvas, fontScale);

    // 4. Sub-cell geometry; the division remainder goes to the last ones.
    const int subCols = std::max(ato.SubCols, 1);
    const int subRows = std::max(ato.SubRows, 1);
    // The division remainder goes to the last sub-cell: a width of 50 in 3 sub-columns gives w 16,
    // with sub-cells starting at 0, 16 and 32 and the last one running to 50.
    const int w = rect.Width() / subCols;
    const int h = rect.Height() / subRows;
    // When Cells has fewer entries than SubCols times SubRows, the rest of the cell stays
    // unpainted; indexes are computed in 64 bits.
    const std::int64_t cellCount = static_cast<std::int64_t>(ato.Cells.Size());
    const bool isCursorCell = col == Col() && row == Row();

    // 5. Sub-cells, row by row.
    for (int j = 0; j < subRows && static_cast<std::int64_t>(j) * subCols < cellCount; ++j) {
        const int top = rect.Top + j * h;
        const int bottom = j == subRows - 1 ? rect.Bottom : rect.Top + (j + 1) * h;
        for (int i = 0; i < subCols; ++i) {
            const std::int64_t index = i + static_cast<std::int64_t>(j) * subCols;
            if (index >= cellCount)
                break;
            const TPodoczko& c = ato.Cells[static_cast<std::size_t>(index)];
            const TRect sub{rect.Left + i * w, top, i == subCols - 1 ? rect.Right : rect.Left + (i + 1) * w, bottom};

            if (selected) {
                // A selection overrides the colour mode, and the cursor cell gets its own colour.
                canvas.SetBrushColor(isCursorCell ? kursorKolor_ : zaznaczKolor_);
            } else {
                switch (colourMode) {
                case ColourModes::BlackWhite:
                    SetFontColor(canvas, clBlack);
                    canvas.SetBrushColor(clWhite);
                    break;
                case ColourModes::AsOnScreen:
                    canvas.SetBrushColor(c.Color);
                    break;
                case ColourModes::FontOnly:
                    // White and the grid's two background colours give black text; any other cell
                    // colour becomes the text colour.
                    SetFontColor(canvas, c.Color == clWhite || c.Color == oczkoKolor_ || c.Color == infoKolor_
                                             ? clBlack
                                             : c.Color);
                    canvas.SetBrushColor(clWhite);
                    break;
                case ColourModes::Highlight:
                    canvas.SetBrushColor(turboMyszRuchKolor_);
                    break;
                case ColourModes::Drag:
                    canvas.SetBrushColor(turboMyszDragKolor_);
                    break;
                // An unknown mode keeps the brush left by the previous sub-cell or by the caller.
                default:
                    break;
                }
            }

            bool transparent = false;
            // The gradient is drawn only on screen and spans the brush shifted by half the depth
            // each way: a depth of 40 runs from brush - 20 to brush + 20. Text over the gradient
            // is drawn transparent so it does not cover it.
            if (ekstraKolorZmiana_ <= 0 || druk) {
                canvas.FillRect(sub);
            } else {
                const int d = ekstraKolorZmiana_ / 2;
                const TColor brush = canvas.BrushColor();
                canvas.GradientFill(sub, Shifted(brush, -d), Shifted(brush, d), ekstraKolorHorGrad_);
                transparent = true;
            }
            if (!c.Text.empty() && !(druk && printBlankDots_ && c.Text == ".....")) {
                // Across, the inset holds; down, a low row keeps the whole line.
                int insetY = printInset_.Y;
                // A larger vertical inset shrinks to half the spare height but not below 1. A
                // sub-cell 14 high with text 12 high gives 1; one 30 high gives 9, which is then
                // capped at the inset.
                if (insetY > 1)
                    insetY = std::clamp((sub.Height() - canvas.TextExtent(c.Text).Height) / 2, 1, insetY);
                canvas.DrawText({sub.Left + printInset_.X, sub.Top + insetY, sub.Right - printInset_.X,
                                 sub.Bottom - insetY},
                                c.Text, TextFormatOf(c), transparent);
            }
        }
    }

    // 6. Lines between sub-cells.
    if (ato.LineWidth > 0) {
        // The lines fall on the k * w boundaries that the sub-cells used, so the wider last
        // sub-cell has no line at its remainder.
        canvas.SetPenColor(ato.LineColor);
        canvas.SetPenWidth(ato.LineWidth);
        for (int k = 1; k < subCols; ++k)
            canvas.Line({rect.Left + k * w, rect.Top}, {rect.Left + k * w, rect.Bottom});
        for (int k = 1; k < subRows; ++k)
            canvas.Line({rect.Left, rect.Top + k * h}, {rect.Right, rect.Top + k * h});
    }

    // 7. The window's own graphics: on paper through their own event.
    if (druk && OnDrukGrafOczko && col > 0 && row > 0) {
        // The pen colour is put back after the handler; the pen width and the brush are left for
        // the scope to restore.
        const TColor pen = canvas.PenColor();
        OnDrukGrafOczko(*this, col - 1, row - 1, canvas, rect, colourMode);
        canvas.SetPenColor(pen);
    }
    // On screen the handler receives only the cell's top-left corner and draws through
    // PaintCanvas. Header cells reach it too, with -1 for the header's own index.
    if (!druk && OnGrafOczko) {
        const TColor pen = canvas.PenColor();
        OnGrafOczko(*this, col - 1, row - 1, rect.Left, rect.Top);
        canvas.SetPenColor(pen);
    }

    // 8. Frame.
    if (ato.BorderSides != 0 && ato.BorderWidth > 0) {
        canvas.SetPenColor(ato.BorderColor);
        canvas.SetPenWidth(ato.BorderWidth);
        const TPoint topLeft{rect.Left, rect.Top};
        const TPoint topRight{rect.Right, rect.Top};
        const TPoint bottomRight{rect.Right, rect.Bottom};
        const TPoint bottomLeft{rect.Left, rect.Bottom};
        // BorderSides bits: 1 top, 2 right, 4 bottom, 8 left.
        if (ato.BorderSides & 1)
            canvas.Line(topLeft, topRight);
        if (ato.BorderSides & 2)
            canvas.Line(topRight, bottomRight);
        if (ato.BorderSides & 4)
            canvas.Line(bottomRight, bottomLeft);
        if (ato.BorderSides & 8)
            canvas.Line(bottomLeft, topLeft);
    }

    // 9. The corner's three squares: a click there opens the table's look.
    if (col == 0 && row == 0 && !druk && OnLeftTopAkcja) {
        // The cell is split into sevenths across and thirds down. The squares sit in sevenths 1, 3
        // and 5 of the middle third, each one pixel larger on every side; a width of 70 puts them
        // at 10, 30 and 50.
        const int u = rect.Width() / 7;
        const int v = rect.Height() / 3;
        canvas.SetPenWidth(1);
        canvas.SetPenColor(clWhite);
        const TColor squares[3] = {clRed, 0x008000, clBlue};
        for (int k = 0; k < 3; ++k) {
            const int left = rect.Left + (2 * k + 1) * u;
            canvas.SetBrushColor(squares[k]);
            canvas.Rectangle({left - 1, rect.Top + v - 1, left + u + 1, rect.Top + 2 * v + 1});
        }
    }
    // 10. Pen, brush and pen width are restored by the scope.
}
