#pragma once

// TCellEdi, the table component of every window: a virtual grid that asks its
// window for each cell's content and reports every user action as an event.
//
// How a host widget uses it (the core links no toolkit):
//   - It owns or references a TCellEdi and calls SetHost with its GridHost
//     implementation (invalidation, immediate repaint, screen cursor,
//     clipboard, screen DPI). Copies of a TCellEdi share the host pointer.
//   - On resize it calls SetClientSize(width, height); it keeps its scroll
//     bars in step with LeftCol/MaxLeftCol and TopRow/MaxTopRow whenever the
//     host's ScrollRangeChanged is called, and reports scroll bar moves with
//     SetLeftCol/SetTopRow.
//   - In its paint handler it wraps its painter in a Canvas and calls
//     Paint(canvas, updateRect); the core decides which cells are visible and
//     draws each of them with kresl_oczko.
//   - It translates key presses into Windows virtual-key codes and calls
//     KeyDown(key, shift), with code 0 for a key that types a character but
//     has no code of its own; a key set to 0 was consumed. Then, for a key that
//     produces a character as Windows would (Ctrl+letter gives control codes
//     1 ... 26, Enter 13, Backspace 8, Escape 27; Delete and the navigation
//     keys give none), it calls KeyPress(character) even when KeyDown
//     consumed the key: KeyPress clears the consumed mark. Mouse presses and
//     releases call MouseDown/MouseUp
//     with the Windows button code (mbLeft 0, mbRight 1, mbMiddle 2) and
//     client coordinates; moves call MouseMove; leaving the widget calls
//     MouseLeave. The pointer shape over a point is CursorAt(x, y).
//   - Printing and preview call IniStrony, OpisStrony and DrukujStrone with a
//     printer description and a Canvas on the page.
//
// Coordinates: grid column 0 and grid row 0 are the headers; the events speak
// data coordinates, x = grid column - 1 and y = grid row - 1. Mouse buttons in
// events are 1 left, 2 right, 3 middle, 0 for the keyboard. Texts are
// Windows-1250 bytes; typed characters reach OnAkcjaEdit as their
// Windows-1250 codes.

#include "grid/base_grid.h"
#include "grid/clip_stream.h"
#include "grid/print_layout.h"
#include "grid/tekst_oczko.h"
#include "platform/font.h"
#include "platform/printer_info.h"

#include <cstdint>
#include <functional>
#include <string>

class TMerinZapis;
class TMerinOdczyt;
class TCellEdi;

using TInfoEvent = std::function<void(TCellEdi& Sender, int poz, TTekstOczka& Ato)>;
using TOczkoEvent = std::function<void(TCellEdi& Sender, int x, int y, TTekstOczka& Ato)>;
using TGrafOczkoEvent = std::function<void(TCellEdi& Sender, int x, int y, int x0, int y0)>;
// The window's graphics of data cell (x, y) on a printed page or preview:
// the cell's rectangle on that canvas and the page's colour mode.
using TDrukGrafEvent =
    std::function<void(TCellEdi& Sender, int x, int y, Canvas& canvas, const TRect& rect, int colourMode)>;
using TMyszWOczkuAkcjaEvent = std::function<void(TCellEdi& Sender, int x, int y, int xm, int ym, int Button)>;
using TSchowekEvent = std::function<void(TCellEdi& Sender, int x, int y, std::string& txt, TClipStream* schowek)>;
using TLeftTopAkcjaEvent = std::function<void(TCellEdi& Sender, int Button, TShiftState Shift)>;
using TInfoAkcjaEvent = std::function<void(TCellEdi& Sender, int poz, int Button, TShiftState Shift)>;
using TAkcjaEvent = std::function<void(TCellEdi& Sender, int x, int y, std::uint16_t& Key, int Button, TShiftState Shift)>;
using TAkcjaEditEvent = std::function<void(TCellEdi& Sender, int x, int y, std::uint16_t& Key, int Button)>;
using TZmianaKomorkiEvent = std::function<void(TCellEdi& Sender, int oldx, int oldy)>;
// `file` is a path in the file system's encoding (UTF-8), not Windows-1250.
using TToTxtFileEvent = std::function<void(TCellEdi& Sender, std::string& file, int& x1, int& y1, int& x2, int& y2)>;

// Colour modes of kresl_oczko.
namespace ColourModes {
constexpr int BlackWhite = 0;
constexpr int AsOnScreen = 1;
constexpr int FontOnly = 2;
constexpr int Highlight = 3;
constexpr int Drag = 4;
} // namespace ColourModes

class TCellEdi : public BaseGrid {
public:
    static constexpr int MaxIl = 49999; // most data columns (rows)
    static constexpr int MaxClipboardChars = 5000000;
    static constexpr std::uint16_t DeleteAsChar = TypedChar::Delete;
    // The address behind the maker mark of to_html's link variant.
    static constexpr const char* MakerAddress = "https://kordat.example/";

    TCellEdi();
    TCellEdi(const TCellEdi&) = default;
    TCellEdi& operator=(const TCellEdi&) = default;
    ~TCellEdi() override = default;

    // ---- Events; a window handles those it needs ----
    TInfoEvent OnLeftInfo;
    TInfoEvent OnTopInfo;
    TOczkoEvent OnOczko;
    TGrafOczkoEvent OnGrafOczko;
    TDrukGrafEvent OnDrukGrafOczko;
    TMyszWOczkuAkcjaEvent OnMyszWOczkuAkcja;
    TSchowekEvent OnOczkoToClipboard;
    TSchowekEvent OnClipboardToOczko;
    // After a paste delivered its last cell through OnClipboardToOczko: the
    // whole paste is one change of the table.
    std::function<void(TCellEdi& Sender)> OnPasteDone;
    TLeftTopAkcjaEvent OnLeftTopAkcja;
    TInfoAkcjaEvent OnLeftInfoAkcja;
    TInfoAkcjaEvent OnTopInfoAkcja;
    TAkcjaEvent OnAkcja;
    TAkcjaEditEvent OnAkcjaEdit;
    TZmianaKomorkiEvent OnZmianaKomorki;
    TZmianaKomorkiEvent OnPrzeniesionoCol;
    TZmianaKomorkiEvent OnPrzeniesionoRow;
    TGrafOczkoEvent OnMyszRuszona;
    TToTxtFileEvent OnToTxtFile;
    TZmianaKomorkiEvent OnOdswiezenie;

    // ---- Appearance; setters repaint the whole grid ----
    TColor InfoKolor() const { return infoKolor_; }
    void SetInfoKolor(TColor c);
    TColor OczkoKolor() const { return oczkoKolor_; }
    void SetOczkoKolor(TColor c);
    TColor ZaznaczKolor() const { return zaznaczKolor_; }
    void SetZaznaczKolor(TColor c);
    TColor KursorKolor() const { return kursorKolor_; }
    void SetKursorKolor(TColor c);
    TColor TurboMyszRuchKolor() const { return turboMyszRuchKolor_; }
    void SetTurboMyszRuchKolor(TColor c);
    TColor TurboMyszDragKolor() const { return turboMyszDragKolor_; }
    void SetTurboMyszDragKolor(TColor c);
    int EkstraKolorZmiana() const { return ekstraKolorZmiana_; }
    void SetEkstraKolorZmiana(int depth);
    bool EkstraKolorHorGrad() const { return ekstraKolorHorGrad_; }
    void SetEkstraKolorHorGrad(bool horizontal);
    // The grid's own font (data cells); the two others are owned copies.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    const TFont& FontInfo() const { return fontInfo_; }
    void SetFontInfo(const TFont& font);
    const TFont& FontKursor() const { return fontKursor_; }
    void SetFontKursor(const TFont& font);
    // Alignments given to new sub-cells; a change repaints.
    int DefaultJust() const { return defaultJust_; }
    void SetDefaultJust(int just);
    int DefaultJustVert() const { return defaultJustVert_; }
    void SetDefaultJustVert(int justVert);
    bool TurboMyszRuch() const { return turboMyszRuch_; }
    // Switching it off puts out a lit header at once.
    void SetTurboMyszRuch(bool on);
    bool SchowekExcelStyl() const { return schowekExcelStyl_; }
    void SetSchowekExcelStyl(bool on) { schowekExcelStyl_ = on; }
    bool SchowekFile() const { return schowekFile_; }
    void SetSchowekFile(bool on) { schowekFile_ = on; }

    // ---- Size in data cells and pixels ----
    // Number of data columns (rows), kept within 1 ... MaxIl; new columns
    // (rows) take the width (height) of the last one.
    int Ilx() const { return ColCount() - 1; }
    void SetIlx(int n);
    int Ily() const { return RowCount() - 1; }
    void SetIly(int n);
    // Width of data column i (height of data row i); writes past the last
    // column (row) are ignored.
    int SzerIo(int i) const;
    void SetSzerIo(int i, int width);
    int WysIo(int i) const;
    void SetWysIo(int i, int height);
    // Width of the header column, height of the header row.
    int SzerInfo() const { return ColWidth(0); }
    void SetSzerInfo(int width) { SetColWidth(0, width); }
    int WysInfo() const { return RowHeight(0); }
    void SetWysInfo(int height) { SetRowHeight(0, height); }
    // Stored, and given to every column (row) from FixedCols (FixedRows) on.
    int DefaultSzerIo() const { return defaultSzerIo_; }
    void SetDefaultSzerIo(int width);
    int DefaultWysIo() const { return defaultWysIo_; }
    void SetDefaultWysIo(int height);

    // ---- Cursor (data coordinates) ----
    int Kurx() const { return Col() - 1; }
    void SetKurx(int x);
    int Kury() const { return Row() - 1; }
    void SetKury(int y);
    void UstawKursor(int x, int y);
    int LastKurx() const { return lastKurx_; }
    int LastKury() const { return lastKury_; }

    // ---- Refresh ----
    void OdswiezCell(int x, int y);
    void OdswiezRow(int y);
    void OdswiezCol(int x);
    // Only while the grid is showing.
    void OdswiezAll();

    // ---- Drawing ----
    // Paints grid cell (col, row) into `rect`: content events, sub-cells,
    // colours by colourMode (ColourModes), texts, lines, owner graphics,
    // frame and corner marker. druk marks a printer or preview canvas.
    void kresl_oczko(Canvas& canvas, bool druk, int col, int row, const TRect& rect, TGridDrawState state,
                     int colourMode, float fontScale);
    // The canvas being painted on, for OnGrafOczko handlers; null otherwise.
    Canvas* PaintCanvas() const { return paintCanvas_; }

    // ---- Keyboard and mouse ----
    void KeyDown(std::uint16_t& Key, TShiftState Shift) override;
    void KeyPress(wchar_t& Key) override;
    void MouseDown(int Button, TShiftState Shift, int X, int Y) override;
    void MouseUp(int Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    // The mouse left the widget: header highlights go out.
    void MouseLeave();
    bool KeyConsumed() const { return keyConsumed_; }
    int DragCol() const { return dragCol_; }
    int MouseCol() const { return mouseCol_; }
    int MouseRow() const { return mouseRow_; }

    // Selection iterator: mode 0 every selected cell column by column, 1 the
    // selected columns (top row), 2 the selected rows (left column).
    void ini_sel_iterator(int mode);
    bool sel_iterator(int& x, int& y);

    // ---- Clipboard and export ----
    // Ctrl+C and Ctrl+V through KeyDown.
    void do_schowka();
    void ze_schowka();
    // The cells as tab-separated text (Windows-1250), rows ended by CR LF:
    // the selection, or data columns x1 ... x2-1 and rows y1 ... y2-1.
    std::string oczka_to_txt(bool useSelection, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0);
    // Writes oczka_to_txt(false, ...) to a file safely; false when there is
    // no OnOczkoToClipboard handler or the file could not be written.
    bool to_txt_file(const std::string& fileName, int x1, int y1, int x2, int y2);
    // Appends the table as an HTML table.
    void to_html(std::string& out, bool colours, int cellSpacing, bool rules, bool link);
    // Raises the one content event of grid cell (col, row) into `ato`, if it
    // is handled (none for the corner, no default header texts): what every
    // export of the cells reads.
    void RaiseContent(int col, int row, TTekstOczka& ato);
    TClipStream& ClipStream() { return clipStream_; }
    const TClipStream& ClipStream() const { return clipStream_; }

    // ---- Reading aloud (screen readers) ----
    // Grid cell (col, row) as one line of text: a data cell's copy text
    // (OnOczkoToClipboard, what Copy gives), or its shown sub-cell texts where
    // the window copies nothing; a header's shown sub-cell texts. Sub-cells
    // and lines are joined by spaces; UTF-8.
    std::string ReadableText(int col, int row);
    // What the fixed cells of grid cell (col, row)'s row and column say, row
    // first: "Pon 8:45-8:55, Parter" in the duty plan; UTF-8.
    std::string ReadableHeaders(int col, int row);

    // ---- Layout records (plan file's window-state block) ----
    void zapisz2005(TMerinZapis& stream, std::uint8_t marker = 1) const;
    void zapisz2004(TMerinZapis& stream) const;
    void zapisz2002(TMerinZapis& stream) const;
    // Each reads its layout at the stream's position and applies it. False
    // when the record ended early or is damaged; the reader should then stop
    // reading the window-state block. Reads leniently whatever the reader's
    // mode.
    bool odczytaj2005(TMerinOdczyt& stream);
    bool odczytaj2004(TMerinOdczyt& stream);
    bool odczytaj2002(TMerinOdczyt& stream);
    // The layout of the reader's version byte: up to 68 the 2002 layout,
    // 69 ... 72 the 2004 layout, from 73 the 2005 layout.
    bool ReadLayout(TMerinOdczyt& stream);

    // ---- Printing ----
    // Splits the table into pages; returns the page count (0 without a
    // usable printer). Margins in millimetres, sheetOffset in printer pixels.
    int IniStrony(const PrinterInfo& printer, int previewWidth, int previewHeight, int sheetOffset, float scale,
                  bool selectionOnly, int marginLeft, int marginRight, int marginTop, int marginBottom,
                  bool leftHeaders, bool topHeaders, int colourMode);
    // The same with a wall-ready printout's extras (fit, repeated headers,
    // no grid labels, empty placeholders).
    int IniStrony(const PrinterInfo& printer, int previewWidth, int previewHeight, int sheetOffset, float scale,
                  bool selectionOnly, int marginLeft, int marginRight, int marginTop, int marginBottom,
                  bool leftHeaders, bool topHeaders, int colourMode, const PrintExtras& extras);
    PageDescription OpisStrony(int page) const;
    // Draws a page; false (bottom unchanged) for a page out of range, and
    // false (bottom 0) once when a new sheet must be started first.
    bool DrukujStrone(Canvas& canvas, int page, int& bottom, const std::string& title, bool preview,
                      bool repeatTitle);
    const PrintLayout& Layout() const { return printLayout_; }
    // Widens every column to its longest text as `measure` (a canvas at the
    // grid's screen resolution) measures it, with a millimetre of room on
    // either side; no column grows past maxWidth screen pixels and none
    // shrinks. Leaves out the grid's own label row and column when the
    // window names none. Returns how many columns grew.
    int WidenColumnsToText(Canvas& measure, int maxWidth);

protected:
    void DrawCell(Canvas& canvas, int col, int row, const TRect& rect, TGridDrawState state) override;

private:
    // A press of `Button` (platform numbering) on the cursor cell at (xm, ym)
    // inside it: OnAkcja, OnAkcjaEdit, then OnMyszWOczkuAkcja.
    void ActOnCursorCell(int Button, TShiftState Shift, int xm, int ym);
    void Repaint();
    void ReportCursorMove(int x, int y);
    void InvalidateColRange(int row);
    void InvalidateRowRange(int col);
    void HighlightHeaders(int col, int row);
    void UnlightHeaders();
    void PaintHeaderNow(int col, int row);
    void Copy();
    void Paste();
    void PasteText(const std::wstring& text);
    void ExportToTxtFile();
    void WriteFonts(TMerinZapis& stream) const;
    void WriteAppearance(TMerinZapis& stream) const;
    void WriteCountsAndSizes(TMerinZapis& stream) const;
    bool ReadFonts(TMerinOdczyt& stream);
    bool ReadAppearance(TMerinOdczyt& stream);
    bool ReadCountsAndSizes(TMerinOdczyt& stream, bool& damaged);

    TColor infoKolor_ = 0xFFB0B0;
    TColor oczkoKolor_ = 0xFFD0D0;
    TColor zaznaczKolor_ = 0xD0A0A0;
    TColor kursorKolor_ = 0xA07070;
    TColor turboMyszRuchKolor_ = 0xFF90F0;
    TColor turboMyszDragKolor_ = 0xFFFFFF;
    int ekstraKolorZmiana_ = 40;
    bool ekstraKolorHorGrad_ = false;
    TFont font_;
    TFont fontInfo_;
    TFont fontKursor_;
    int defaultJust_ = 0;
    int defaultJustVert_ = 0;
    int defaultSzerIo_ = 100;
    int defaultWysIo_ = 14;
    bool turboMyszRuch_ = true;
    bool schowekExcelStyl_ = true;
    bool schowekFile_ = false;

    int lastKurx_ = 0;
    int lastKury_ = 0;
    int dragCol_ = -1;
    int dragRow_ = -1;
    ScreenCursor savedCursor_ = ScreenCursor::Default;
    int mouseCol_ = 0;
    int mouseRow_ = 0;
    // Header cells shown in the highlight colour (-1 none).
    int litCol_ = -1;
    int litRow_ = -1;
    bool keyConsumed_ = false;
    TClipStream clipStream_;
    PrintLayout printLayout_;
    int iterCol_ = 0;
    int iterRow_ = 0;
    int iterMode_ = 0;

    Canvas* paintCanvas_ = nullptr;
    // How far text keeps from a cell's border, and whether "....." prints
    // empty: set for a printed page, {1, 1} and false on screen.
    TPoint printInset_{1, 1};
    bool printBlankDots_ = false;
    // Reused for every painted cell so painting allocates nothing per cell.
    TTekstOczka paintRecord_;
    bool paintRecordBusy_ = false;
};
