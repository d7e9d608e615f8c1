#pragma once

#include "platform/printer_info.h"

#include <memory>

class QPrinter;

// The printer's resolution and printable page area in its own pixels, as
// page layout needs them.
PrinterInfo DescribePrinter(const QPrinter& printer);

// The printer tables print on: the system's default printer, or a PDF
// printer (high resolution, A4) when the system has none.
std::unique_ptr<QPrinter> MakeDefaultPrinter();
