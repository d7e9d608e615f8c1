#pragma once

#include <QString>

#include <string>
#include <string_view>

// The model's Windows-1250 bytes to a QString and back; characters the code
// page lacks become '?'.
QString ToQString(std::string_view cp1250);
std::string FromQString(const QString& text);

// Windows line ends (CR LF, or a lone CR) as the single LF that Qt's text
// layout breaks lines at.
QString WithUnixLineBreaks(QString text);
