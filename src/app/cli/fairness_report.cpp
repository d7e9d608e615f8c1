/*
 * Prints a per-teacher table comparing duty minutes with minutes limits, then the largest and
 * smallest limit share and their spread. ComputeFairness does the arithmetic and this code only
 * formats it. Every cell is first gathered as text, each column's widest cell is measured, and
 * only then are the padded rows written, so the widths cover the header and all teachers.
 */
#include "app/cli/fairness_report.h"

#include "app/cli/cli_text.h"
#include "app/dokument.h"
#include "duty/fairness.h"
#include "model/cp1250.h"
#include "model/text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <vector>

std::string PercentText(double share) { return DecimalText(share * 100, 1) + "%"; }

void PrintFairness(const TDokument& doc, std::ostream& out)
{
    const FairnessReport report = ComputeFairness(doc.Szkola, doc.Dyzurowanie);
    out << "\nSprawiedliwość podziału: minuty dyżurów wobec limitu minut\n\n";
    using Row = std::array<std::string, 8>;
    std::vector<Row> rows{{"Nauczyciel", "dyżury", "minuty", "limit dyżurów", "limit minut", "udział limitu",
                           "część minut", "część limitów"}};
    for (const TeacherFairness& f : report.Teachers) {
        // The label is converted from CP1250 to UTF-8, so the widths below are measured on the
        // text that is actually printed. A missing limit share shows as a dash, and so does the
        // part of limits for a teacher with no minutes limit.
        rows.push_back({Cp1250ToUtf8(TeacherLabel(doc.Szkola.Nauczle[static_cast<std::size_t>(f.Teacher)])),
                        std::to_string(f.Duties), std::to_string(f.Minutes), std::to_string(f.CountLimit),
                        std::to_string(f.MinutesLimit), f.LimitShare ? PercentText(*f.LimitShare) : "—",
                        PercentText(f.PartOfMinutes), f.MinutesLimit > 0 ? PercentText(f.PartOfLimits) : "—"});
    }
    std::array<std::size_t, 8> width{};
    for (const Row& r : rows) {
        for (std::size_t i = 0; i < r.size(); ++i)
            width[i] = std::max(width[i], Utf8Width(r[i]));
    }
    for (const Row& r : rows) {
        std::string line = PadRight(r[0], width[0]);
        for (std::size_t i = 1; i < r.size(); ++i)
            line += "  " + PadLeft(r[i], width[i]);
        out << line << '\n';
    }
    out << '\n';
    // With no positive minutes limit there are no shares to compare, so the summary stops here.
    if (!report.LargestShare) {
        out << "Żaden nauczyciel nie ma dodatniego limitu minut: udziałów nie ma z czym porównać.\n";
        return;
    }
    out << "Największy udział limitu minut: " << PercentText(*report.LargestShare) << '\n';
    out << "Najmniejszy udział limitu minut: " << PercentText(*report.SmallestShare) << '\n';
    out << "Rozrzut: " << PercentText(report.Spread()) << " (punktów procentowych)\n";
}
