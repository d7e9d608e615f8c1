#pragma once

#include <string>

class TDokument;
struct BrokenDuty;
struct RepairResult;
struct TimetableUpdate;

// The texts of "Aktualizuj plan lekcji" (UTF-8), shared by kordat-cli and the
// desktop program's report window.

// Why a duty no longer holds: the evaluation's own reason ("Nie ma w szkole
// przed i po przerwie"), or that the teacher or the break is gone.
std::string BrokenReasonText(const BrokenDuty& duty);

// One line of a broken duty: "poniedziałek, godz. 3 „…”, rejon 0 „Parter”:
// Anna Kowalska — Nie ma w szkole przed i po przerwie".
std::string BrokenDutyLine(const TDokument& updated, const TimetableUpdate& update, const BrokenDuty& duty);

// The whole report, lines ending in '\n': the counts, new and gone teachers
// and rooms, rename proposals, rooms dropped from areas, and every duty that
// no longer holds with its reason.
std::string UpdateReportText(const TDokument& updated, const TimetableUpdate& update);

// "Naprawa: zachowano …, przeniesiono …, dodano …, puste pozostały …".
std::string RepairSummaryText(const RepairResult& repair);
