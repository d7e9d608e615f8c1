#include "app/ui/plan_files.h"

#include "app/dokument.h"
#include "app/timetable_update.h"
#include "app/ui/window_hub.h"
#include "model/plan_kind.h"

#include <QFile>

namespace {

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

std::string Tfdlosa::ToFileSystemName(const QString& fileName) { return QFile::encodeName(fileName).toStdString(); }

void Tfdlosa::SetCurrentFile(const QString& fileName)
{
    SaveDialog1FileName = fileName;
    if (OnStatusText)
        OnStatusText(fileName);
}

bool Tfdlosa::LoadPlanFile(const QString& fileName, int kind)
{
    if (!doc_.Load(ToFileSystemName(fileName), kind, VirtualDesktop()))
        return false;
    if (kind == DutyPlanFile) {
        OpenDialog1FileName = fileName;
        SetCurrentFile(fileName);
        if (AfterLoad)
            AfterLoad();
    }
    return true;
}

bool Tfdlosa::OpenPlanFile(int kind)
{
    if (kind != DutyPlanFile && kind != TimetableFile)
        return true;
    FileDialogRequest request = kind == DutyPlanFile ? OpenDialog1 : OpenDialog2;
    const QString& current = kind == DutyPlanFile ? OpenDialog1FileName : OpenDialog2FileName;
    if (!current.isEmpty())
        request.StartPath = current;
    const QString chosen = CurrentDialogs().OpenFile(owner_, request);
    if (chosen.isEmpty())
        return true;
    if (kind == TimetableFile)
        OpenDialog2FileName = chosen;
    return LoadPlanFile(chosen, kind);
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
    const auto read = [&chosen](TDokument& copy) {
        return copy.Load(ToFileSystemName(chosen), TimetableFile, VirtualDesktop());
    };
    return UpdateTimetable(doc_, read, UpdateSettings{}, update);
}

bool Tfdlosa::SavePlanFile(const QString& path)
{
    if (BeforeSave)
        BeforeSave();
    return doc_.SavePlanFile(ToFileSystemName(path));
}

bool Tfdlosa::SavePlanFileAs()
{
    FileDialogRequest request = SaveDialog1;
    request.StartPath = SaveDialog1FileName;
    const QString chosen = CurrentDialogs().SaveFile(owner_, request);
    if (chosen.isEmpty() || !SavePlanFile(chosen))
        return false;
    SetCurrentFile(chosen);
    return true;
}

bool Tfdlosa::SetSampleFileName()
{
    OpenDialog1FileName = QFile::decodeName(QByteArray::fromStdString(doc_.Ogolne().RunParameters.DataFile("Przyklad.krd")));
    return true;
}
