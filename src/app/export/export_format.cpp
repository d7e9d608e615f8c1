/*
 * Maps export formats to and from their lowercase names by position in ExportFormatNames, so the
 * enum's order and the array's order must match.
 */
#include "app/export/export_format.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

const char* ExportFormatName(ExportFormat format) { return ExportFormatNames[static_cast<int>(format)]; }

std::optional<ExportFormat> ExportFormatNamed(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "htm")
        return ExportFormat::Html;
    for (int i = 0; i < static_cast<int>(std::size(ExportFormatNames)); ++i)
        if (lower == ExportFormatNames[i])
            return static_cast<ExportFormat>(i);
    return std::nullopt;
}

std::optional<ExportFormat> ExportFormatOfPath(const std::string& path)
{
    // extension() keeps the dot, so a size below 2 means there is no extension. "plan.PDF" gives
    // "PDF", which the case-blind lookup reads as Pdf.
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension.size() < 2)
        return std::nullopt;
    return ExportFormatNamed(std::string_view(extension).substr(1));
}
