#pragma once

#include "model/run_params.h"

#include <QString>

#include <filesystem>
#include <string>

// A program folder of its own for one test: the sample plan, the information
// text and the help pages copied beside a pretend executable, so the program
// finds them as it does when run from the build.
struct ProgramFolder {
    explicit ProgramFolder(const std::string& name);

    std::filesystem::path Folder;
    // The run parameters of the program started in this folder with `args`.
    TParametryUruchomieniowe Parameters(const std::vector<std::string>& args = {}) const;
    QString File(const std::string& name) const;
};

// Saves a PNG of `widget` as build/artifacts/windows/<name>.png.
class QWidget;
void SaveWindowPicture(QWidget& widget, const std::string& name);
