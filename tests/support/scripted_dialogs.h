#pragma once

#include "platform/qt/dialogs.h"

#include <gtest/gtest.h>

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Answers the standard dialogs from scripts, in order, and records what was
// asked. A dialog with no scripted answer fails the test and is cancelled.
// Install it with ScopedDialogs for the scope of a test.
class ScriptedDialogs final : public Dialogs {
public:
    std::deque<Answer> Answers;
    std::deque<QString> OpenFiles; // an empty text cancels
    std::deque<QString> SaveFiles;
    std::deque<std::optional<TColor>> Colors;
    std::deque<std::optional<TFont>> Fonts;
    std::deque<bool> PrinterSetups;
    // What a confirmed printer set-up changes on the printer.
    std::function<void(QPrinter&)> PrinterChoice;

    std::vector<QString> Questions; // texts of the Yes/No/Cancel questions
    std::vector<QString> Messages; // texts of the messages shown
    std::vector<FileDialogRequest> FileRequests; // open and save alike

    Answer AskYesNoCancel(QWidget*, const QString&, const QString& text) override
    {
        Questions.push_back(text);
        return Next(Answers, Answer::Cancel, "AskYesNoCancel");
    }
    void Inform(QWidget*, const QString&, const QString& text) override { Messages.push_back(text); }
    QString OpenFile(QWidget*, const FileDialogRequest& request) override
    {
        FileRequests.push_back(request);
        return Next(OpenFiles, QString(), "OpenFile");
    }
    QString SaveFile(QWidget*, const FileDialogRequest& request) override
    {
        FileRequests.push_back(request);
        return Next(SaveFiles, QString(), "SaveFile");
    }
    std::optional<TColor> ChooseColor(QWidget*, TColor) override
    {
        return Next(Colors, std::optional<TColor>(), "ChooseColor");
    }
    std::optional<TFont> ChooseFont(QWidget*, const TFont&, const std::function<void(const TFont&)>&) override
    {
        return Next(Fonts, std::optional<TFont>(), "ChooseFont");
    }
    bool SetupPrinter(QWidget*, QPrinter& printer) override
    {
        const bool confirmed = Next(PrinterSetups, false, "SetupPrinter");
        if (confirmed && PrinterChoice)
            PrinterChoice(printer);
        return confirmed;
    }

private:
    template <typename T>
    static T Next(std::deque<T>& script, T cancelled, const char* what)
    {
        if (script.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << what;
            return cancelled;
        }
        T answer = script.front();
        script.pop_front();
        return answer;
    }
};
