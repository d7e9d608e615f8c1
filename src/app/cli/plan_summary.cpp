#include "app/cli/plan_summary.h"

#include "app/dokument.h"
#include "duty/duty_queries.h"
#include "model/cp1250.h"
#include "model/dates.h"
#include "model/plan_kind.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <ostream>

namespace {

std::string DateText(double oleDate)
{
    int y = 0, m = 0, d = 0;
    DecodeDate(oleDate, y, m, d);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
    return buffer;
}

// "1 godzina", "3 godziny", "5 godzin", "22 godziny", "12 godzin".
std::string Counted(int n, const char* one, const char* few, const char* many)
{
    const int tens = n % 100;
    const char* word = n == 1 ? one : (n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14)) ? few : many;
    return std::to_string(n) + " " + word;
}

struct CellCounts {
    int Filled = 0;
    int Empty = 0;
    int Banned = 0;
};

CellCounts CountCells(const TDokument& doc)
{
    CellCounts counts;
    const TDyzury& table = doc.Dyzurowanie.Dyzury;
    const int teachers = doc.Szkola.TeacherCount();
    for (int m = 0; m < table.TableRows(); ++m) {
        const int columns = static_cast<int>(table.Row(m).Size());
        for (int a = 0; a < columns; ++a) {
            const int v = table.Get(a, m);
            if (v == EntryBan)
                ++counts.Banned;
            else if (v < teachers)
                ++counts.Filled;
            else
                ++counts.Empty;
        }
    }
    return counts;
}

} // namespace

void PrintPlanSummary(const TDokument& doc, int kind, const std::string& file, std::ostream& out)
{
    const TSzkola& school = doc.Szkola;
    const TDni& week = school.Dni;
    out << "Plik: " << file << '\n';
    out << "Rodzaj: " << (kind == TimetableFile ? "plan lekcji (1)" : "plan dyżurów (5)") << ", wersja "
        << int(doc.Ogolne().FileVersion) << '\n';
    out << "Tydzień od " << DateText(week.StartDate) << ": " << Counted(week.DayCount(), "dzień", "dni", "dni") << ", "
        << Counted(week.SlotCount(), "godzina lekcyjna", "godziny lekcyjne", "godzin lekcyjnych") << '\n';
    for (int d = 0; d < week.DayCount(); ++d) {
        if (week.HourCount(d) == 0)
            continue;
        out << "  " << Cp1250ToUtf8(DayName(d)) << ": " << week.HourCount(d) << " godz.\n";
    }
    out << "Nauczyciele: " << school.TeacherCount() << '\n';
    out << "Oddziały: " << school.ClassCount() << '\n';
    out << "Sale: " << school.RoomCount() << '\n';
    out << "Przedmioty: " << school.SubjectCount() << '\n';
    if (kind == TimetableFile)
        return;

    const TDyzurowanie& duty = doc.Dyzurowanie;
    int longMoments = 0;
    for (const TMoment& m : duty.Momenty)
        longMoments += m.Long != 0 ? 1 : 0;
    out << "Momenty dyżurowania: " << duty.MomentCount() << " (długie przerwy: " << longMoments << ")\n";
    out << "Rejony: " << duty.AreaCount();
    for (int a = 0; a < duty.AreaCount(); ++a)
        out << (a == 0 ? " — " : ", ") << Cp1250ToUtf8(duty.Rejony[static_cast<std::size_t>(a)].Name);
    out << '\n';
    const CellCounts cells = CountCells(doc);
    out << "Plan dyżurów: " << cells.Filled + cells.Empty + cells.Banned << " komórek, obsadzone " << cells.Filled
        << ", puste " << cells.Empty << ", z zakazem wpisu " << cells.Banned << '\n';
}

void PrintTeacherLoads(const TDokument& doc, std::ostream& out)
{
    TeacherLoad load;
    ComputeTeacherLoad(doc.Szkola, doc.Dyzurowanie, load);
    // Labels are padded by characters (Windows-1250 has one byte each).
    std::size_t width = std::string_view("Nauczyciel").size();
    for (const TNaucz& t : doc.Szkola.Nauczle)
        width = std::max(width, TeacherLabel(t).size());
    const auto pad = [width](const std::string& cp1250) {
        return Cp1250ToUtf8(cp1250) + std::string(width - cp1250.size() + 2, ' ');
    };
    char line[64];
    out << pad("Nauczyciel") << "dyżury    minuty   zakazy\n";
    for (int t = 0; t < doc.Szkola.TeacherCount(); ++t) {
        const TNaucz& teacher = doc.Szkola.Nauczle[static_cast<std::size_t>(t)];
        const std::size_t i = static_cast<std::size_t>(t);
        std::snprintf(line, sizeof line, "%3d/%-3d %4d/%-4d %5d", load.DutyCount[i], teacher.DutyCountLimit,
                      load.DutyMinutes[i], teacher.DutyMinutesLimit, BanCount(teacher));
        out << pad(TeacherLabel(teacher)) << line << '\n';
    }
}
