/*
 * Implements Tfdlosa's plan-file commands: choosing a file through the shared dialogs, loading a
 * duty plan or a timetable into the document, carrying the plan onto a new timetable, and saving.
 * Each dialog request starts at the name last used for it, and those names are updated as files
 * are chosen. Errors raised while the document loads or saves are caught in a recorder and then
 * reported once, with a line naming the file. A duty-plan file that is loaded, or saved through
 * SavePlanFileAs, becomes the current file through SetCurrentFile, which also feeds the status-bar
 * callback.
 */
#include "app/ui/plan_files.h"

#include "app/dokument.h"
#include "app/plan_load_failure.h"
#include "app/timetable_update.h"
#include "app/ui/window_hub.h"
#include "model/plan_kind.h"
#include "model/safe_file.h"

#include <QFile>

namespace {

// Both duty-plan dialogs share the filter and the default suffix; only the title differs.
FileDialogRequest DutyPlanDialog(const QString& title)
{
    return {title, QStringLiteral("Pliki planu dyżurów (*.KRD *.krd);;Wszystkie pliki (*)"), QStringLiteral("krd"), {}};
}

} // namespace

Tfdlosa::Tfdlosa(TDokument& doc, QWidget* owner)
    : OpenDialog1(DutyPlanDialog(QStringLiteral("Otwieranie pliku z planem dyżurów"))),
      SaveDialog1(DutyPlanDialog(QStringLiteral("Zapis pliku z planem dyżurów"))),
      OpenDialog2{QStringLiteral("Otwieranie pliku z planem lekcji"),
                  QStringLiteral("Pliki z planem lekcji (*.LKT *.lkt);;Wszystkie pliki (*)"), QStringLiteral("lkt"), {}},
      doc_(doc), owner_(owner)
{
}

// QFile::encodeName gives the local 8-bit file-system encoding, which the document's std::string
// paths are in.
std::string Tfdlosa::ToFileSystemName(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

void Tfdlosa::SetCurrentFile(const QString& fileName)
{
    SaveDialog1FileName = fileName;
    if (OnStatusText)
        OnStatusText(fileName);
}

bool Tfdlosa::LoadPlanFile(const QString& fileName, int kind)
{
    const std::string path = ToFileSystemName(fileName);
    ErrorCodeRecorder codes;
    bool loaded = false;
    {
        // For the duration of the load, the document's own error reports go into `codes` instead
        // of being shown.
        ScopedErrorReporter quiet(&codes);
        loaded = doc_.Load(path, kind, VirtualDesktop());
    }
    if (!loaded) {
        // The load's own codes and messages, as it reported them, the last
        // with a line that names the file and tells a missing file from a
        // damaged one or a timetable.
        const PlanLoadFailure failure = DescribePlanLoadFailure(path, kind, codes.Codes);
        std::string cause = failure.Cause;
        // When the file proves to be of the other kind and was opened as a duty plan, the message
        // gets a hint that leads to the new-plan command.
        if (failure.OtherKind && kind == DutyPlanFile)
            cause += "; nowy plan dyżurów z niego: Pliki, Nowy, Wskaż";
        // If the load recorded no code, the failure's own code is used, so there is always a last
        // code to report.
        if (codes.Codes.empty())
            codes.Codes.push_back(failure.Code);
        // Every recorded code except the last is passed to EMerinError in turn; the last one
        // carries the detail line. With three codes, the first two go through EMerinError and the
        // third through ReportErrorDetail.
        for (std::size_t i = 0; i + 1 < codes.Codes.size(); ++i)
            EMerinError{codes.Codes[i]};
        ReportErrorDetail(codes.Codes.back(), "Plik „" + fileName.toStdString() + "”: " + cause);
        return false;
    }
    // Only a duty-plan load changes the current file and calls AfterLoad; a timetable load leaves
    // both alone.
    if (kind == DutyPlanFile) {
        OpenDialog1FileName = fileName;
        SetCurrentFile(fileName);
        if (AfterLoad)
            AfterLoad();
    }
    return true;
}

TimetableOpen Tfdlosa::ChooseAndLoad(int kind)
{
    if (kind != DutyPlanFile && kind != TimetableFile)
        return TimetableOpen::Cancelled;
    // The request is a copy, so setting its start path leaves the stored request unchanged.
    FileDialogRequest request = kind == DutyPlanFile ? OpenDialog1 : OpenDialog2;
    const QString& current = kind == DutyPlanFile ? OpenDialog1FileName : OpenDialog2FileName;
    if (!current.isEmpty())
        request.StartPath = current;
    const QString chosen = CurrentDialogs().OpenFile(owner_, request);
    if (chosen.isEmpty())
        return TimetableOpen::Cancelled;
    // The timetable name is kept even when the load then fails. A duty-plan name is taken only by
    // LoadPlanFile, and only on success.
    if (kind == TimetableFile)
        OpenDialog2FileName = chosen;
    return LoadPlanFile(chosen, kind) ? TimetableOpen::Read : TimetableOpen::Failed;
}

bool Tfdlosa::UpdateTimetableFile(TimetableUpdate& update)
{
    FileDialogRequest request = OpenDialog2;
    if (!OpenDialog2FileName.isEmpty())
        request.StartPath = OpenDialog2FileName;
    const QString chosen = CurrentDialogs().OpenFile(owner_, request);
    if (chosen.isEmpty())
        return false;
    OpenDialog2FileName = chosen;
    // Loads the chosen file as a timetable into whatever document UpdateTimetable passes in. The
    // lambda holds `chosen` by reference, which stays valid until UpdateTimetable returns.
    const auto read = [&chosen](TDokument& copy) {
        return copy.Load(ToFileSystemName(chosen), TimetableFile, VirtualDesktop());
    };
    return UpdateTimetable(doc_, read, UpdateSettings{}, update);
}

bool Tfdlosa::SavePlanFile(const QString& path)
{
    // The windows store their state first, so the bytes written include it.
    if (BeforeSave)
        BeforeSave();
    {
        // Errors raised by the document's save are collected here and not shown. The user sees
        // only the detailed report below.
        ErrorCodeRecorder quiet;
        ScopedErrorReporter scope(&quiet);
        if (doc_.SavePlanFile(ToFileSystemName(path)))
            return true;
    }
    // The code alone tells the user nothing he can act on: the line under it
    // names the file and the cause the system gave.
    ReportErrorDetail(ErrorCode::WriteFailed, "Plik „" + path.toStdString() + "”: " +
                                                  WriteProblemText(LastFileWriteResult()) +
                                                  "; plik, jeśli był, pozostał bez zmian");
    return false;
}

bool Tfdlosa::SavePlanFileAs()
{
    FileDialogRequest request = SaveDialog1;
    // The dialog starts at the current file's name, which is empty for a plan never saved.
    request.StartPath = SaveDialog1FileName;
    const QString chosen = CurrentDialogs().SaveFile(owner_, request);
    if (chosen.isEmpty() || !SavePlanFile(chosen))
        return false;
    SetCurrentFile(chosen);
    return true;
}

bool Tfdlosa::SetSampleFileName()
{
    // Sets only the open dialog's starting name. No file is read, and the result is always true.
    OpenDialog1FileName = QFile::decodeName(QByteArray::fromStdString(doc_.Ogolne().RunParameters.DataFile("Przyklad.krd")));
    return true;
}
