/*
 * Gives builds without Qt the graphic export interface. GraphicExportAvailable reports false, and
 * both exporters return none with a Polish reason in `problem`.
 */
#include "app/export/graphic_export.h"

// The build without Qt: PDF and PNG are not available.

bool GraphicExportAvailable() { return false; }

std::optional<std::vector<std::uint8_t>> TableGraphic(TCellEdi&, const std::string&, ExportFormat, const ExportPageOptions&,
                                                      std::string& problem)
{
    // Callers pass this text on as the reason no file was made.
    problem = "ta wersja kordat-cli jest zbudowana bez Qt";
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> TeacherSheetsPdf(const std::vector<TeacherSheet>&, const SheetHeading&,
                                                          std::string& problem)
{
    problem = "ta wersja kordat-cli jest zbudowana bez Qt";
    return std::nullopt;
}
