#pragma once

#include "platform/font.h"

class TMerinZapis;
class TMerinOdczyt;

// The font record of the grid layout records: name length (int32), the face
// name in Windows-1250, size (int32), bold, italic, underline and strike-out
// bytes, colour (int32) and, unless withoutCharset, the charset byte.

// Face names are at most this many bytes; longer names are cut on writing.
constexpr int MaxFaceNameBytes = 31;

void zapisz_font(TMerinZapis& stream, const TFont& font, bool withCharset = true);
// Reads a font record into `font`, in the reader's mode (the layout readers
// read leniently). False when the record ends early (fields not reached keep
// their values) or when its name length is negative or above
// MaxFaceNameBytes: the record is damaged and the font is left as it was.
bool odczytaj_font(TMerinOdczyt& stream, TFont& font, bool withCharset = true);
