#pragma once

class HelpTopics;
class TDokument;
class WindowHub;

// What every desktop window is given: the run's one document, the help pages
// and the hub through which windows reach each other. KordatApp owns all
// three (tests make their own); they outlive every window.
struct AppContext {
    TDokument& Doc;
    HelpTopics& Help;
    WindowHub& Hub;
};
