#pragma once

#include <string>

// The system clipboard, as far as tables use it: plain Unicode text.
//
// Text crosses this interface as std::wstring, one wchar_t per Unicode code
// point (UTF-32 on Linux); callers convert to and from Windows-1250 with
// Cp1250ToWide and WideToCp1250 (model/cp1250.h).
class Clipboard {
public:
    virtual ~Clipboard() = default;

    // True when the clipboard offers text.
    virtual bool HasText() const = 0;
    // The clipboard's text; empty when it holds none.
    virtual std::wstring Text() const = 0;
    // Replaces the clipboard's contents with the text.
    virtual void SetText(const std::wstring& text) = 0;
};
