#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include <filesystem>

class QWidget;

// The help pages: topic n is the HTML file help/<n>.html in the data folder
// (the run parameters' DataFolder, so an installed program finds them too).
// Every window and error message names its topic by number; F1 and the error
// window's "Skomentuj" show it in the help viewer, "Kordat - pomoc": the pages
// with their shared stylesheet, links between them, back, forward and the
// contents (topic 1).
class HelpTopics {
public:
    explicit HelpTopics(std::filesystem::path dataFolder);
    ~HelpTopics();
    HelpTopics(const HelpTopics&) = delete;
    HelpTopics& operator=(const HelpTopics&) = delete;

    // The page of a topic; an empty path when the program has no such page.
    std::filesystem::path TopicFile(int context) const;

    // Shows the topic in the help viewer, a window of its own that stays open
    // beside the program's windows; from a modal dialog it opens over that
    // dialog. Without a page the viewer says so. Returns whether the page was found.
    bool Show(int context, QWidget* parent = nullptr);

    // The contents page, from which every topic is linked.
    static constexpr int ContentsTopic = 1;

    // The viewer once shown, for tests and for closing it with the program.
    QDialog* Viewer() const;
    QTextBrowser* Browser() const;

private:
    void EnsureViewer(QWidget* parent);
    // Opens the topic's page in the viewer's history; false without one.
    bool Open(int context);

    std::filesystem::path folder_;
    QPointer<QDialog> viewer_;
    QPointer<QTextBrowser> browser_;
};
