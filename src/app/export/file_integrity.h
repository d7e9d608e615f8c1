#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// Checks that a workbook the spreadsheet library wrote is whole: the library
// does not notice a write that failed half way (a full disk, the file-size
// limit), and zips the part cut short as if it were whole. (PDFs: PdfIsComplete
// in model/pdf_check.h.)

// What a check of a zip-based workbook found.
struct WorkbookCheck {
    bool Complete = false;
    // The largest member, unpacked: its parts were written to temporary
    // files first, so a file-size limit shows as a member of that size.
    std::uintmax_t LargestMember = 0;
};
// A zip whose members all unpack to their recorded size and checksum, and
// whose XML members end with their root element closed.
WorkbookCheck CheckWorkbook(const std::vector<std::uint8_t>& bytes);
