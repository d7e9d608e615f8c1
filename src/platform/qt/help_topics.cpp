#include "platform/qt/help_topics.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <system_error>

namespace {

QString ToQPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

} // namespace

HelpTopics::HelpTopics(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

HelpTopics::~HelpTopics() { delete viewer_.data(); }

std::filesystem::path HelpTopics::TopicFile(int context) const
{
    if (context < 0)
        return {};
    const std::filesystem::path page = folder_ / "help" / (std::to_string(context) + ".html");
    std::error_code ec;
    return std::filesystem::is_regular_file(page, ec) ? page : std::filesystem::path();
}

void HelpTopics::EnsureViewer(QWidget* parent)
{
    // A modal dialog blocks every other window, so the viewer opened from one
    // must belong to it to be usable.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* owner = modal ? modal : parent;
    if (viewer_ && viewer_->parentWidget() != owner) {
        delete viewer_.data();
        browser_.clear();
    }
    if (viewer_)
        return;
    viewer_ = new QDialog(owner);
    viewer_->setWindowTitle(QStringLiteral("Kordat - pomoc"));
    viewer_->resize(640, 480);
    browser_ = new QTextBrowser(viewer_);
    browser_->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, viewer_);
    QObject::connect(buttons, &QDialogButtonBox::rejected, viewer_.data(), &QDialog::close);
    auto* layout = new QVBoxLayout(viewer_);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
}

bool HelpTopics::Show(int context, QWidget* parent)
{
    EnsureViewer(parent);
    const std::filesystem::path page = TopicFile(context);
    if (page.empty()) {
        browser_->setHtml(QStringLiteral("<p>Brak strony pomocy dla tematu nr %1.</p>").arg(context));
    } else {
        browser_->setSearchPaths({ToQPath(page.parent_path())});
        browser_->setSource(QUrl::fromLocalFile(ToQPath(page)));
    }
    viewer_->show();
    viewer_->raise();
    viewer_->activateWindow();
    return !page.empty();
}
