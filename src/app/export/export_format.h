#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file formats a table is exported to.
enum class ExportFormat { Txt, Html, Pdf, Png, Xlsx };

inline constexpr const char* ExportFormatNames[] = {"txt", "html", "pdf", "png", "xlsx"};

const char* ExportFormatName(ExportFormat format);
// "txt" ... "xlsx" (any case); "htm" is HTML too. None for anything else.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);
// The format a file name's extension names; none without a known one.
std::optional<ExportFormat> ExportFormatOfPath(const std::string& path);
