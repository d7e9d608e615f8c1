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
//
// Qt's layout of the result is not linear, so what reaches the document is
// bounded too: the total text, the paragraphs, the text and tabs of one
// paragraph, font sizes, indents and spacing, and the document's estimated
// area. Past a limit the text ends with RtfCutNote as a paragraph of its own
// and the function returns false; true when everything was read.
bool ReadRtf(const QByteArray& rtf, QTextDocument& document);

// The note under a text cut short (Polish).
extern const char* const RtfCutNote;
