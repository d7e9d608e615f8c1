/*
 * Finds help pages by topic number under the data folder and shows them in one lazily built viewer
 * dialog. Show first notes whether the viewer is hidden, then EnsureViewer builds or re-owns it,
 * and Open loads the page into its browser, or a note naming the missing topic. Placement happens
 * only when the viewer was not already visible. The viewer and browser are held through QPointer,
 * so they read null once Qt deletes them along with an owner.
 */
#include "platform/qt/help_topics.h"

#include "platform/qt/window_placement.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <system_error>

namespace {

QString ToQPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

QToolButton* NavigationButton(QWidget* parent, const QString& name, const QString& text, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(text);
    button->setToolTip(text);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    return button;
}

} // namespace

HelpTopics::HelpTopics(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

// If the owning widget has already deleted the viewer, data() is null and deleting null does
// nothing.
HelpTopics::~HelpTopics() { delete viewer_.data(); }

QDialog* HelpTopics::Viewer() const { return viewer_; }
QTextBrowser* HelpTopics::Browser() const { return browser_; }

std::filesystem::path HelpTopics::TopicFile(int context) const
{
    // Negative numbers have no page; context 7, for example, looks for help/7.html under the data
    // folder.
    if (context < 0)
        return {};
    const std::filesystem::path page = folder_ / "help" / (std::to_string(context) + ".html");
    // The error_code overload answers false for a missing folder or unreadable path instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(page, ec) ? page : std::filesystem::path();
}

void HelpTopics::EnsureViewer(QWidget* parent)
{
    // A modal dialog blocks every other window, so the viewer opened from one
    // must belong to it to be usable.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal ? modal : parent;
    // An existing viewer is re-owned, never rebuilt; passing its own window flags to setParent
    // keeps it a top-level dialog.
    if (viewer_) {
        // Moving the one viewer keeps its history for back and forward.
        if (viewer_->parentWidget() != owner)
            viewer_->setParent(owner, viewer_->windowFlags());
        return;
    }
    // Built on first use only; with no modal window and no parent it has no owner, and the
    // destructor frees it.
    viewer_ = new QDialog(owner);
    viewer_->setWindowTitle(QStringLiteral("Kordat - pomoc"));
    viewer_->resize(720, 560);
    browser_ = new QTextBrowser(viewer_);
    // Links between pages open here; a web address opens in the desktop's browser.
    browser_->setOpenExternalLinks(true);

    auto* back = NavigationButton(viewer_, QStringLiteral("back"), QStringLiteral("Wstecz"), QStyle::SP_ArrowBack);
    auto* forward = NavigationButton(viewer_, QStringLiteral("forward"), QStringLiteral("Dalej"), QStyle::SP_ArrowForward);
    auto* contents = NavigationButton(viewer_, QStringLiteral("contents"), QStringLiteral("Spis treści"), QStyle::SP_DirHomeIcon);
    // Both start disabled until the browser's history signals, connected below, report somewhere
    // to go.
    back->setEnabled(false);
    forward->setEnabled(false);
    QObject::connect(back, &QToolButton::clicked, browser_.data(), &QTextBrowser::backward);
    QObject::connect(forward, &QToolButton::clicked, browser_.data(), &QTextBrowser::forward);
    QObject::connect(browser_.data(), &QTextBrowser::backwardAvailable, back, &QToolButton::setEnabled);
    QObject::connect(browser_.data(), &QTextBrowser::forwardAvailable, forward, &QToolButton::setEnabled);
    // The browser is the context object, so this connection ends with it.
    QObject::connect(contents, &QToolButton::clicked, browser_.data(), [this] { Open(ContentsTopic); });

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, viewer_);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Zamknij"));
    // Closing only hides the dialog, so its history is still there on the next Show.
    QObject::connect(buttons, &QDialogButtonBox::rejected, viewer_.data(), &QDialog::close);
    auto* bar = new QHBoxLayout;
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(contents);
    bar->addStretch();
    auto* layout = new QVBoxLayout(viewer_);
    layout->addLayout(bar);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
}

bool HelpTopics::Open(int context)
{
    const std::filesystem::path page = TopicFile(context);
    // The viewer still opens and names the topic, while Show reports false.
    if (page.empty()) {
        browser_->setHtml(QStringLiteral("<p>Brak strony pomocy dla tematu nr %1.</p>").arg(context));
        return false;
    }
    // Relative links and resources resolve in the page's own folder.
    browser_->setSearchPaths({ToQPath(page.parent_path())});
    browser_->setSource(QUrl::fromLocalFile(ToQPath(page)));
    return true;
}

bool HelpTopics::Show(int context, QWidget* parent)
{
    // Read before EnsureViewer, because re-parenting hides a visible viewer and would make every
    // call look like a first show.
    const bool firstShow = !viewer_ || !viewer_->isVisible();
    EnsureViewer(parent);
    const bool found = Open(context);
    // A viewer already open stays where the user put it.
    if (firstShow && parent)
        PlaceBeside(*viewer_, *parent);
    else if (firstShow)
        CentreOnScreen(*viewer_);
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
    return found;
}
