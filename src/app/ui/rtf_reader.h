#pragma once

#include <QByteArray>

class QTextDocument;

// Reads rich text (RTF) into `document`, replacing its contents: paragraphs
// with their indents, spacing and alignment; bold, italic, underline, struck
// out, sizes, fonts and colours; text in the code page of the file or of its
// fonts (\'xx escapes and \u characters included).
//
// Unknown control words are ignored and unknown or ignorable destinations
// skipped, so any input, damaged or hostile, gives the text that could be
// read and never fails: the work is linear in the input's size, group
// nesting is bounded and every number is clamped.
void ReadRtf(const QByteArray& rtf, QTextDocument& document);
