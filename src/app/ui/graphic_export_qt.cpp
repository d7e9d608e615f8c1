#include "app/export/graphic_export.h"

#include "app/export/scratch_file.h"
#include "grid/cell_edi.h"
#include "grid/ui/grid_printing.h"
#include "model/pdf_check.h"
#include "platform/qt/qt_font.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Painting needs an application object. Inside the desktop program or a Qt
// test there is one; kordat-cli makes its own on first use, on the offscreen
// platform (no display needed), and keeps it for the run.
bool EnsureGuiApplication(std::string& problem)
{
    if (QCoreApplication::instance()) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return true;
        problem = "brak modułu graficznego Qt";
        return false;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt wants a private runtime folder; a terminal session may have none,
    // and Qt would warn about it on every export.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        std::error_code ec;
        const std::filesystem::path runtime =
            std::filesystem::temp_directory_path(ec) / ("kordat-runtime-" + std::to_string(::getuid()));
        std::filesystem::create_directories(runtime, ec);
        // A name anyone could have taken first: only our own real folder will do.
        struct stat st {};
        if (::lstat(runtime.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
            std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, ec);
        else
            ec = std::make_error_code(std::errc::permission_denied);
        if (!ec)
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
    }
    static int argc = 1;
    static char name[] = "kordat-cli";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives for the run
    InstallFontSubstitutions();
    return true;
}

// The printing options of an export: colours as on screen, 10 mm margins
// on paper, 5 mm around an image.
GridPrintOptions ExportOptions(const std::string& title, int margin)
{
    GridPrintOptions options;
    options.Title = title;
    options.MarginLeft = options.MarginRight = options.MarginTop = options.MarginBottom = margin;
    options.ColourMode = ColourModes::AsOnScreen;
    return options;
}

std::optional<std::vector<std::uint8_t>> PdfBytes(TCellEdi& grid, const std::string& title, std::string& problem)
{
    const ScratchFile scratch(".pdf");
    if (!scratch.Valid()) {
        problem = scratch.Problem();
        return std::nullopt;
    }
    std::string cause;
    if (!PrintGridToPdf(grid, scratch.Path().string(), ExportOptions(title, 10), cause)) {
        problem = cause.empty() ? "nie udało się narysować stron PDF" : cause;
        return std::nullopt;
    }
    auto bytes = scratch.Bytes(problem);
    // Qt's PDF writer does not see its writes fail: a file cut short by a
    // full disk or the file-size limit would pass for a whole one.
    if (bytes && !PdfIsComplete(*bytes)) {
        problem = "PDF wyszedł niepełny: " + scratch.CutCause(bytes->size());
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<std::uint8_t>> PngBytes(TCellEdi& grid, const std::string& title, std::string& problem)
{
    const QImage image = RenderGridImage(grid, ExportOptions(title, 5));
    if (image.isNull()) {
        problem = "tabela jest za duża na jeden obraz PNG (najwyżej " + std::to_string(MaxImageSide) +
                  " pikseli w każdą stronę)";
        return std::nullopt;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        problem = "nie udało się zapisać obrazu PNG";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(png.begin(), png.end());
}

} // namespace

bool GraphicExportAvailable() { return true; }

std::optional<std::vector<std::uint8_t>> TableGraphic(TCellEdi& grid, const std::string& title, ExportFormat format,
                                                      std::string& problem)
{
    if (!EnsureGuiApplication(problem))
        return std::nullopt;
    if (format == ExportFormat::Pdf)
        return PdfBytes(grid, title, problem);
    if (format == ExportFormat::Png)
        return PngBytes(grid, title, problem);
    problem = "to nie jest format graficzny";
    return std::nullopt;
}
