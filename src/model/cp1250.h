#pragma once

#include <string>
#include <string_view>

// Windows-1250, the code page of plan files and of every text in the model.
// The model keeps the bytes; these conversions serve the boundaries: the Qt
// layer, the command-line tool and the tests.

char32_t Cp1250ToUnicode(char byte);
// Characters the code page lacks become '?'.
char UnicodeToCp1250(char32_t c);

std::string Cp1250ToUtf8(std::string_view text);
// Malformed UTF-8 and characters the code page lacks become '?'.
std::string Utf8ToCp1250(std::string_view text);

std::wstring Cp1250ToWide(std::string_view text);
std::string WideToCp1250(std::wstring_view text);
