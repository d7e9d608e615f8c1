#pragma once

#include "model/errors.h"

#include <QDialog>

class HelpTopics;
class QLabel;
class QToolButton;

// The red error window "Błąd w programie" (Tffdyzerr): the message of an error code, a
// button to the code's help topic ("Skomentuj") and one that closes it
// ("Zamknij"). It stays on top of every window and closes on a click
// anywhere or on any character key; F1 opens the code's help topic.
//
// It is the desktop program's error reporter: install it with
// SetErrorReporter (or ScopedErrorReporter) once it is created, and every
// reported error (ReportError, EMerinError) shows its message here.
class ErrorWindow : public QDialog, public ErrorReporter {
public:
    explicit ErrorWindow(HelpTopics& help, QWidget* parent = nullptr);

    // Puts the code's message into the window and its help topic behind
    // "Skomentuj" and F1. When the window is closed it opens modally and
    // returns once the user closed it; an error reported while it is open
    // (from code that runs meanwhile) only replaces its text and topic, so
    // there is never a second window.
    void ShowError(int code) override;
    // The same with a second, smaller line naming the file and the cause.
    void ShowErrorDetail(int code, const std::string& detail) override;

    QString Message() const;
    QString Detail() const;
    int HelpTopic() const { return topic_; }
    QToolButton* CommentButton() const { return comment_; }
    QToolButton* CloseButton() const { return close_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowMessage(int code);
    void ShowTopic();

    HelpTopics& help_;
    QLabel* tekst_;
    QLabel* detail_;
    QToolButton* comment_;
    QToolButton* close_;
    int topic_ = ErrorHelpTopic(ErrorCode::Unknown);
};
