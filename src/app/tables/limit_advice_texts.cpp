/*
 * Builds the limits advisor's user-facing texts in Windows-1250: progress lines, the scope and
 * summary of an advice, the line after it is applied, the proposal table and the lines for cells
 * nobody can take. Every Polish literal is written in UTF-8 and converted, either through P or by
 * converting an assembled UTF-8 string once. Numbers are inserted with std::to_string, and
 * inflected nouns come from Counted with a PolishNoun triple. The functions only read the advice
 * and the school; none changes them.
 */
#include "app/tables/limit_advice_texts.h"

#include "app/dokument.h"
#include "app/plan_texts.h"
#include "app/tables/duty_optimiser_texts.h"
#include "duty/limit_advisor.h"
#include "model/cp1250.h"
#include "model/szkola.h"
#include "model/text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Converts a UTF-8 literal to Windows-1250, so every table text shares one encoding.
std::string P(const char* utf8)
{
    return Utf8ToCp1250(utf8);
}

// Singular, few and many forms for counts of raised duties and minutes, as Counted needs them.
constexpr PolishNoun DutiesRaised{"dyżur", "dyżury", "dyżurów"};
constexpr PolishNoun MinutesRaised{"minutę", "minuty", "minut"};

// "z 46 do 151 komórek": the genitive after "do".
std::string CellsTo(int n)
{
    // Only 1 takes the singular genitive: 1 gives "1 komórki", while 2 and 151 both give
    // "komórek".
    return std::to_string(n) + P(n == 1 ? " komórki" : " komórek");
}

// The first objective the search left unproven, named, with its gap.
std::string GapText(const LimitAdvice& a)
{
    // The objectives are listed in the order the search proves them, so the first unproven one in
    // this list is the one whose gap is shown.
    return FirstUnprovenGap({{&a.Covered, "objęte komórki"},
                             {&a.ExtraMinutes, "dodane minuty"},
                             {&a.Teachers, "nauczyciele ze zmienionymi limitami"},
                             {&a.LargestRaise, "największa podwyżka"}});
}

} // namespace

std::string LimitAdviceProgressText(const AdvisorProgress& p)
{
    // One text per search stage; the Stage number indexes this list directly.
    constexpr std::array<const char*, 5> stages = {
        "Etap 1 z 5: pokrycie przy obecnych limitach",
        "Etap 2 z 5: jak najwięcej objętych komórek",
        "Etap 3 z 5: jak najmniej dodanych minut",
        "Etap 4 z 5: jak najmniej nauczycieli ze zmienionymi limitami",
        "Etap 5 z 5: jak najmniejsza największa podwyżka",
    };
    // Stages outside 0..4 are shown as the nearest stage; a negative Stage becomes a huge size_t
    // and so shows the last stage.
    const auto stage = std::clamp(static_cast<std::size_t>(p.Stage), std::size_t{0}, stages.size() - 1);
    // Seconds is truncated, so 12.9 s shows as "12 s".
    return P(stages[stage]) + P("\nCzas: ") + std::to_string(static_cast<long>(p.Seconds)) + " s";
}

std::string LimitAdviceScope(const LimitAdvice& a)
{
    // WeakToo tells the reader whether weak candidates were counted among the cells that higher
    // limits could cover.
    return P("Puste komórki w zaznaczeniu: ") + std::to_string(a.OpenCells) + P("; do objęcia przy wyższych limitach: ")
        + std::to_string(a.CoverableCells) + P(a.WeakToo ? " (ze słabymi kandydatami)" : " (tylko pełni kandydaci)");
}

std::string LimitAdviceSummary(const LimitAdvice& a)
{
    // Failures and an empty selection are reported before any count, because their advice holds no
    // meaningful totals.
    if (a.Status == OptimiserStatus::DataDoesNotFit)
        return P("Dane dyżurów nie pasują do tygodnia: nie ma propozycji.");
    if (a.Status == OptimiserStatus::TooLarge)
        return P("Zaznaczenie jest za duże dla doradcy: zaznacz mniej rejonów albo momentów, na przykład jeden dzień.");
    if (a.OpenCells == 0)
        return P("W zaznaczeniu nie ma pustych komórek: limity nie wymagają zmian.");
    // The objective values are truncated to whole cells for display.
    const int now = static_cast<int>(a.CoveredNow.Value);
    const int after = static_cast<int>(a.Covered.Value);
    std::string text;
    // No raises means the current limits already reach the best coverage; only the coverage after
    // is given.
    if (a.Raises.empty())
        text = P("Limity nie wymagają zmian: pokrycie zostaje ") + std::to_string(after) + P(" z ")
            + std::to_string(a.OpenCells) + P(" komórek");
    else {
        // One teacher takes the singular dative, so 1 gives "nauczycielowi" and 9 gives
        // "nauczycielom".
        const auto teachers = static_cast<long long>(a.Raises.size());
        text = P("Podnieś limity ") + std::to_string(teachers) + P(teachers == 1 ? " nauczycielowi" : " nauczycielom")
            + P(" o łącznie ") + Utf8ToCp1250(Counted(a.ExtraDuties(), DutiesRaised)) + P(" i ")
            + Utf8ToCp1250(Counted(static_cast<long long>(a.ExtraMinutes.Value), MinutesRaised))
            + P(", a pokrycie wzrośnie z ") + std::to_string(now) + P(" do ") + CellsTo(after);
    }
    // Cells no limit can help are appended after either branch, with the count's own singular or
    // plural phrase.
    const int nobody = static_cast<int>(a.Uncoverable.size());
    if (nobody > 0)
        text += P("; ") + std::to_string(nobody) + P(nobody == 1 ? " komórki nikt nie może objąć" : " komórek nikt nie może objąć");
    // Without a proof, the text says whether the user stopped the search or time ran out, then
    // names the first unproven objective's gap.
    if (a.Optimal())
        text += P(" (propozycja optymalna, udowodniona)");
    else
        text += P(a.StoppedByUser ? " (przerwano: najlepsza znaleziona propozycja, optimum nieudowodnione, luka: "
                                  : " (koniec czasu: najlepsza znaleziona propozycja, optimum nieudowodnione, luka: ")
            + GapText(a) + ")";
    // The sentence is closed once here, after every optional part.
    return text + ".";
}

std::string LimitAdviceAppliedText(const LimitAdvice& a)
{
    // The accusative forms, as they follow "wypełniono".
    constexpr PolishNoun cells{"komórkę", "komórki", "komórek"};
    const auto teachers = static_cast<long long>(a.Raises.size());
    std::string text;
    if (teachers > 0)
        text = P("Podniesiono limity ") + std::to_string(teachers) + P(teachers == 1 ? " nauczycielowi" : " nauczycielom")
            + P(" o łącznie ") + Utf8ToCp1250(Counted(a.ExtraDuties(), DutiesRaised)) + P(" i ")
            + Utf8ToCp1250(Counted(static_cast<long long>(a.ExtraMinutes.Value), MinutesRaised)) + P(" i wypełniono ");
    else
        text = P("Limity bez zmian; wypełniono ");
    // Entries counts the cells filled by applying the advice, so the sentence also covers the case
    // where no limit was raised.
    return text + Utf8ToCp1250(Counted(static_cast<long long>(a.Entries.size()), cells)) + ".";
}

std::vector<LimitAdviceRow> LimitAdviceTable(const TSzkola& school, const LimitAdvice& advice)
{
    // The header row comes first, so the returned table is never empty even when there are no
    // raises.
    std::vector<LimitAdviceRow> rows{{P("nauczyciel"), P("limit dyżurów"), P("proponowany"), P("dyżury po"),
        P("limit minut"), P("proponowany"), P("minuty po")}};
    for (const LimitRaise& r : advice.Raises) {
        // Raise.Teacher is used directly as an index into the school's teacher list.
        rows.push_back({TeacherLabel(school.Nauczle[static_cast<std::size_t>(r.Teacher)]), std::to_string(r.CountNow),
            std::to_string(r.CountProposed), std::to_string(r.DutiesAfter), std::to_string(r.MinutesNow),
            std::to_string(r.MinutesProposed), std::to_string(r.MinutesAfter)});
    }
    return rows;
}

std::string UncoverableCellRules(const CellDiagnosis& d)
{
    std::string all;
    // First collects every rule that alone excludes all teachers of the cell; Teachers > 0 keeps a
    // cell with no teachers from matching every zero count.
    for (int rule = 0; rule < ExclusionRule::Count; ++rule) {
        if (d.Excluded[static_cast<std::size_t>(rule)] == d.Teachers && d.Teachers > 0)
            all += (all.empty() ? "" : "; ") + ExclusionRuleName(rule);
    }
    // Checked after the loop: with no teachers, nothing else can explain the cell.
    if (d.Teachers == 0)
        return P("brak nauczycieli");
    if (!all.empty())
        return all;
    // When no rule excludes everyone but weak candidates exist, the cell is blocked only by their
    // weakness.
    if (d.Weak > 0)
        return P("tylko słabi kandydaci");
    std::string mixed;
    // Otherwise each rule is listed with how many teachers it excludes. For example, 5 teachers
    // with counts {3, 2, 0} give "rule0: 3; rule1: 2".
    for (int rule = 0; rule < ExclusionRule::Count; ++rule) {
        const int n = d.Excluded[static_cast<std::size_t>(rule)];
        if (n > 0)
            mixed += (mixed.empty() ? "" : "; ") + ExclusionRuleName(rule) + ": " + std::to_string(n);
    }
    return mixed;
}

std::string UncoverableHeading()
{
    return P("Komórki, których nikt nie może objąć przy żadnych limitach, i reguły, które wykluczają nauczycieli:");
}

std::string UncoverableCellLine(const TDokument& doc, const UncoverableCell& c)
{
    const DutyCell& cell = c.Diagnosis.Cell;
    // The moment's number and name are joined in UTF-8 and converted once; the rules text is
    // already Windows-1250 and is appended as is.
    return Utf8ToCp1250(AreaText(doc, cell.Area) + ", " + std::to_string(cell.Moment) + ' ' + MomentText(doc, cell.Moment))
        + ": " + UncoverableCellRules(c.Diagnosis);
}
