#pragma once

#include "grid/cell_edi.h"
#include "grid/grid_host.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_screen_cursor.h"

#include <QAbstractScrollArea>

// The table component on the screen: a QAbstractScrollArea that hosts a
// TCellEdi. It paints the visible cells into its viewport through the grid's
// Paint, keeps the scroll bars in step with LeftCol and TopRow (the fixed rows
// and columns stay put), turns Qt's key and mouse events into the grid's
// Windows-style calls, shows the sizing pointer over header borders and gives
// the grid the clipboard. Scrolling by less than a view shifts the pixels
// that stay and paints only what comes in. Screen readers see it as a table
// (GridAccessible) and hear the current cell, the selection and changed
// cells. Windows reach the grid through Grid()
// (CellEdi1->Grid().OnOczko = ...).
//
// A window's grid lives in the plan document's window states, so that what
// the user does to the table is what Save writes: such a window hosts that
// grid. A widget made without one hosts a grid of its own.
class TCellEdiWidget final : public QAbstractScrollArea, private GridHost {
public:
    explicit TCellEdiWidget(QWidget* parent = nullptr);
    // Hosts `grid`, which must outlive the widget.
    explicit TCellEdiWidget(TCellEdi& grid, QWidget* parent = nullptr);
    ~TCellEdiWidget() override;

    TCellEdi& Grid() { return *grid_; }
    const TCellEdi& Grid() const { return *grid_; }
    // The grid's state was replaced as a whole (a plan was loaded into the
    // document): the scroll bars and the view follow it.
    void GridReplaced();

    // Rows (columns) one wheel notch scrolls.
    static constexpr int WheelLines = 3;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // GridHost
    void InvalidateRect(const TRect& rect) override;
    void InvalidateAll() override;
    void RepaintNow(const TRect& rect) override;
    bool IsShowing() const override;
    void ScrollRangeChanged() override;
    ScreenCursor GetScreenCursor() const override;
    void SetScreenCursor(ScreenCursor cursor) override;
    void ProcessMessages() override;
    Clipboard* SystemClipboard() override;
    int ScreenDpiX() const override;
    int ScreenDpiY() const override;
    void ScrollRect(const TRect& rect, int dx, int dy) override;
    void CurrentCellChanged() override;
    void CellsChanged(const TGridRect& cells) override;

    void ShowPointerAt(const QPoint& p);
    // The table's accessible while a screen reader (or test) listens.
    class GridAccessible* Accessible();
    // Tells listeners where the current cell and the selection went.
    void AnnounceCursor(bool force);

    TCellEdi ownGrid_;
    TCellEdi* grid_;
    QtClipboard clipboard_;
    QtScreenCursor screenCursor_;
    Qt::CursorShape pointer_ = Qt::ArrowCursor;
    bool syncingScrollBars_ = false;
    int wheelRemainder_ = 0;
    // What listeners were last told.
    TGridCoord announcedCell_;
    TGridRect announcedSelection_{-1, -1, -1, -1};
    int announcedCols_ = 0;
    int announcedRows_ = 0;
};
