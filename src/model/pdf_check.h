#pragma once

#include <cstdint>
#include <vector>

// Whether a PDF another program wrote is whole. Qt's PDF writer does not
// notice its writes failing (a full disk, the file-size limit), and its file
// then ends early or misses pieces: a whole one has its cross-reference
// table, and every object the table lists starts where the table says.
bool PdfIsComplete(const std::vector<std::uint8_t>& bytes);
