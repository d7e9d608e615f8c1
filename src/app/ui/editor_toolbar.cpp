/*
 * Builds the flat tool panels of editor windows. MakeToolPanel creates a fixed-height panel and
 * hands back its horizontal layout through the reference parameter. AddToolButton appends glyph
 * buttons to that layout, and the glyph helpers supply icons from the program's SVG resources or
 * from the application style.
 */
#include "app/ui/editor_toolbar.h"

#include "app/ui/svg_icon.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>

QWidget* MakeToolPanel(QWidget* window, int height, QHBoxLayout*& layout)
{
    auto* panel = new QWidget(window);
    panel->setFixedHeight(height);
    layout = new QHBoxLayout(panel);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    return panel;
}

QIcon SaveGlyph() { return SvgIcon(QStringLiteral(":/icons/save.svg")); }

QIcon CloseGlyph() { return SvgIcon(QStringLiteral(":/icons/exit.svg")); }

QIcon StandardGlyph(QStyle::StandardPixmap glyph) { return QApplication::style()->standardIcon(glyph); }

QToolButton* AddToolButton(QHBoxLayout& layout, const QIcon& glyph, const char* hint, std::function<void()> onClick)
{
    // The layout's parent widget becomes the button's parent, so the layout must already be set on
    // the panel.
    auto* button = new QToolButton(layout.parentWidget());
    button->setAutoRaise(true);
    button->setFixedSize(28, 28);
    button->setIcon(glyph);
    button->setToolTip(QString::fromUtf8(hint));
    // A glyph says nothing to a screen reader: the hint is its name. Tab
    // reaches it (a click leaves the focus in the grid).
    button->setAccessibleName(QString::fromUtf8(hint));
    button->setFocusPolicy(Qt::TabFocus);
    // The callback is moved into the lambda so each button owns its copy; with the button as
    // context, the connection ends when the button is destroyed.
    QObject::connect(button, &QToolButton::clicked, button, [onClick = std::move(onClick)] { onClick(); });
    layout.addWidget(button);
    return button;
}
