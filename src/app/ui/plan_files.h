#pragma once

#include "app/new_plan_wizard.h"
#include "platform/qt/dialogs.h"

#include <QString>

#include <functional>

class TDokument;
struct TimetableUpdate;
class QWidget;

// The plan-file module: the three file dialogs and the open and save
// commands. The current duty-plan file is the name SaveDialog1 holds.
class Tfdlosa {
public:
    Tfdlosa(TDokument& doc, QWidget* owner);

    FileDialogRequest OpenDialog1; // duty-plan files, to open
    FileDialogRequest SaveDialog1; // duty-plan files, to save
    FileDialogRequest OpenDialog2; // timetable files, for the new-plan wizard
    // The file name each dialog holds (empty: none yet).
    QString OpenDialog1FileName;
    QString SaveDialog1FileName;
    QString OpenDialog2FileName;

    // Told the new status bar text (the current file's name).
    std::function<void(const QString&)> OnStatusText;
    // Before a save: the windows put their places and tables into the document.
    std::function<void()> BeforeSave;
    // After a load of a duty-plan file: the windows take the loaded states.
    std::function<void()> AfterLoad;

    // Kind 5 runs OpenDialog1, kind 1 OpenDialog2, and loads the chosen file
    // with that kind. A cancelled dialog (or another kind) returns true and
    // changes nothing. A loaded duty-plan file becomes the current file.
    bool OpenPlanFile(int kind) { return ChooseAndLoad(kind) != TimetableOpen::Failed; }
    // The same, telling a cancelled dialog from a file read.
    TimetableOpen ChooseAndLoad(int kind);
    // Loads `fileName` as a plan of `kind` without a dialog (start-up, the
    // command line); a duty-plan file becomes the current file.
    bool LoadPlanFile(const QString& fileName, int kind);
    // "Aktualizuj plan lekcji": runs OpenDialog2 and carries the plan onto
    // the chosen timetable by names (UpdateTimetable). False when cancelled
    // or when the file could not be read (reported, the plan unchanged).
    bool UpdateTimetableFile(TimetableUpdate& update);
    // Writes the whole state to `path`; a failure reports code 3 with a line
    // naming the file and the cause (WriteProblemText), the old file kept.
    bool SavePlanFile(const QString& path);
    // Runs SaveDialog1; false when cancelled or when the save failed.
    bool SavePlanFileAs();
    // OpenDialog1 starts at the sample "Przyklad.krd" in the program's data folder.
    bool SetSampleFileName();

    // The document's file names are in the file system's encoding.
    static std::string ToFileSystemName(const QString& fileName);

private:
    void SetCurrentFile(const QString& fileName);

    TDokument& doc_;
    QWidget* owner_;
};
