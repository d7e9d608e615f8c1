/*
 * Sets up each test's program folder by copying the sample plan, the timetable, the information
 * text and the whole help tree from the source data. It makes run parameters whose program path
 * points into that folder, so the program looks for its files there. It also saves widget pictures
 * as PNG files under the artifacts folder.
 */
#include "shell_fixture.h"

#include "support/test_paths.h"

#include <QPixmap>
#include <QWidget>

namespace fs = std::filesystem;

ProgramFolder::ProgramFolder(const std::string& name) : Folder(TempFolder(name))
{
    const fs::path data = KORDAT_SOURCE_DATA;
    for (const char* file : {"Przyklad.krd", "Przyklad.lkt", "krd2022.rtf"})
        fs::copy_file(data / file, Folder / file);
    // The help pages are a directory tree, so they need a recursive copy; the single files above
    // use copy_file.
    fs::copy(data / "help", Folder / "help", fs::copy_options::recursive);
}

TParametryUruchomieniowe ProgramFolder::Parameters(const std::vector<std::string>& args) const
{
    RunEnvironment env;
    env.ProgramPath = (Folder / "kordat").string();
    return TParametryUruchomieniowe(args, env);
}

QString ProgramFolder::File(const std::string& name) const { return QString::fromStdString((Folder / name).string()); }

void SaveWindowPicture(QWidget& widget, const std::string& name)
{
    const fs::path folder = ArtifactsFolder() / "windows";
    fs::create_directories(folder);
    widget.grab().save(QString::fromStdString((folder / (name + ".png")).string()));
}
