#include "grid/ui/cell_edi_widget.h"

#include "grid/ui/grid_accessible.h"
#include "grid/ui/key_codes.h"
#include "platform/qt/qt_canvas.h"

#include <QAccessible>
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

TCellEdiWidget::TCellEdiWidget(QWidget* parent) : TCellEdiWidget(ownGrid_, parent) {}

TCellEdiWidget::TCellEdiWidget(TCellEdi& grid, QWidget* parent) : QAbstractScrollArea(parent), grid_(&grid)
{
    // The grid paints every pixel of the viewport: no background fill first,
    // so nothing flickers.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    GridAccessible::InstallFactory();
    grid_->SetHost(this);
    grid_->SetClientSize(viewport()->width(), viewport()->height());
    ScrollRangeChanged();
}

TCellEdiWidget::~TCellEdiWidget() { grid_->SetHost(nullptr); }

void TCellEdiWidget::GridReplaced()
{
    grid_->SetHost(this);
    grid_->SetClientSize(viewport()->width(), viewport()->height());
    ScrollRangeChanged();
    viewport()->update();
}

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
    h->setRange(grid_->FixedCols(), grid_->MaxLeftCol());
    h->setPageStep(std::max(1, grid_->VisibleColCount()));
    h->setSingleStep(1);
    h->setValue(grid_->LeftCol());
    QScrollBar* v = verticalScrollBar();
    v->setRange(grid_->FixedRows(), grid_->MaxTopRow());
    v->setPageStep(std::max(1, grid_->VisibleRowCount()));
    v->setSingleStep(1);
    v->setValue(grid_->TopRow());
    syncingScrollBars_ = false;
    AnnounceCursor(false);
}

ScreenCursor TCellEdiWidget::GetScreenCursor() const { return screenCursor_.Get(); }

void TCellEdiWidget::SetScreenCursor(ScreenCursor cursor) { screenCursor_.Set(cursor); }

void TCellEdiWidget::ProcessMessages() { QCoreApplication::processEvents(); }

Clipboard* TCellEdiWidget::SystemClipboard() { return &clipboard_; }

int TCellEdiWidget::ScreenDpiX() const { return viewport()->logicalDpiX(); }

int TCellEdiWidget::ScreenDpiY() const { return viewport()->logicalDpiY(); }

void TCellEdiWidget::ScrollRect(const TRect& rect, int dx, int dy)
{
    viewport()->scroll(dx, dy, ToQRect(rect));
}

void TCellEdiWidget::CurrentCellChanged() { AnnounceCursor(false); }

void TCellEdiWidget::CellsChanged(const TGridRect& cells)
{
    if (GridAccessible* accessible = Accessible())
        accessible->AnnounceChanged(cells);
}

// ---- Accessibility ----

GridAccessible* TCellEdiWidget::Accessible()
{
    if (!QAccessible::isActive())
        return nullptr;
    return dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(this));
}

void TCellEdiWidget::AnnounceCursor(bool force)
{
    GridAccessible* accessible = Accessible();
    if (!accessible)
        return;
    const int cols = grid_->ColCount();
    const int rows = grid_->RowCount();
    if (cols != announcedCols_ || rows != announcedRows_) {
        accessible->ForgetCellsOutside(cols, rows);
        announcedCols_ = cols;
        announcedRows_ = rows;
    }
    const TGridRect old = announcedSelection_;
    const TGridRect& now = grid_->Selection();
    if (!(old == now)) {
        announcedSelection_ = now;
        // Cells that entered or left the selection, when they are few; a
        // large change is one event on the table.
        const int span = (std::max(old.Right, now.Right) - std::min(old.Left, now.Left) + 1) *
                         (std::max(old.Bottom, now.Bottom) - std::min(old.Top, now.Top) + 1);
        if (old.Left < 0 || span > 256) {
            QAccessibleEvent event(accessible, QAccessible::SelectionWithin);
            QAccessible::updateAccessibility(&event);
        } else {
            for (int row = std::min(old.Top, now.Top); row <= std::max(old.Bottom, now.Bottom); ++row)
                for (int col = std::min(old.Left, now.Left); col <= std::max(old.Right, now.Right); ++col) {
                    const bool was = old.Contains(col, row);
                    const bool is = now.Contains(col, row);
                    if (was == is || col >= cols || row >= rows)
                        continue;
                    QAccessibleEvent event(accessible->Cell(col, row),
                                           is ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
                    QAccessible::updateAccessibility(&event);
                }
        }
    }
    const TGridCoord cell{grid_->Col(), grid_->Row()};
    if ((force || !(cell == announcedCell_)) && hasFocus()) {
        announcedCell_ = cell;
        QAccessibleEvent event(accessible->Cell(cell.X, cell.Y), QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

// ---- Qt events ----

void TCellEdiWidget::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The table took the focus; a reader goes on to its current cell.
    AnnounceCursor(true);
}

void TCellEdiWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    QtCanvas canvas(painter);
    grid_->Paint(canvas, ToTRect(event->rect()));
}

void TCellEdiWidget::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    grid_->SetClientSize(viewport()->width(), viewport()->height());
}

void TCellEdiWidget::scrollContentsBy(int, int)
{
    if (syncingScrollBars_)
        return;
    grid_->SetLeftCol(horizontalScrollBar()->value());
    grid_->SetTopRow(verticalScrollBar()->value());
}

void TCellEdiWidget::keyPressEvent(QKeyEvent* event)
{
    const TShiftState shift = ShiftStateOf(event->modifiers());
    std::uint16_t key = VirtualKeyOf(event->key(), event->text());
    // A key that types goes through KeyDown even without a code of its own
    // ("€", "§"): KeyDown clears the mark of an earlier consumed key, which
    // would otherwise swallow this character.
    const bool types = TypesCharacters(*event);
    if (key != 0 || types)
        grid_->KeyDown(key, shift);
    // The typed characters follow their key as Windows sends them, each
    // reaching KeyPress even when the key-down was consumed (the grid itself
    // remembers that and drops the character).
    if (types) {
        for (wchar_t c : event->text().toStdWString())
            grid_->KeyPress(c);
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
    grid_->MouseDown(button, ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
    ShowPointerAt(p);
}

void TCellEdiWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int button = MouseButtonOf(event->button());
    if (button < 0)
        return;
    const QPoint p = event->position().toPoint();
    grid_->MouseDown(button, ShiftStateOf(event->modifiers(), event->buttons()) << ssDouble, p.x(), p.y());
}

void TCellEdiWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = MouseButtonOf(event->button());
    if (button < 0)
        return;
    const QPoint p = event->position().toPoint();
    grid_->MouseUp(button, ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
    ShowPointerAt(p);
}

void TCellEdiWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    grid_->MouseMove(ShiftStateOf(event->modifiers(), event->buttons()), p.x(), p.y());
    ShowPointerAt(p);
}

void TCellEdiWidget::leaveEvent(QEvent* event)
{
    grid_->MouseLeave();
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
            grid_->SetLeftCol(grid_->LeftCol() - lines);
        else
            grid_->SetTopRow(grid_->TopRow() - lines);
    }
    event->accept();
}

void TCellEdiWidget::ShowPointerAt(const QPoint& p)
{
    const Qt::CursorShape shape = ToQtCursor(grid_->CursorAt(p.x(), p.y()));
    if (shape == pointer_)
        return;
    pointer_ = shape;
    viewport()->setCursor(shape);
}
