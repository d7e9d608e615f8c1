#pragma once

#include "grid/cell_edi.h"
#include "grid/grid_host.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_screen_cursor.h"

#include <QAbstractScrollArea>

// The table component on the screen: a QAbstractScrollArea that is a
// TCellEdi. Windows use it as they use the grid itself (CellEdi1->OnOczko =
// ..., CellEdi1->SetIlx(...)); the widget hosts it: it paints the visible
// cells into its viewport through the grid's Paint, keeps the scroll bars in
// step with LeftCol and TopRow (the fixed rows and columns stay put), turns
// Qt's key and mouse events into the grid's Windows-style calls, shows the
// sizing pointer over header borders and gives the grid the clipboard.
class TCellEdiWidget final : public QAbstractScrollArea, public TCellEdi, private GridHost {
public:
    explicit TCellEdiWidget(QWidget* parent = nullptr);
    ~TCellEdiWidget() override;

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

    void ShowPointerAt(const QPoint& p);

    QtClipboard clipboard_;
    QtScreenCursor screenCursor_;
    Qt::CursorShape pointer_ = Qt::ArrowCursor;
    bool syncingScrollBars_ = false;
    int wheelRemainder_ = 0;
};
