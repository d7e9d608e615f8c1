#include "app/export/xlsx_export.h"

#include "app/export/scratch_file.h"
#include "grid/cell_edi.h"
#include "model/cp1250.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace {

// The height of a line of text in a spreadsheet row at the table's sizes.
constexpr int LinePixels = 17;

// The spreadsheet's colour (0xRRGGBB) of a TColor (0x00BBGGRR).
// The library reads 0 as "no colour" and has its own value for black.
lxw_color_t SheetColour(TColor c)
{
    const lxw_color_t rgb =
        (static_cast<lxw_color_t>(RedOf(c)) << 16) | (static_cast<lxw_color_t>(GreenOf(c)) << 8) | BlueOf(c);
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

lxw_format_alignments HorizontalAlignment(int just)
{
    return just == 1 ? LXW_ALIGN_CENTER : just == 2 ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT;
}

lxw_format_alignments VerticalAlignment(int justVert)
{
    return justVert == 1 ? LXW_ALIGN_VERTICAL_CENTER : justVert == 2 ? LXW_ALIGN_VERTICAL_BOTTOM
                                                                      : LXW_ALIGN_VERTICAL_TOP;
}

// One format per look: spreadsheets keep a table of distinct formats.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* Of(TColor background, bool bold, int just, int justVert, const TFont& font)
    {
        const auto key = std::make_tuple(background, bold, just, justVert, font.Name, font.Size, font.Color);
        auto it = formats_.find(key);
        if (it != formats_.end())
            return it->second;
        lxw_format* format = workbook_add_format(book_);
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, SheetColour(background));
        format_set_border(format, LXW_BORDER_THIN);
        format_set_border_color(format, 0xC0C0C0);
        format_set_text_wrap(format);
        format_set_align(format, HorizontalAlignment(just));
        format_set_align(format, VerticalAlignment(justVert));
        format_set_font_name(format, Cp1250ToUtf8(font.Name).c_str());
        format_set_font_size(format, font.Size > 0 ? font.Size : 10);
        // A system colour (the window text) is black on paper and in a sheet.
        format_set_font_color(format, SheetColour(IsSystemColor(font.Color) ? clBlack : font.Color));
        if (bold)
            format_set_bold(format);
        return formats_.emplace(key, format).first->second;
    }

private:
    lxw_workbook* book_;
    std::map<std::tuple<TColor, bool, int, int, std::string, int, TColor>, lxw_format*> formats_;
};

// A worksheet name: at most 31 characters, none of []:*?/\ .
std::string SheetName(const std::string& titleUtf8)
{
    std::string name;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < titleUtf8.size() && chars < 31; ++i) {
        const char c = titleUtf8[i];
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++chars;
        if (chars > 31)
            break;
        name += std::string("[]:*?/\\").find(c) == std::string::npos ? c : ' ';
    }
    while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80 && chars > 31)
        name.pop_back();
    return name.empty() || name.find_first_not_of(' ') == std::string::npos ? "Tabela" : name;
}

// The sub-cells' texts, one per line, as UTF-8 with plain line feeds.
std::string CellText(const TTekstOczka& cell)
{
    std::string text;
    for (std::size_t k = 0; k < cell.Cells.Size(); ++k) {
        if (k > 0)
            text += '\n';
        for (const char c : cell.Cells[k].Text)
            if (c != '\r')
                text += c;
    }
    return Cp1250ToUtf8(text);
}

// The number a cell's text reads as: digits with an optional sign and one
// decimal comma or point; none for anything else (a name, "7:50", "3/5").
std::optional<double> NumberIn(const std::string& text)
{
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    if (i == text.size() || text.size() > 15)
        return std::nullopt;
    std::string plain = text.substr(0, i);
    bool digits = false;
    bool separator = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            plain += c;
        } else if ((c == ',' || c == '.') && digits && !separator && i + 1 < text.size()) {
            separator = true;
            plain += '.';
        } else {
            return std::nullopt;
        }
    }
    return std::strtod(plain.c_str(), nullptr);
}

// A page header's text: the library reads & as a control code.
std::string HeaderText(const std::string& titleUtf8)
{
    std::string header = "&C";
    for (const char c : titleUtf8) {
        if (c == '&')
            header += '&';
        header += c;
    }
    return header;
}

void SetUpPrinting(lxw_worksheet* sheet, TCellEdi& grid, const std::string& title, const ExportPageOptions& pages,
                   int r0, int c0)
{
    constexpr std::uint8_t PaperA4 = 9;
    constexpr double MarginInches = ExportMarginMm / 25.4;
    worksheet_set_paper(sheet, PaperA4);
    worksheet_set_margins(sheet, MarginInches, MarginInches, MarginInches + 0.2, MarginInches);
    bool landscape = pages.Orientation == PageOrientation::Landscape;
    if (pages.Orientation == PageOrientation::Auto)
        landscape = PlanExportPages(grid, pages, 1, 96).Landscape;
    if (landscape)
        worksheet_set_landscape(sheet);
    else
        worksheet_set_portrait(sheet);
    if (pages.Fit == PrintFit::Width)
        worksheet_fit_to_pages(sheet, 1, 0);
    else if (pages.Fit == PrintFit::Page)
        worksheet_fit_to_pages(sheet, 1, 1);
    const std::string header = HeaderText(Cp1250ToUtf8(title));
    if (header.size() <= 255)
        worksheet_set_header(sheet, header.c_str());
    if (grid.FixedRows() - r0 > 0)
        worksheet_repeat_rows(sheet, 0, static_cast<lxw_row_t>(grid.FixedRows() - r0 - 1));
    if (grid.FixedCols() - c0 > 0)
        worksheet_repeat_columns(sheet, 0, static_cast<lxw_col_t>(grid.FixedCols() - c0 - 1));
}

} // namespace

std::optional<std::vector<std::uint8_t>> TableXlsx(TCellEdi& grid, const std::string& title,
                                                   const ExportPageOptions& pages, std::string& problem)
{
    // The library writes a file: it is written aside and its bytes taken, so
    // the caller saves them safely over the target.
    const ScratchFile scratch(".xlsx");
    if (!scratch.Valid()) {
        problem = "brak folderu plików tymczasowych";
        return std::nullopt;
    }
    lxw_workbook* book = workbook_new(scratch.Path().c_str());
    if (!book) {
        problem = "nie można utworzyć arkusza";
        return std::nullopt;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, SheetName(Cp1250ToUtf8(title)).c_str());
    Formats formats(book);

    // The header row and column go in when the table names them, as in HTML.
    const int r0 = grid.OnTopInfo ? 0 : 1;
    const int c0 = grid.OnLeftInfo ? 0 : 1;
    for (int col = c0; col < grid.ColCount(); ++col)
        worksheet_set_column_pixels(sheet, static_cast<lxw_col_t>(col - c0), static_cast<lxw_col_t>(col - c0),
                                    static_cast<std::uint32_t>(grid.ColWidth(col)), nullptr);
    const TTekstOczka blank; // for a handler that left a cell without sub-cells
    for (int row = r0; row < grid.RowCount(); ++row) {
        const auto sheetRow = static_cast<lxw_row_t>(row - r0);
        int lines = 1;
        for (int col = c0; col < grid.ColCount(); ++col) {
            const bool header = row < grid.FixedRows() || col < grid.FixedCols();
            TTekstOczka cell(row == 0 || col == 0 ? grid.InfoKolor() : grid.OczkoKolor(), grid.DefaultJust(),
                             grid.DefaultJustVert());
            grid.RaiseContent(col, row, cell);
            const TPodoczko& first = cell.Cells.Empty() ? blank.Cells[0] : cell.Cells[0];
            const TFont& font = row == 0 || col == 0 ? grid.FontInfo() : grid.Font();
            lxw_format* format = formats.Of(first.Color, header, first.Just, first.JustVert, font);
            const std::string text = CellText(cell);
            const auto sheetCol = static_cast<lxw_col_t>(col - c0);
            if (text.empty() || text == ".....")
                worksheet_write_blank(sheet, sheetRow, sheetCol, format);
            else if (const std::optional<double> number = header ? std::nullopt : NumberIn(text))
                worksheet_write_number(sheet, sheetRow, sheetCol, *number, format);
            else
                worksheet_write_string(sheet, sheetRow, sheetCol, text.c_str(), format);
            lines = std::max(lines, static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
        }
        // A row as high as on screen, or as its lines need in the sheet.
        const int height = std::max(grid.RowHeight(row), lines * LinePixels);
        worksheet_set_row_pixels(sheet, sheetRow, static_cast<std::uint32_t>(height), nullptr);
    }
    SetUpPrinting(sheet, grid, title, pages, r0, c0);
    worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(std::max(grid.FixedRows() - r0, 0)),
                           static_cast<lxw_col_t>(std::max(grid.FixedCols() - c0, 0)));

    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR) {
        problem = lxw_strerror(closed);
        return std::nullopt;
    }
    auto bytes = scratch.Bytes();
    if (!bytes)
        problem = "arkusz nie powstał";
    return bytes;
}
