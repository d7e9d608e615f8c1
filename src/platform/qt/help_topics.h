#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include <filesystem>

class QWidget;

// The help pages: topic n is the HTML file help/<n>.html in the program
// folder. Every window and error message names its topic by number; F1 and
// the error window's "Skomentuj" show it in the help viewer.
class HelpTopics {
public:
    explicit HelpTopics(std::filesystem::path programFolder);
    ~HelpTopics();
    HelpTopics(const HelpTopics&) = delete;
    HelpTopics& operator=(const HelpTopics&) = delete;

    // The page of a topic; an empty path when the program has no such page.
    std::filesystem::path TopicFile(int context) const;

    // Shows the topic in the help viewer, a window of its own that stays open
    // beside the program's windows; from a modal dialog it opens over that
    // dialog. Without a page the viewer says so. Returns whether the page was found.
    bool Show(int context, QWidget* parent = nullptr);

    // The viewer once shown, for tests and for closing it with the program.
    QDialog* Viewer() const { return viewer_; }
    QTextBrowser* Browser() const { return browser_; }

private:
    void EnsureViewer(QWidget* parent);

    std::filesystem::path folder_;
    QPointer<QDialog> viewer_;
    QPointer<QTextBrowser> browser_;
};
