/*
 * Builds the Polish UTF-8 texts of a timetable update report and of a plan repair summary. Model
 * strings are Windows-1250 and are converted on the way out. Each index is named from the old or
 * the new school, depending on which side it belongs to. UpdateReportText walks the report's
 * sections in a fixed order, adding each only when it has content. It works out new and gone rooms
 * itself from the room match. RepairSummaryText picks one of three outcomes.
 */
#include "app/timetable_update_text.h"

#include "app/plan_texts.h"
#include "app/timetable_update.h"
#include "duty/candidate.h"
#include "duty/plan_repair.h"
#include "model/cp1250.h"
#include "model/text.h"

namespace {

// The singular and two plural forms handed to Counted with a number.
constexpr PolishNoun DutyNoun{"dyżur", "dyżury", "dyżurów"};
constexpr PolishNoun CellNoun{"komórka", "komórki", "komórek"};

std::string TeacherName(const TSzkola& school, int teacher)
{
    // An out-of-range index gives "?" instead of failing, so the report line is still written.
    if (teacher < 0 || teacher >= school.TeacherCount())
        return "?";
    return Cp1250ToUtf8(TeacherLabel(school.Nauczle[static_cast<std::size_t>(teacher)]));
}

std::string RoomName(const TSzkola& school, int room)
{
    if (room < 0 || room >= school.RoomCount())
        return "???";
    return "„" + Cp1250ToUtf8(school.Sale[static_cast<std::size_t>(room)].Name) + "”";
}

std::string Trimmed(std::string text)
{
    // Only leading spaces go. A text of spaces alone becomes empty, and BrokenReasonText then
    // replaces it with its default.
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// "a, b, c" of the named items.
template <class Items, class Name>
std::string Listed(const Items& items, Name name)
{
    std::string text;
    // A separator goes before every item but the first; no items give an empty string.
    for (const auto& item : items)
        text += (text.empty() ? "" : ", ") + name(item);
    return text;
}

} // namespace

std::string BrokenReasonText(const BrokenDuty& duty)
{
    // A missing teacher or moment has a fixed sentence. Only Judged duties fall through to the
    // evaluation's reason.
    switch (duty.Cause) {
    case BrokenCause::TeacherGone:
        return "nauczyciela nie ma w nowym planie lekcji";
    case BrokenCause::MomentGone:
        return "tej przerwy nie ma w nowym tygodniu";
    case BrokenCause::Judged:
        break;
    }
    std::string text = Trimmed(Cp1250ToUtf8(ReasonText(duty.Reason)));
    if (text.empty())
        text = "nie jest pełnym kandydatem";
    // A weak candidate keeps its reason with a note appended.
    return duty.Weak ? text + " (słaby kandydat)" : text;
}

std::string BrokenDutyLine(const TDokument& updated, const TimetableUpdate& update, const BrokenDuty& duty)
{
    // A negative Moment means the break is not in the new week. The moment and area are then named
    // from the old document, by OldMoment.
    const bool gone = duty.Moment < 0;
    const TDokument& where = gone ? update.Old : updated;
    const std::string moment = MomentText(where, gone ? duty.OldMoment : duty.Moment);
    // A teacher still matched (Teacher >= 0) is named from the new school. Otherwise OldTeacher is
    // looked up in the old school.
    const std::string teacher
        = duty.Teacher >= 0 ? TeacherName(updated.Szkola, duty.Teacher) : TeacherName(update.Old.Szkola, duty.OldTeacher);
    return moment + ", rejon " + AreaText(where, duty.Area) + ": " + teacher + " — " + BrokenReasonText(duty);
}

std::string UpdateReportText(const TDokument& updated, const TimetableUpdate& update)
{
    const UpdateReport& r = update.Report;
    const TSzkola& oldSchool = update.Old.Szkola;
    const TSzkola& newSchool = updated.Szkola;
    std::string text = "Stary plan: " + Counted(r.OldDuties, DutyNoun) + "; w nowym planie zostało "
        + std::to_string(r.KeptDuties) + ", nie obowiązuje " + std::to_string(r.Broken.size()) + ".\n";

    if (!r.NewTeachers.empty()) {
        text += "Nowi nauczyciele (bez limitów dyżurów): "
            + Listed(r.NewTeachers, [&](int t) { return TeacherName(newSchool, t); }) + ".\n";
    }
    if (!r.GoneTeachers.empty()) {
        text += "Nauczyciele, których nie ma w nowym planie lekcji: "
            + Listed(r.GoneTeachers, [&](int t) { return TeacherName(oldSchool, t); }) + ".\n";
    }
    // Shared by rejected proposals and accepted renames, which differ only in their lead-in.
    const auto renameLine = [&](const RenameProposal& p) {
        return TeacherName(oldSchool, p.OldTeacher) + " → " + TeacherName(newSchool, p.NewTeacher) + " (te same klasy w "
            + std::to_string(p.SameSlots) + " z " + std::to_string(p.LessonSlots) + " godzin lekcji)";
    };
    for (const RenameProposal& p : r.Proposals)
        text += "Może to zmiana nazwiska, nieprzyjęta: " + renameLine(p) + ".\n";
    for (const RenameProposal& p : r.Renamed)
        text += "Przyjęta zmiana nazwiska: " + renameLine(p) + ".\n";

    std::vector<int> goneRooms;
    // Match.Room is indexed by old room. A negative entry means no new room matches, so that old
    // room is gone.
    for (std::size_t o = 0; o < r.Match.Room.size(); ++o) {
        if (r.Match.Room[o] < 0)
            goneRooms.push_back(static_cast<int>(o));
    }
    // New rooms are flagged when some old room maps to them, and the unflagged ones are new.
    // Example: Match.Room = {1, -1} with three new rooms gives old room 1 gone and new rooms 0 and
    // 2 new.
    std::vector<char> matched(static_cast<std::size_t>(newSchool.RoomCount()), 0);
    for (int n : r.Match.Room) {
        if (n >= 0)
            matched[static_cast<std::size_t>(n)] = 1;
    }
    std::vector<int> newRooms;
    for (int n = 0; n < newSchool.RoomCount(); ++n) {
        if (!matched[static_cast<std::size_t>(n)])
            newRooms.push_back(n);
    }
    if (!newRooms.empty())
        text += "Nowe sale: " + Listed(newRooms, [&](int s) { return RoomName(newSchool, s); }) + ".\n";
    if (!goneRooms.empty()) {
        text += "Sale, których nie ma w nowym planie lekcji: "
            + Listed(goneRooms, [&](int s) { return RoomName(oldSchool, s); }) + ".\n";
    }
    if (!r.DroppedRooms.empty()) {
        text += "Sale usunięte z rejonów:\n";
        for (const DroppedRoom& d : r.DroppedRooms)
            text += "  rejon " + AreaText(updated, d.Area) + ": sala " + RoomName(oldSchool, d.OldRoom) + "\n";
    }
    // An empty broken list still gets a line, so the report always ends with the duties' state.
    if (r.Broken.empty()) {
        text += "Wszystkie dyżury nadal obowiązują.\n";
    } else {
        text += "Dyżury, które już nie obowiązują (" + std::to_string(r.Broken.size()) + "):\n";
        for (const BrokenDuty& b : r.Broken)
            text += "  " + BrokenDutyLine(updated, update, b) + "\n";
    }
    return text;
}

std::string RepairSummaryText(const RepairResult& repair)
{
    const RepairSummary& s = repair.Summary;
    // The checks run in order: data not fitting the week first, then giving up, and only otherwise
    // the counts.
    if (repair.Status == OptimiserStatus::DataDoesNotFit)
        return "Naprawa niemożliwa: dane dyżurów nie pasują do tygodnia.\n";
    if (repair.GaveUp) {
        return "Naprawa przerwana: w limicie czasu nie znaleziono planu lepszego od obecnego; plan pozostał bez "
               "zmian.\n";
    }
    std::string text = "Naprawa: zachowano " + Counted(s.Kept, DutyNoun) + ", przeniesiono na innych nauczycieli "
        + std::to_string(s.Moved) + " obowiązujących, nieobowiązujących dano innym " + std::to_string(s.Replaced)
        + ", usunięto " + std::to_string(s.Removed) + ", dodano " + std::to_string(s.Added) + "; puste pozostały "
        + Counted(s.Empty, CellNoun) + ".\n";
    // The suffix tells whether the optimiser proved this plan optimal or only stopped at its time
    // limit.
    text += "Dyżurów przed naprawą: " + std::to_string(s.CellsBefore) + ", po naprawie: " + std::to_string(s.CellsAfter)
        + (repair.Optimiser.Optimal() ? " (optimum udowodnione)" : " (najlepszy plan znaleziony w limicie czasu)")
        + ".\n";
    return text;
}
