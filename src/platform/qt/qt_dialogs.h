#pragma once

#include "platform/qt/dialogs.h"

#include <QString>

// The accepting button of "Ustawienia drukarki": it keeps the settings, it
// prints nothing.
inline QString SetupPrinterAcceptText() { return QStringLiteral("&Zapamiętaj ustawienia"); }

// The standard dialogs on Qt, with Polish captions.
class QtDialogs final : public Dialogs {
public:
    Answer AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) override;
    void Inform(QWidget* parent, const QString& caption, const QString& text) override;
    QString OpenFile(QWidget* parent, const FileDialogRequest& request) override;
    QString SaveFile(QWidget* parent, const FileDialogRequest& request) override;
    std::optional<TColor> ChooseColor(QWidget* parent, TColor initial) override;
    std::optional<TFont> ChooseFont(QWidget* parent, const TFont& initial,
                                    const std::function<void(const TFont&)>& apply) override;
    bool SetupPrinter(QWidget* parent, QPrinter& printer) override;
};
