/*
 * Shows error-code messages in a fixed-size red dialog that stays on top. ShowError and
 * ShowErrorDetail set the height, and the detail line adds DetailHeight. Both then pass to
 * ShowMessage, which fills in the text and help topic and runs the dialog modally only when it is
 * not already visible, so a report made while it is open just rewrites the text. A printable key,
 * or a mouse press on the window or on either label, closes it through accept; the question button
 * and F1 open the stored topic.
 */
#include "app/ui/error_window.h"

#include "platform/qt/help_topics.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QToolButton>

namespace {

constexpr int ClientWidth = 567;
constexpr int ClientHeight = 48;
constexpr int ButtonSize = 28;
constexpr int DetailHeight = 34; // two lines of the small font

enum class Glyph { Question, Cross };

// The buttons' white glyphs, drawn rather than taken from the style so they
// read on the red background and stay sharp at any screen scale.
QIcon GlyphIcon(Glyph glyph)
{
    QIcon icon;
    // Pixmaps at scales 1 and 2 let the icon pick the sharper one on high-density screens.
    for (const qreal scale : {1.0, 2.0}) {
        QPixmap pixmap(QSize(20, 20) * scale);
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        if (glyph == Glyph::Cross) {
            p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
            p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
        } else {
            QPainterPath path;
            path.moveTo(5.5, 7.0);
            path.cubicTo(5.5, 1.5, 14.5, 1.5, 14.5, 7.0);
            path.cubicTo(14.5, 10.5, 10.0, 10.5, 10.0, 13.5);
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(10.0, 17.0), 1.6, 1.6);
        }
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QToolButton* MakeButton(QWidget* parent, Glyph glyph, const QString& hint)
{
    auto* button = new QToolButton(parent);
    button->setIcon(GlyphIcon(glyph));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(ButtonSize, ButtonSize);
    button->setAutoRaise(true);
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    // The window itself takes every key, so a key cannot press a button.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

ErrorWindow::ErrorWindow(HelpTopics& help, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      help_(help)
{
    setWindowTitle(QStringLiteral("Błąd w programie"));
    setFixedSize(ClientWidth, ClientHeight);
    setFocusPolicy(Qt::StrongFocus);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Button, Qt::red);
    palette.setColor(QPalette::ButtonText, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    tekst_ = new QLabel(this);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(16);
    font.setBold(true);
    tekst_->setFont(font);
    // The width leaves room for the two buttons and their gaps: 567 - 2 * 32 - 12 = 491 pixels.
    tekst_->setGeometry(4, 4, ClientWidth - 2 * (ButtonSize + 4) - 12, ClientHeight - 8);
    tekst_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    tekst_->setWordWrap(true);
    // The filter turns a press on this label into closing the window.
    tekst_->installEventFilter(this);

    detail_ = new QLabel(this);
    QFont small(QStringLiteral("MS Sans Serif"));
    small.setPixelSize(12);
    detail_->setFont(small);
    // At y = 48 - 4 = 44 it lies outside the base window and becomes visible only after
    // ShowErrorDetail grows the height to 48 + 34 = 82.
    detail_->setGeometry(4, ClientHeight - 4, ClientWidth - 2 * (ButtonSize + 4) - 12, DetailHeight);
    detail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    detail_->setWordWrap(true);
    detail_->installEventFilter(this);
    detail_->hide();

    // (48 - 28) / 2 = 10 centres the buttons in the base height; they stay there when the detail
    // line enlarges the window.
    const int top = (ClientHeight - ButtonSize) / 2;
    comment_ = MakeButton(this, Glyph::Question, QStringLiteral("Skomentuj"));
    // The comment button sits at x = 567 - 64 = 503 and the close button at 535, which leaves 4
    // pixels to the right edge.
    comment_->move(ClientWidth - 2 * (ButtonSize + 4), top);
    close_ = MakeButton(this, Glyph::Cross, QStringLiteral("Zamknij"));
    close_->move(ClientWidth - (ButtonSize + 4), top);
    connect(comment_, &QToolButton::clicked, this, &ErrorWindow::ShowTopic);
    connect(close_, &QToolButton::clicked, this, &QDialog::accept);
}

QString ErrorWindow::Message() const { return tekst_->text(); }

// A hidden detail yields an empty string even though its label may still hold an older text.
QString ErrorWindow::Detail() const { return detail_->isHidden() ? QString() : detail_->text(); }

void ErrorWindow::ShowErrorDetail(int code, const std::string& detail)
{
    detail_->setText(QString::fromStdString(detail));
    detail_->show();
    setFixedSize(ClientWidth, ClientHeight + DetailHeight);
    ShowMessage(code);
}

void ErrorWindow::ShowError(int code)
{
    detail_->hide();
    setFixedSize(ClientWidth, ClientHeight);
    ShowMessage(code);
}

void ErrorWindow::ShowMessage(int code)
{
    const std::string_view message = ErrorMessage(code);
    tekst_->setText(QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())));
    topic_ = ErrorHelpTopic(code);
    // An open window only takes the new text; calling exec again would nest a second modal loop.
    if (isVisible())
        return;
    // The window is centred on its parent's screen, or on the primary screen without a parent;
    // with no screen it stays where it is.
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
    exec();
}

void ErrorWindow::ShowTopic() { help_.Show(topic_, this); }

void ErrorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowTopic();
        return;
    }
    const QString text = event->text();
    // Any printable character closes the window; keys without one fall through to QDialog.
    if (!text.isEmpty() && text.front().isPrint()) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event); // Esc closes as in every dialog
}

void ErrorWindow::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    accept();
}

bool ErrorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Other events and other objects go to QDialog's own filtering.
    if ((watched == tekst_ || watched == detail_) && event->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
