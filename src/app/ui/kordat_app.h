#pragma once

#include "app/dokument.h"
#include "app/ui/app_context.h"
#include "app/ui/window_hub.h"
#include "platform/qt/help_topics.h"

#include <memory>
#include <vector>

class QWidget;

class RecoveryKeeper;
class Tffdmain;

// The program's objects for the run: the one document, the help pages, the
// hub and every window, created once in the program's fixed order and
// destroyed with it. Hidden windows are built on their first show.
class KordatApp {
public:
    explicit KordatApp(TParametryUruchomieniowe params);
    ~KordatApp();
    KordatApp(const KordatApp&) = delete;
    KordatApp& operator=(const KordatApp&) = delete;

    Tffdmain& Main() { return *main_; }
    TDokument& Doc() { return doc_; }
    WindowHub& Hub() { return hub_; }
    HelpTopics& Help() { return help_; }
    RecoveryKeeper& Recovery() { return *recovery_; }

private:
    TDokument doc_;
    HelpTopics help_;
    WindowHub hub_;
    AppContext context_;
    std::unique_ptr<Tffdmain> main_;
    // The other windows, in the order they were created; they go before the
    // hub and the document they use.
    std::vector<std::unique_ptr<QWidget>> windows_;
    // The recovery copy of the plan; goes first, while the document lives.
    std::unique_ptr<RecoveryKeeper> recovery_;
};

// The program: the application title, Qt's Polish texts, the windows, the
// message loop. A file named on the command line opens instead of the
// sample. An exception escaping start-up or the loop is reported with code 8
// and ends the program with exit status 1.
int RunKordat(int argc, char** argv);
