/*
 * Prints the command line's two text summaries of a loaded plan: a general description and a
 * per-teacher duty load table. PrintPlanSummary writes the file kind and version, the week and the
 * counts of the school's lists. For a duty plan only, it adds the cell counts and the numbered
 * area and moment tables from the helpers above it. PrintTeacherLoads takes the loads from
 * ComputeTeacherLoad and prints one row per teacher plus a totals row. Each table is first built
 * as rows of strings, so the column widths can be measured with Utf8Width before any line is
 * written.
 */
#include "app/cli/plan_summary.h"

#include "app/cli/cli_text.h"
#include "app/cli/index_range.h"
#include "app/dokument.h"
#include "duty/duty_queries.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"
#include "model/text.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace {

// The singular, few and many forms given to Counted.
constexpr PolishNoun DayNoun{"dzień", "dni", "dni"};
constexpr PolishNoun HourNoun{"godzina lekcyjna", "godziny lekcyjne", "godzin lekcyjnych"};
constexpr PolishNoun CellNoun{"komórka", "komórki", "komórek"};

// Each duty table cell falls into exactly one of these three counts.
struct CellCounts {
    int Filled = 0;
    int Empty = 0;
    int Banned = 0;
};

// Rows are walked by index m and each row's own length gives its columns, so rows of different
// lengths are counted correctly. Get takes the column first and the row second.
CellCounts CountCells(const TDokument& doc)
{
    CellCounts counts;
    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    const int teachers = doc.Szkola.TeacherCount();
    for (int m = 0; m < table.TableRows(); ++m) {
        const int columns = static_cast<int>(table.Row(m).Size());
        for (int a = 0; a < columns; ++a) {
            // A ban is tested before a teacher value; any value that is neither counts as empty.
            const int v = table.Get(a, m);
            if (v == EntryBan)
                ++counts.Banned;
            else if (IsTeacherValue(v, teachers))
                ++counts.Filled;
            else
                ++counts.Empty;
        }
    }
    return counts;
}

void PrintAreas(const TDokument& doc, std::ostream& out)
{
    const TDyzurowanie& duty = doc.Dyzurowanie;
    out << "\nRejony (" << duty.AreaCount() << "):\n";
    // With no areas only "(brak)" is printed, since the loop below then has no iterations.
    if (duty.AreaCount() == 0)
        out << "  (brak)\n";
    // The width is the digit count of the largest index: 12 areas give a largest index of 11, so
    // the width is 2. The max(0, …) keeps zero areas from measuring "-1".
    const std::size_t numberWidth = std::to_string(std::max(0, duty.AreaCount() - 1)).size();
    for (int a = 0; a < duty.AreaCount(); ++a) {
        const TRejon& area = duty.Rejony[static_cast<std::size_t>(a)];
        out << "  " << PadLeft(std::to_string(a), numberWidth) << "  " << Cp1250ToUtf8(area.Name) << " ("
            << Counted(static_cast<long long>(area.Rooms.Size()), RoomNoun) << ")\n";
    }
}

void PrintMoments(const TDokument& doc, std::ostream& out)
{
    const TDyzurowanie& duty = doc.Dyzurowanie;
    const TDni& week = doc.Szkola.Dni;
    int longMoments = 0;
    for (const TMoment& m : duty.Momenty)
        longMoments += m.IsLong() ? 1 : 0;
    out << "\nMomenty (" << duty.MomentCount() << ", długie przerwy: " << longMoments << "):\n";
    // Returns before the table is built, so an empty list gets no header row.
    if (duty.MomentCount() == 0) {
        out << "  (brak)\n";
        return;
    }

    struct Row {
        std::string Number, Day, Hour, Name, Minutes, Long;
    };
    // The header is the first row, so the column widths also cover the headings.
    std::vector<Row> rows{{"nr", "dzień", "godz.", "nazwa", "minuty", "długa"}};
    for (int m = 0; m < duty.MomentCount(); ++m) {
        const TMoment& moment = duty.Momenty[static_cast<std::size_t>(m)];
        Row row{std::to_string(m), "", "", Cp1250ToUtf8(moment.Name), std::to_string(moment.Minutes),
                moment.IsLong() ? "tak" : ""};
        // The moment index is used as a slot of the week; moments past the week's slot count get
        // an empty day and hour.
        if (m < week.SlotCount()) {
            row.Day = WeekDayName(week.DayHourOf(m).first);
            row.Hour = HourText(week, m);
        }
        rows.push_back(std::move(row));
    }
    // Each column's width is its widest cell as measured by Utf8Width over the UTF-8 text.
    std::size_t w[6] = {};
    for (const Row& r : rows) {
        const std::string* cells[] = {&r.Number, &r.Day, &r.Hour, &r.Name, &r.Minutes, &r.Long};
        for (std::size_t i = 0; i < 6; ++i)
            w[i] = std::max(w[i], Utf8Width(*cells[i]));
    }
    for (const Row& r : rows) {
        std::string line = "  " + PadLeft(r.Number, w[0]) + "  " + PadRight(r.Day, w[1]) + "  " +
                           PadRight(r.Hour, w[2]) + "  " + PadRight(r.Name, w[3]) + "  " +
                           PadLeft(r.Minutes, w[4]) + "  " + r.Long;
        // Drops the trailing padding that the last column, often empty, would otherwise leave
        // behind.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

} // namespace

void PrintPlanSummary(const TDokument& doc, int kind, const std::string& file, std::ostream& out)
{
    const TSzkola& school = doc.Szkola;
    const TDni& week = school.Dni;
    out << "Plik: " << file << '\n';
    // Any kind other than TimetableFile is described as a duty plan file.
    out << "Rodzaj: " << (kind == TimetableFile ? "plik planu lekcji" : "plik planu dyżurów") << ", wersja "
        << int(doc.Ogolne().FileVersion) << '\n';
    out << "Tydzień od " << DateText(week.StartDate) << ": " << Counted(week.DayCount(), DayNoun) << ", "
        << Counted(week.SlotCount(), HourNoun) << '\n';
    for (int d = 0; d < week.DayCount(); ++d) {
        // Days with no hours are left out of the per-day list.
        if (week.HourCount(d) == 0)
            continue;
        out << "  " << WeekDayName(d) << ": " << Counted(week.HourCount(d), HourNoun) << '\n';
    }
    out << "Nauczyciele: " << school.TeacherCount() << '\n';
    out << "Oddziały: " << school.ClassCount() << '\n';
    out << "Sale: " << school.RoomCount() << '\n';
    out << "Przedmioty: " << school.SubjectCount() << '\n';
    // A timetable file stops after the list counts, since only a duty plan has cells, areas and
    // moments.
    if (kind == TimetableFile)
        return;

    const CellCounts cells = CountCells(doc);
    out << "Plan dyżurów: " << Counted(cells.Filled + cells.Empty + cells.Banned, CellNoun) << ", obsadzone "
        << cells.Filled << ", puste " << cells.Empty << ", z zakazem wpisu " << cells.Banned << '\n';
    PrintAreas(doc, out);
    PrintMoments(doc, out);
}

void PrintTeacherLoads(const TDokument& doc, const std::string& file, std::ostream& out)
{
    const TSzkola& school = doc.Szkola;
    TeacherLoad load;
    ComputeTeacherLoad(school, doc.Dyzurowanie, load);
    out << "Obciążenie nauczycieli dyżurami: " << file << ", tydzień od " << DateText(school.Dni.StartDate) << "\n\n";

    struct Row {
        std::string Name, Duties, Minutes, Bans, Mark;
    };
    // Over the limit gives "ponad limit"; equal to the limit gives "osiągnięty", but only when the
    // limit is above zero. Example with a limit of 5: 5 duties give "limit dyżurów osiągnięty" and
    // 6 give "ponad limit dyżurów"; 0 duties against a limit of 0 give no mark.
    const auto mark = [](int value, int limit, const char* what) -> std::string {
        if (value > limit)
            return std::string("ponad limit ") + what;
        if (value == limit && value > 0)
            return std::string("limit ") + what + " osiągnięty";
        return {};
    };
    std::vector<Row> rows{{"Nauczyciel", "dyżury/limit", "minuty/limit", "zakazy dyżurów (momenty)", ""}};
    // The totals are kept as long long and printed as the last row.
    long long duties = 0, dutyLimits = 0, minutes = 0, minuteLimits = 0, bans = 0;
    for (int t = 0; t < school.TeacherCount(); ++t) {
        const std::size_t i = static_cast<std::size_t>(t);
        const TNaucz& teacher = school.Nauczle[i];
        const int banCount = BanCount(teacher);
        std::string note = mark(load.DutyCount[i], teacher.DutyCountLimit, "dyżurów");
        const std::string minutesNote = mark(load.DutyMinutes[i], teacher.DutyMinutesLimit, "minut");
        // The two notes are joined with a comma, and the row's mark gets the "! " prefix only when
        // at least one note exists.
        if (!minutesNote.empty())
            note += (note.empty() ? "" : ", ") + minutesNote;
        rows.push_back({Cp1250ToUtf8(TeacherLabel(teacher)),
                        std::to_string(load.DutyCount[i]) + "/" + std::to_string(teacher.DutyCountLimit),
                        std::to_string(load.DutyMinutes[i]) + "/" + std::to_string(teacher.DutyMinutesLimit),
                        std::to_string(banCount), note.empty() ? "" : "! " + note});
        duties += load.DutyCount[i];
        dutyLimits += teacher.DutyCountLimit;
        minutes += load.DutyMinutes[i];
        minuteLimits += teacher.DutyMinutesLimit;
        bans += banCount;
    }
    rows.push_back({"Razem", std::to_string(duties) + "/" + std::to_string(dutyLimits),
                    std::to_string(minutes) + "/" + std::to_string(minuteLimits), std::to_string(bans), ""});

    // The mark column is last and is not padded, so its width is not measured.
    std::size_t w[4] = {};
    for (const Row& r : rows) {
        w[0] = std::max(w[0], Utf8Width(r.Name));
        w[1] = std::max(w[1], Utf8Width(r.Duties));
        w[2] = std::max(w[2], Utf8Width(r.Minutes));
        w[3] = std::max(w[3], Utf8Width(r.Bans));
    }
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Row& r = rows[k];
        // The dashed rule goes just before the totals row. Its length is the four measured widths
        // plus 6 for the three two-space gaps between them.
        if (k + 1 == rows.size())
            out << std::string(w[0] + w[1] + w[2] + w[3] + 6, '-') << '\n';
        std::string line = PadRight(r.Name, w[0]) + "  " + PadLeft(r.Duties, w[1]) + "  " + PadLeft(r.Minutes, w[2]) +
                           "  " + PadLeft(r.Bans, w[3]) + "  " + r.Mark;
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}
