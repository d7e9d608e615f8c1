#pragma once

#include <QDialog>
#include <QPointer>

#include <filesystem>
#include <functional>

class QTextBrowser;
class TPrzycisk;

// The information window " Info" (Tffintro): the rich-text file about the program,
// read-only with its formatting, over nearly the whole screen; Esc or the
// drawn button "Zamknij" closes it.
class InfoWindow : public QDialog {
public:
    explicit InfoWindow(const std::filesystem::path& rtfFile, QWidget* parent = nullptr);

    QTextBrowser* Text() const { return text_; }
    TPrzycisk* CloseButton() const { return close_; }

    // The screen the window opens on, less 80 pixels each way, centred.
    void FitToScreen();

private:
    QTextBrowser* text_;
    TPrzycisk* close_;
};

// Shows a window modally and returns when it is closed.
void RunModal(QDialog& window);

// The information window and when it is shown: on every "&Info" (always),
// and at the main window's activation only the first time (first-time).
// The window is made on its first showing (reading the text costs start-up
// nothing) and kept for the next ones.
class InfoWindowLauncher {
public:
    using Presenter = std::function<void(QDialog& window)>;

    // `rtfFile`: the information text, krd2022.rtf in the data folder;
    // `parent`: the main window. `present` shows the window; RunModal unless
    // a test looks at it instead.
    InfoWindowLauncher(std::filesystem::path rtfFile, QWidget* parent, Presenter present = RunModal);
    ~InfoWindowLauncher();
    InfoWindowLauncher(const InfoWindowLauncher&) = delete;
    InfoWindowLauncher& operator=(const InfoWindowLauncher&) = delete;

    // Shows the window when `always` is set or it was never shown before;
    // returns whether it was shown.
    bool ShowInfoWindow(bool always);
    bool ShownBefore() const { return shown_; }
    // The window once shown.
    InfoWindow* Window() const { return window_; }

private:
    std::filesystem::path rtfFile_;
    QPointer<QWidget> parent_;
    Presenter present_;
    QPointer<InfoWindow> window_;
    bool shown_ = false;
};
