#pragma once

class HelpTopics;
class TDokument;
class WindowHub;

// What every desktop window is given: the run's one document, the help pages
// and the hub through which windows reach each other. The main window owns
// all three; they live for the run.
struct AppContext {
    TDokument& Doc;
    HelpTopics& Help;
    WindowHub& Hub;
};
