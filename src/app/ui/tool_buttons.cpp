/*
 * Makes the program's toolbar buttons from a ToolFace: a glyph button at a fixed size, or a text
 * button at least ButtonSide wide. Either kind gets its hint as both tooltip and accessible name,
 * and the click callback is connected when one is given. AddToolButton makes the button a child of
 * the layout's widget and appends it. The glyph helpers load SVG resources or the style's standard
 * icons.
 */
#include "app/ui/tool_buttons.h"

#include "app/ui/svg_icon.h"

#include <QApplication>
#include <QBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace {

constexpr int ButtonSide = 28;

} // namespace

QToolButton* MakeToolButton(QWidget* parent, const ToolFace& face, std::function<void()> onClick)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setToolTip(face.Hint);
    button->setAccessibleName(face.Hint);
    if (face.Glyph.isNull()) {
        button->setText(face.Text);
        // A text button keeps the 28-pixel height but grows with its text: a size hint 60 wide
        // gives at least 60 × 28, and one 20 wide gives 28 × 28.
        button->setMinimumSize(std::max(ButtonSide, button->sizeHint().width()), ButtonSide);
    } else {
        button->setIcon(face.Glyph);
        button->setFixedSize(ButtonSide, ButtonSide);
        // Tab reaches a glyph button, whose hint is its name to a screen
        // reader; a click leaves the focus in the grid.
        button->setFocusPolicy(Qt::TabFocus);
    }
    if (onClick)
        QObject::connect(button, &QToolButton::clicked, button, [onClick = std::move(onClick)] { onClick(); });
    return button;
}

QToolButton* AddToolButton(QBoxLayout& bar, const ToolFace& face, std::function<void()> onClick)
{
    // The button is created as a child of the widget that holds the layout, so that widget owns
    // it.
    QToolButton* button = MakeToolButton(bar.parentWidget(), face, std::move(onClick));
    bar.addWidget(button);
    return button;
}

QToolButton* AddToolButton(QBoxLayout& bar, const QIcon& glyph, const char* hint, std::function<void()> onClick)
{
    return AddToolButton(bar, ToolFace::Of(glyph, QString::fromUtf8(hint)), std::move(onClick));
}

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
