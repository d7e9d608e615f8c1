#include "app/ui/info_window.h"

#include "app/ui/rtf_reader.h"
#include "widgets/tprzycisk.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The shipped text is a few kilobytes. Reading and laying out rich text
// costs about a second a megabyte at worst, so a larger file is read this
// far and a wrong or hostile one cannot stall the program.
constexpr qint64 MaxTextBytes = 2 * 1024 * 1024;

constexpr int ScreenMargin = 80;

} // namespace

InfoWindow::InfoWindow(const std::filesystem::path& rtfFile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Info"));
    setModal(true);

    text_ = new QTextBrowser(this);
    text_->setReadOnly(true);
    text_->setOpenLinks(false);
    text_->setTabChangesFocus(true); // Tab reaches "Zamknij"
    close_ = new TPrzycisk(this);
    close_->SetNapis("Zamknij");
    close_->setFixedSize(close_->size());
    close_->OnClick = [this](TPrzycisk&) { accept(); };

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);

    QFile file(QString::fromStdString(rtfFile.string()));
    if (file.open(QIODevice::ReadOnly)) {
        ReadRtf(file.read(MaxTextBytes), *text_->document());
        text_->moveCursor(QTextCursor::Start);
    } else {
        text_->setPlainText(QStringLiteral("Nie można odczytać pliku z informacją o programie:\n%1")
                                .arg(QString::fromStdString(rtfFile.string())));
    }
    FitToScreen();
}

void InfoWindow::FitToScreen()
{
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize size(std::max(area.width() - ScreenMargin, 200), std::max(area.height() - ScreenMargin, 150));
    resize(size);
    move(area.center() - QPoint(size.width() / 2, size.height() / 2));
}

void RunModal(QDialog& window) { window.exec(); }

InfoWindowLauncher::InfoWindowLauncher(std::filesystem::path rtfFile, QWidget* parent, Presenter present)
    : rtfFile_(std::move(rtfFile)), parent_(parent), present_(std::move(present))
{
}

InfoWindowLauncher::~InfoWindowLauncher() { delete window_.data(); }

bool InfoWindowLauncher::ShowInfoWindow(bool always)
{
    if (shown_ && !always)
        return false;
    // Set before showing: closing the modal window activates the main window
    // again, and that activation must not show it a second time.
    shown_ = true;
    if (!window_)
        window_ = new InfoWindow(rtfFile_, parent_);
    window_->FitToScreen();
    present_(*window_);
    return true;
}
