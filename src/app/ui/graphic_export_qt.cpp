#include "app/export/graphic_export.h"

#include "app/export/teacher_sheet.h"
#include "grid/cell_edi.h"
#include "grid/ui/grid_pages.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/qt_font.h"
#include "platform/qt/qt_text.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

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

// The printing options of an image export: colours as on screen, 5 mm
// around the table, no grid labels, no ".....".
GridPrintOptions ImageOptions(const std::string& title)
{
    GridPrintOptions options;
    options.Title = title;
    options.MarginLeft = options.MarginRight = options.MarginTop = options.MarginBottom = 5;
    options.ColourMode = ColourModes::AsOnScreen;
    options.Extras = ExportExtras(PrintFit::None);
    return options;
}

// Texts are measured on an image at the screen resolution the grid's
// widths are in.
void WidenColumns(TCellEdi& grid)
{
    QImage scratch(8, 8, QImage::Format_RGB32);
    scratch.setDotsPerMeterX(static_cast<int>(96 / 0.0254));
    scratch.setDotsPerMeterY(static_cast<int>(96 / 0.0254));
    QPainter painter(&scratch);
    QtCanvas canvas(painter);
    WidenExportColumns(grid, canvas);
}

constexpr int PdfDpi = 600;

// A4 pages drawn straight onto a PDF writer: Qt's painting alone, no
// printing system.
std::optional<std::vector<std::uint8_t>> PdfBytes(TCellEdi& grid, const std::string& title,
                                                  const ExportPageOptions& options, std::string& problem)
{
    const ExportPagePlan plan = PlanExportPages(grid, options, ColourModes::AsOnScreen, PdfDpi);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = plan.Pages > 0;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PdfDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                         plan.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        // Readers show the document title; the table's title names it.
        writer.setTitle(ToQString(title));
        writer.setCreator(QStringLiteral("Kordat"));
        QPainter painter;
        if (drawn && painter.begin(&writer)) {
            QtCanvas canvas(painter);
            for (int page = 0; page < plan.Pages && drawn; ++page) {
                if (page > 0)
                    writer.newPage();
                int bottom = 0;
                drawn = grid.DrukujStrone(canvas, page, bottom, title, false, true);
            }
            drawn = painter.end() && drawn;
        } else {
            drawn = false;
        }
    }
    if (!drawn || pdf.isEmpty()) {
        problem = "nie udało się narysować stron PDF";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(pdf.begin(), pdf.end());
}

std::optional<std::vector<std::uint8_t>> PngBytes(TCellEdi& grid, const std::string& title, std::string& problem)
{
    const QImage image = RenderGridImage(grid, ImageOptions(title));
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
                                                      const ExportPageOptions& pages, std::string& problem)
{
    if (!EnsureGuiApplication(problem))
        return std::nullopt;
    WidenColumns(grid);
    if (format == ExportFormat::Pdf)
        return PdfBytes(grid, title, pages, problem);
    if (format == ExportFormat::Png)
        return PngBytes(grid, title, problem);
    problem = "to nie jest format graficzny";
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> TeacherSheetsPdf(const std::vector<TeacherSheet>& sheets,
                                                          const SheetHeading& heading, std::string& problem)
{
    if (!EnsureGuiApplication(problem))
        return std::nullopt;
    constexpr int SheetDpi = 300;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    bool drawn = false;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(SheetDpi);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QStringLiteral("Karty dyżurów nauczycieli"));
        writer.setCreator(QStringLiteral("Kordat"));
        const PrinterInfo page = A4Page(false, SheetDpi);
        QPainter painter;
        if (painter.begin(&writer)) {
            QtCanvas canvas(painter);
            for (std::size_t i = 0; i < sheets.size(); ++i) {
                if (i > 0)
                    writer.newPage();
                DrawTeacherSheet(canvas, page, sheets[i], heading);
            }
            drawn = painter.end();
        }
    }
    if (!drawn || pdf.isEmpty()) {
        problem = "nie udało się narysować stron PDF";
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(pdf.begin(), pdf.end());
}
