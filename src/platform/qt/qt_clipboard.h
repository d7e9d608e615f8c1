#pragma once

#include "platform/clipboard.h"

// The system clipboard through QClipboard, as Unicode text.
class QtClipboard final : public Clipboard {
public:
    bool HasText() const override;
    std::wstring Text() const override;
    void SetText(const std::wstring& text) override;
};
