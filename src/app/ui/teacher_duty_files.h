#pragma once

class QWidget;
class TDokument;

// The teachers' duty plan window's commands for the teachers themselves.

// "Drukuj karty nauczycieli": every teacher's duty sheet, one A4 page each,
// shown in a print preview before it goes to the printer.
void PrintTeacherSheets(QWidget* parent, const TDokument& doc);

// "Kalendarz dyżurów": the teacher's duties as an iCalendar file, asked for
// with the save dialog; with teacher -1, every teacher's into a folder the
// user picks. Duties without a known time are named in a message.
void SaveTeacherCalendars(QWidget* parent, const TDokument& doc, int teacher);
