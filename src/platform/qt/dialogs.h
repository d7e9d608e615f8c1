#pragma once

#include "platform/color.h"
#include "platform/font.h"

#include <QString>

#include <functional>
#include <optional>

class QPrinter;
class QWidget;

// The standard dialogs the windows use, behind an interface so that tests
// answer them: a test installs a scripted implementation with ScopedDialogs.

enum class Answer { Yes, No, Cancel };

struct FileDialogRequest {
    QString Title;
    QString Filter; // Qt filter syntax, e.g. "Plany dyżurów (*.krd)"
    QString DefaultSuffix; // without the dot; added when the user types none
    QString StartPath; // folder or file the dialog opens at
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A question with Yes, No and Cancel; closing the box answers Cancel.
    virtual Answer AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) = 0;
    // A message with one button, "OK".
    virtual void Inform(QWidget* parent, const QString& caption, const QString& text) = 0;
    // The chosen file, or an empty text when the user cancelled.
    virtual QString OpenFile(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString SaveFile(QWidget* parent, const FileDialogRequest& request) = 0;
    // The colour dialog in its full form; nothing when cancelled.
    virtual std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) = 0;
    // The font dialog with colour and effects; `apply`, when given, receives
    // the font each time the user presses "Zastosuj". Nothing when cancelled.
    virtual std::optional<TFont> ChooseFont(QWidget* parent, const TFont& initial,
                                            const std::function<void(const TFont&)>& apply = {}) = 0;
    // The printer set-up dialog on `printer`; false when cancelled.
    virtual bool SetupPrinter(QWidget* parent, QPrinter& printer) = 0;
};

// The dialogs in use: the installed ones, else the Qt dialogs.
Dialogs& CurrentDialogs();
// Installs `dialogs` (nullptr: the Qt dialogs); returns the previous ones.
Dialogs* SetDialogs(Dialogs* dialogs);

// Installs dialogs for a scope and puts the previous ones back.
class ScopedDialogs {
public:
    explicit ScopedDialogs(Dialogs* dialogs) : previous_(SetDialogs(dialogs)) {}
    ~ScopedDialogs() { SetDialogs(previous_); }
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    Dialogs* previous_;
};
