#include "app/export/xlsx_export.h"

#include "app/export/file_integrity.h"
#include "app/export/scratch_file.h"
#include "grid/cell_edi.h"
#include "model/cp1250.h"

#include <xlsxwriter.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace {

std::string XmlText(const std::string& utf8);

// The height of a line of text in a spreadsheet row at the table's sizes.
constexpr int LinePixels = 17;

// A character of the sheet's default font, about; a cell's inner room; the
// widest column the longest text may ask for.
constexpr int CharPixels = 7;
constexpr int CellPadding = 5;
constexpr int MaxColumnPixels = 400;

// The characters (not bytes) of a UTF-8 text's longest line.
int LongestLineChars(const std::string& utf8)
{
    int longest = 0;
    int chars = 0;
    for (const char c : utf8) {
        if (c == '\n') {
            chars = 0;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            longest = std::max(longest, ++chars);
        }
    }
    return longest;
}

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
        if (!format)
            return nullptr;
        format_set_pattern(format, LXW_PATTERN_SOLID);
        format_set_bg_color(format, SheetColour(background));
        format_set_border(format, LXW_BORDER_THIN);
        format_set_border_color(format, 0xC0C0C0);
        format_set_text_wrap(format);
        format_set_align(format, HorizontalAlignment(just));
        format_set_align(format, VerticalAlignment(justVert));
        format_set_font_name(format, XmlText(Cp1250ToUtf8(font.Name)).c_str());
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

// Characters XML cannot hold (every control character but tab and line
// feed) are dropped: the library writes texts as they come.
std::string XmlText(const std::string& utf8)
{
    std::string text;
    text.reserve(utf8.size());
    for (const char c : utf8) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 || c == '\t' || c == '\n')
            text += c;
    }
    return text;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Leading and trailing apostrophes and spaces, which a sheet name cannot
// begin or end with (the apostrophe quotes sheet names in formulas).
void TrimSheetName(std::string& name)
{
    const auto first = name.find_first_not_of("' ");
    if (first == std::string::npos) {
        name.clear();
        return;
    }
    name = name.substr(first, name.find_last_not_of("' ") - first + 1);
}

// A worksheet name valid for every title: at most 31 characters, none of
// []:*?/\ nor a control character, no apostrophe at either end, not empty
// and not the one name spreadsheets keep for themselves.
std::string SheetName(const std::string& titleUtf8)
{
    std::string name;
    for (const char c : XmlText(titleUtf8))
        name += c == '\t' || c == '\n' || std::string_view("[]:*?/\\").find(c) != std::string_view::npos ? ' ' : c;
    TrimSheetName(name);
    std::size_t chars = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!IsContinuation(name[i]) && ++chars > 31) {
            name.resize(i);
            break;
        }
    }
    TrimSheetName(name);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.empty() || lower == "history" ? "Tabela" : name;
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
    return XmlText(Cp1250ToUtf8(text));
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

// "4 (0)" or "5, 60": two numbers in one cell, as the limits show a limit
// with its use and the statistics a count with its minutes.
std::optional<std::pair<double, double>> NumberPairIn(const std::string& text)
{
    std::optional<double> a;
    std::optional<double> b;
    if (const std::size_t open = text.find(" ("); open != std::string::npos && text.back() == ')') {
        a = NumberIn(text.substr(0, open));
        b = NumberIn(text.substr(open + 2, text.size() - open - 3));
    } else if (const std::size_t comma = text.find(", "); comma != std::string::npos) {
        a = NumberIn(text.substr(0, comma));
        b = NumberIn(text.substr(comma + 2));
    }
    if (a && b)
        return std::make_pair(*a, *b);
    return std::nullopt;
}

// A page header's text: the library reads & as a control code, and refuses
// a header where it sees an image's place ("&G", "&[Picture]") without an
// image, even after an escaped "&&"; an invisible word joiner keeps such a
// title's ampersand apart from what follows it.
std::string HeaderText(const std::string& titleUtf8)
{
    constexpr const char* WordJoiner = "\xE2\x81\xA0"; // U+2060
    std::string header = "&C";
    for (std::size_t i = 0; i < titleUtf8.size(); ++i) {
        const char c = titleUtf8[i];
        header += c;
        if (c != '&')
            continue;
        header += '&';
        const char next = i + 1 < titleUtf8.size() ? titleUtf8[i + 1] : '\0';
        if (next == 'G' || next == '[')
            header += WordJoiner;
    }
    return header;
}

// The library prints its own errors (English, "[ERROR]...") on standard
// error; they are ours to tell, in Polish, so they go nowhere meanwhile.
class QuietStandardError {
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStandardError()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

// Every call of the library is checked; the first failure ends the export.
class WorkbookWriter {
public:
    WorkbookWriter(const ScratchFile& scratch, std::string& problem) : problem_(problem)
    {
        lxw_workbook_options options{};
        tmpdir_ = scratch.Folder().string();
        options.tmpdir = tmpdir_.data();
        book_ = workbook_new_opt(scratch.Path().c_str(), &options);
        if (!book_)
            Fail("nie można utworzyć arkusza");
    }
    ~WorkbookWriter()
    {
        if (book_)
            workbook_close(book_); // an abandoned workbook is freed; its file is scratch
    }
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    lxw_workbook* Book() const { return book_; }
    bool Ok() const { return book_ && problem_.empty(); }
    bool Check(lxw_error error, const char* what)
    {
        if (error != LXW_NO_ERROR && problem_.empty())
            Fail(std::string(what) + " (błąd biblioteki arkuszy nr " + std::to_string(error) + ")");
        return problem_.empty();
    }
    template <class T>
    T* Check(T* made, const char* what)
    {
        if (!made && problem_.empty())
            Fail(what);
        return made;
    }
    // Writes the file; false (with the problem set) on failure.
    bool Close()
    {
        const lxw_error closed = workbook_close(book_);
        book_ = nullptr;
        return Check(closed, "nie udało się złożyć pliku arkusza");
    }

private:
    void Fail(const std::string& what) { problem_ = what; }

    std::string& problem_;
    std::string tmpdir_;
    lxw_workbook* book_ = nullptr;
};

// The page set-up: A4, the margins, the orientation and fit the export asked
// for, the title as the page header and the header rows and columns on every
// page. False (the problem set) when the library refuses any of it.
bool SetUpPrinting(lxw_worksheet* sheet, TCellEdi& grid, const std::string& title, const ExportPageOptions& pages,
                   int r0, int c0, WorkbookWriter& book)
{
    constexpr std::uint8_t PaperA4 = 9;
    constexpr double MarginInches = ExportMarginMm / 25.4;
    // These setters check nothing and return nothing.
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
    // A header longer than the format allows is left out; the sheet's cells
    // hold the title anyway.
    const std::string header = HeaderText(XmlText(Cp1250ToUtf8(title)));
    if (header.size() <= 255 && !book.Check(worksheet_set_header(sheet, header.c_str()),
                                            "arkusz nie przyjął nagłówka strony"))
        return false;
    if (grid.FixedRows() - r0 > 0 &&
        !book.Check(worksheet_repeat_rows(sheet, 0, static_cast<lxw_row_t>(grid.FixedRows() - r0 - 1)),
                    "arkusz nie przyjął wierszy powtarzanych na każdej stronie"))
        return false;
    if (grid.FixedCols() - c0 > 0 &&
        !book.Check(worksheet_repeat_columns(sheet, 0, static_cast<lxw_col_t>(grid.FixedCols() - c0 - 1)),
                    "arkusz nie przyjął kolumn powtarzanych na każdej stronie"))
        return false;
    return true;
}

// The table as the workbook's one sheet; false (the problem set) when the
// library refuses anything.
bool WriteSheet(TCellEdi& grid, const std::string& title, const ExportPageOptions& pages, WorkbookWriter& book)
{
    lxw_worksheet* sheet = book.Check(workbook_add_worksheet(book.Book(), SheetName(Cp1250ToUtf8(title)).c_str()),
                                      "arkusz nie przyjął nazwy arkusza");
    if (!sheet)
        return false;
    Formats formats(book.Book());

    // The header row and column go in when the table names them, as in HTML.
    const int r0 = grid.OnTopInfo ? 0 : 1;
    const int c0 = grid.OnLeftInfo ? 0 : 1;
    const TTekstOczka blank; // for a handler that left a cell without sub-cells
    const auto content = [&](int col, int row) {
        TTekstOczka cell(row == 0 || col == 0 ? grid.InfoKolor() : grid.OczkoKolor(), grid.DefaultJust(),
                         grid.DefaultJustVert());
        grid.RaiseContent(col, row, cell);
        return cell;
    };
    // A data column whose every cell holds two numbers becomes two sheet
    // columns of numbers, so that both add up; its titles go over both.
    std::vector<bool> paired(static_cast<std::size_t>(grid.ColCount()), false);
    for (int col = std::max(c0, grid.FixedCols()); col < grid.ColCount(); ++col) {
        bool any = false;
        bool all = true;
        for (int row = grid.FixedRows(); row < grid.RowCount() && all; ++row) {
            const std::string text = CellText(content(col, row));
            if (text.empty() || text == ".....")
                continue;
            any = true;
            all = NumberPairIn(text).has_value();
        }
        paired[static_cast<std::size_t>(col)] = any && all;
    }
    std::vector<lxw_col_t> sheetColOf(static_cast<std::size_t>(grid.ColCount()), 0);
    // Columns as wide as on screen, or as their longest line needs.
    std::vector<int> widths;
    for (int col = c0; col < grid.ColCount(); ++col) {
        sheetColOf[static_cast<std::size_t>(col)] = static_cast<lxw_col_t>(widths.size());
        if (paired[static_cast<std::size_t>(col)]) {
            widths.push_back(std::max(grid.ColWidth(col) / 2, 40));
            widths.push_back(std::max(grid.ColWidth(col) / 2, 40));
        } else {
            widths.push_back(grid.ColWidth(col));
        }
    }
    for (int row = r0; row < grid.RowCount(); ++row) {
        const auto sheetRow = static_cast<lxw_row_t>(row - r0);
        int lines = 1;
        for (int col = c0; col < grid.ColCount(); ++col) {
            const bool header = row < grid.FixedRows() || col < grid.FixedCols();
            const TTekstOczka cell = content(col, row);
            const TPodoczko& first = cell.Cells.Empty() ? blank.Cells[0] : cell.Cells[0];
            const TFont& font = row == 0 || col == 0 ? grid.FontInfo() : grid.Font();
            lxw_format* format = book.Check(formats.Of(first.Color, header, first.Just, first.JustVert, font),
                                            "brak pamięci na format komórki");
            if (!format)
                return false;
            const std::string text = CellText(cell);
            const lxw_col_t sheetCol = sheetColOf[static_cast<std::size_t>(col)];
            if (paired[static_cast<std::size_t>(col)]) {
                const std::optional<std::pair<double, double>> pair = header ? std::nullopt : NumberPairIn(text);
                for (lxw_col_t k = 0; k < 2; ++k) {
                    lxw_error half;
                    if (pair)
                        half = worksheet_write_number(sheet, sheetRow, sheetCol + k,
                                                      k == 0 ? pair->first : pair->second, format);
                    else if (header && !text.empty())
                        half = worksheet_write_string(sheet, sheetRow, sheetCol + k, text.c_str(), format);
                    else
                        half = worksheet_write_blank(sheet, sheetRow, sheetCol + k, format);
                    if (!book.Check(half, "arkusz nie przyjął komórki"))
                        return false;
                }
                continue;
            }
            lxw_error written = LXW_NO_ERROR;
            if (text.empty() || text == ".....")
                written = worksheet_write_blank(sheet, sheetRow, sheetCol, format);
            else if (const std::optional<double> number = header ? std::nullopt : NumberIn(text))
                written = worksheet_write_number(sheet, sheetRow, sheetCol, *number, format);
            else
                written = worksheet_write_string(sheet, sheetRow, sheetCol, text.c_str(), format);
            if (!book.Check(written, "arkusz nie przyjął komórki"))
                return false;
            lines = std::max(lines, static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
            int& width = widths[sheetCol];
            width = std::max(width, std::min(LongestLineChars(text) * CharPixels + 2 * CellPadding, MaxColumnPixels));
        }
        // A row as high as on screen, or as its lines need in the sheet.
        const int height = std::max(grid.RowHeight(row), lines * LinePixels);
        if (!book.Check(worksheet_set_row_pixels(sheet, sheetRow, static_cast<std::uint32_t>(height), nullptr),
                        "arkusz nie przyjął wysokości wiersza"))
            return false;
    }
    for (std::size_t c = 0; c < widths.size(); ++c)
        if (!book.Check(worksheet_set_column_pixels(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c),
                                                    static_cast<std::uint32_t>(widths[c]), nullptr),
                        "arkusz nie przyjął szerokości kolumny"))
            return false;
    if (!SetUpPrinting(sheet, grid, title, pages, r0, c0, book))
        return false;
    worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(std::max(grid.FixedRows() - r0, 0)),
                           static_cast<lxw_col_t>(std::max(grid.FixedCols() - c0, 0)));
    return true;
}

} // namespace

std::optional<std::vector<std::uint8_t>> TableXlsx(TCellEdi& grid, const std::string& title,
                                                   const ExportPageOptions& pages, std::string& problem)
{
    // The library writes a file: it is written aside and its bytes taken, so
    // the caller saves them safely over the target.
    const ScratchFile scratch(".xlsx");
    if (!scratch.Valid()) {
        problem = scratch.Problem();
        return std::nullopt;
    }
    problem.clear();
    {
        const QuietStandardError quiet;
        WorkbookWriter book(scratch, problem);
        if (!book.Ok() || !WriteSheet(grid, title, pages, book))
            return std::nullopt;
        if (!book.Close()) {
            problem += ": " + scratch.CutCause(0);
            return std::nullopt;
        }
    }
    auto bytes = scratch.Bytes(problem);
    if (!bytes)
        return std::nullopt;
    // The library does not see its own writes fail: a part cut short by a
    // full disk or the file-size limit is zipped as if whole.
    const WorkbookCheck check = CheckWorkbook(*bytes);
    if (!check.Complete) {
        problem = "arkusz wyszedł niepełny: " + scratch.CutCause(check.LargestMember);
        return std::nullopt;
    }
    return bytes;
}
