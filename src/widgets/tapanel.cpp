/*
 * Draws a panel with a square handle that folds it to a strip and unfolds it again. Every setter
 * stores its value and schedules a repaint. paintEvent draws either a bevelled plain panel with a
 * caption or a gradient, then the handle in its current colours. Mouse moves switch the handle
 * between the first and second colour pairs. A press on the handle, or anywhere when the whole
 * field is active, calls Toggle, which fixes or frees the folded extent, can show or hide the
 * children, and fires the callbacks.
 */
#include "widgets/tapanel.h"

#include "platform/qt/qt_canvas.h"

#include <QMouseEvent>
#include <QPainter>

// A single static flag serves every panel, so the colour switch compares against whichever panel
// last changed it.
bool TAPanel::handleHover_ = false;

TAPanel::TAPanel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    resize(185, 41);
}

void TAPanel::SetAlign(TAlign align)
{
    align_ = align;
    update();
}

void TAPanel::SetARozmiar(int side)
{
    aRozmiar_ = side;
    update();
}

void TAPanel::SetAMargines(int margin)
{
    aMargines_ = margin;
    update();
}

void TAPanel::SetAPolozenie(int position)
{
    aPolozenie_ = position;
    update();
}

void TAPanel::SetAGruboscLinii(int width)
{
    aGruboscLinii_ = width;
    update();
}

void TAPanel::SetAutoUkrywanie(bool on)
{
    autoUkrywanie_ = on;
    update();
}

void TAPanel::SetAktywneCalePole(bool on)
{
    aktywneCalePole_ = on;
    update();
}

void TAPanel::SetAKolorLinii1(TColor color)
{
    aKolorLinii1_ = color;
    // The first outline colour also becomes the one drawn now, so it shows on the next paint.
    lineNow_ = color;
    update();
}

void TAPanel::SetAKolorLinii2(TColor color)
{
    aKolorLinii2_ = color;
    update();
}

void TAPanel::SetAKolorTla1(TColor color)
{
    aKolorTla1_ = color;
    // Likewise the first fill colour becomes the current fill.
    fillNow_ = color;
    update();
}

void TAPanel::SetAKolorTla2(TColor color)
{
    aKolorTla2_ = color;
    update();
}

void TAPanel::SetAKolorGrad(TColor color)
{
    aKolorGrad_ = color;
    update();
}

void TAPanel::SetAHorGrad(bool horizontal)
{
    aHorGrad_ = horizontal;
    update();
}

void TAPanel::SetColor(TColor color)
{
    color_ = color;
    update();
}

void TAPanel::SetCaption(const std::string& caption)
{
    caption_ = caption;
    update();
}

void TAPanel::SetFont(const TFont& font)
{
    font_ = font;
    update();
}

TPoint TAPanel::Handle() const
{
    // Any nonzero position puts the handle at the far end, and the panel counts as folded whenever
    // it is not unfolded.
    return HandlePosition(width(), height(), aRozmiar_, aMargines_, aPolozenie_ != 0, IsVertical(align_), !unfolded_);
}

void TAPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QtCanvas canvas(painter);
    const TRect all{0, 0, width(), height()};
    // A gradient colour equal to the panel colour selects the plain look. The gradient branch
    // draws no bevel and no caption.
    if (aKolorGrad_ == color_) {
        // The plain raised panel: fill, a one-pixel bevel, the centred caption.
        canvas.SetBrushColor(color_);
        canvas.FillRect(all);
        canvas.SetPenWidth(1);
        canvas.SetPenColor(clWhite);
        canvas.Line(TPoint{0, height() - 1}, TPoint{0, 0});
        canvas.Line(TPoint{0, 0}, TPoint{width() - 1, 0});
        canvas.SetPenColor(MakeColor(0x80, 0x80, 0x80));
        canvas.Line(TPoint{width() - 1, 0}, TPoint{width() - 1, height() - 1});
        canvas.Line(TPoint{width() - 1, height() - 1}, TPoint{-1, height() - 1});
        canvas.SetFont(font_);
        canvas.DrawText(TRect{1, 1, width() - 1, height() - 1}, caption_,
                        TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine, true);
    } else {
        canvas.GradientFill(all, color_, aKolorGrad_, aHorGrad_);
    }
    const TPoint h = Handle();
    const int s = aRozmiar_;
    canvas.SetPenWidth(1);
    canvas.SetPenColor(lineNow_);
    canvas.SetBrushColor(fillNow_);
    // The corners lie at h and h + s, the same inclusive bounds that OnHandle tests.
    canvas.Polygon({h, TPoint{h.X + s, h.Y}, TPoint{h.X + s, h.Y + s}, TPoint{h.X, h.Y + s}});
}

void TAPanel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const bool over = OnHandle(p.x(), p.y(), Handle(), aRozmiar_);
    bool changed = false;
    // Colours change only on entering or leaving the handle, so a repaint is requested once per
    // crossing rather than on every move.
    if (over && !handleHover_) {
        handleHover_ = true;
        lineNow_ = aKolorLinii2_;
        fillNow_ = aKolorTla2_;
        changed = true;
    } else if (!over && handleHover_) {
        handleHover_ = false;
        lineNow_ = aKolorLinii1_;
        fillNow_ = aKolorTla1_;
        changed = true;
    }
    if (changed)
        update();
    // The base handler still receives the event.
    QWidget::mouseMoveEvent(event);
}

void TAPanel::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    // With the whole field active, a press anywhere on the panel toggles it.
    if (aktywneCalePole_ || OnHandle(p.x(), p.y(), Handle(), aRozmiar_))
        Toggle();
    QWidget::mousePressEvent(event);
}

void TAPanel::Toggle()
{
    // The size is saved only while unfolded, so folding again never overwrites it with the folded
    // extent.
    if (unfolded_) {
        savedWidth_ = width();
        savedHeight_ = height();
    }
    unfolded_ = !unfolded_;
    // With s = 10 and m = 3 the folded strip is 16 pixels.
    const int folded = FoldedExtent(aRozmiar_, aMargines_);
    // Fixed sizes hold the folded panel in a layout too; unfolding frees them.
    if (IsVertical(align_)) {
        if (unfolded_) {
            setMinimumWidth(0);
            setMaximumWidth(QWIDGETSIZE_MAX);
            // Unfolding restores the width saved before folding, and the height goes back the same
            // way for horizontal panels.
            resize(savedWidth_, height());
        } else {
            setFixedWidth(folded);
        }
    } else {
        if (unfolded_) {
            setMinimumHeight(0);
            setMaximumHeight(QWIDGETSIZE_MAX);
            resize(width(), savedHeight_);
        } else {
            setFixedHeight(folded);
        }
    }
    if (autoUkrywanie_) {
        // Only direct children are shown or hidden, following the new fold state.
        const QList<QWidget*> children = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            (*it)->setVisible(unfolded_);
    }
    // The callbacks run after resizing and hiding, so handlers see the panel's new state.
    if (!unfolded_ && OnAMini)
        OnAMini(*this);
    else if (unfolded_ && OnAMaxi)
        OnAMaxi(*this);
    update();
}
