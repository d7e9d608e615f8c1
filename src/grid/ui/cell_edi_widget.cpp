#include "grid/ui/cell_edi_widget.h"

#include "grid/ui/key_codes.h"
#include "platform/qt/qt_canvas.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

TRect ToTRect(const QRect& r) { return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }
QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

} // namespace

TCellEdiWidget::TCellEdiWidget(QWidget* parent) : QAbstractScrollArea(parent)
{
    // The grid paints every pixel of the viewport: no background fill first,
    // so nothing flickers.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    SetHost(this);
    SetClientSize(viewport()->width(), viewport()->height());
    ScrollRangeChanged();
}

TCellEdiWidget::~TCellEdiWidget() { SetHost(nullptr); }

// ---- GridHost ----

void TCellEdiWidget::InvalidateRect(const TRect& rect) { viewport()->update(ToQRect(rect)); }

void TCellEdiWidget::InvalidateAll() { viewport()->update(); }

void TCellEdiWidget::RepaintNow(const TRect& rect) { viewport()->repaint(ToQRect(rect)); }

bool TCellEdiWidget::IsShowing() const { return isVisible(); }

void TCellEdiWidget::ScrollRangeChanged()
{
    // The scroll bars count scrolling columns and rows: their value is
    // LeftCol (TopRow), from the first scrolling one to the last start that
    // still fills the view.
    syncingScrollBars_ = true;
    QScrollBar* h = horizontalScrollBar();
    h->setRange(FixedCols(), MaxLeftCol());
    h->setPageStep(std::max(1, VisibleColCount()));
    h->setSingleStep(1);
    h->setValue(LeftCol());
    QScrollBar* v = verticalScrollBar();
    v->setRange(FixedRows(), MaxTopRow());
    v->setPageStep(std::max(1, VisibleRowCount()));
    v->setSingleStep(1);
    v->setValue(TopRow());
    syncingScrollBars_ = false;
}

ScreenCursor TCellEdiWidget::GetScreenCursor() const { return screenCursor_.Get(); }

void TCellEdiWidget::SetScreenCursor(ScreenCursor cursor) { screenCursor_.Set(cursor); }

void TCellEdiWidget::ProcessMessages() { QCoreApplication::processEvents(); }

Clipboard* TCellEdiWidget::SystemClipboard() { return &clipboard_; }

int TCellEdiWidget::ScreenDpiX() const { return viewport()->logicalDpiX(); }

int TCellEdiWidget::ScreenDpiY() const { return viewport()->logicalDpiY(); }

// ---- Qt events ----

void TCellEdiWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    QtCanvas canvas(painter);
    Paint(canvas, ToTRect(event->rect()));
}

void TCellEdiWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    SetClientSize(viewport()->width(), viewport()->height());
}

void TCellEdiWidget::scrollContentsBy(int, int)
{
    if (syncingScrollBars_)
        return;
    SetLeftCol(horizontalScrollBar()->value());
    SetTopRow(verticalScrollBar()->value());
}

void TCellEdiWidget::keyPressEvent(QKeyEvent* event)
{
    const TShiftState shift = ShiftStateOf(event->modifiers());
    std::uint16_t key = VirtualKeyOf(event->key(), event->text());
    if (key != 0)
        KeyDown(key, shift);
    // The typed characters follow their key as Windows sends them, each
    // reaching KeyPress even when the key-down was consumed (the grid itself
    // remembers that and drops the character).
    if (TypesCharacters(*event)) {
        for (wchar_t c : event->text().toStdWString())
            KeyPress(c);
    }
    // Escape and Enter that no handler consumed go on to the window, where a
    // dialog closes or confirms with them, as dialog keys do under Windows.
    const bool dialogKey = key == VirtualKey::Escape || key == VirtualKey::Return;
    event->setAccepted(!dialogKey);
}

void TCellEdiWidget::mousePressEvent(QMouseEvent* event)
{
    const int button = MouseButtonOf(event->button());
    if (button < 0)
        return;
    const QPoint p = event->position().toPoint();
    MouseDown(button, ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
    ShowPointerAt(p);
}

void TCellEdiWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int button = MouseButtonOf(event->button());
    if (button < 0)
        return;
    const QPoint p = event->position().toPoint();
    MouseDown(button, ShiftStateOf(event->modifiers(), event->buttons()) << ssDouble, p.x(), p.y());
}

void TCellEdiWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = MouseButtonOf(event->button());
    if (button < 0)
        return;
    const QPoint p = event->position().toPoint();
    MouseUp(button, ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
    ShowPointerAt(p);
}

void TCellEdiWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
    ShowPointerAt(p);
}

void TCellEdiWidget::leaveEvent(QEvent* event)
{
    MouseLeave();
    QAbstractScrollArea::leaveEvent(event);
}

void TCellEdiWidget::wheelEvent(QWheelEvent* event)
{
    // The view scrolls; the cursor cell stays where it is. One notch (120)
    // moves WheelLines rows, or columns with Shift or a sideways wheel.
    const QPoint angle = event->angleDelta();
    const bool sideways = angle.x() != 0 || (event->modifiers() & Qt::ShiftModifier);
    wheelRemainder_ += sideways ? (angle.x() != 0 ? angle.x() : angle.y()) : angle.y();
    const int lines = wheelRemainder_ / 120 * WheelLines;
    wheelRemainder_ %= 120;
    if (lines != 0) {
        if (sideways)
            SetLeftCol(LeftCol() - lines);
        else
            SetTopRow(TopRow() - lines);
    }
    event->accept();
}

void TCellEdiWidget::ShowPointerAt(const QPoint& p)
{
    const Qt::CursorShape shape = ToQtCursor(CursorAt(p.x(), p.y()));
    if (shape == pointer_)
        return;
    pointer_ = shape;
    viewport()->setCursor(shape);
}
