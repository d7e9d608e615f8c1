#pragma once

#include <string>
#include <string_view>

// Appends `text` to an HTML page as text, never as markup (& < > " escaped).
void AppendHtmlEscaped(std::string& out, std::string_view text);
