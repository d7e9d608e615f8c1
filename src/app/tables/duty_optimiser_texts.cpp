/*
 * Builds the Windows-1250 texts the duty plan window shows about the optimiser, the automatic fill
 * and the diagnosis of an empty cell. Every Polish phrase is written as a UTF-8 literal and
 * converted through P, while numbers are appended as ASCII. RuleNames is shared by
 * ExclusionRuleName and CellDiagnosisText, so its order must stay that of ExclusionRule. The
 * functions keep no state between calls, apart from FillSummary's noun forms, which are converted
 * once.
 */
#include "app/tables/duty_optimiser_texts.h"

// The cell type of the diagnosis before view_cells.h, whose function of the
// same name would hide it.
#include "duty/empty_cell_diagnosis.h"

#include "app/tables/view_cells.h"
#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/optimiser.h"
#include "model/cp1250.h"
#include "model/nauczyciele.h"
#include "model/szkola.h"
#include "model/text.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Converts on every call; digits and punctuation are the same in both encodings, so they are
// appended without conversion.
std::string P(const char* utf8) { return Utf8ToCp1250(utf8); }

// The first objective the search left unproven, named, with its gap.
std::string GapText(const OptimiserResult& r)
{
    // Listed in the order the search ranks its objectives, so the text names the highest-ranked
    // objective that is still open.
    return FirstUnprovenGap({{&r.Filled, "wypełnione komórki"},
                             {&r.Kept, "zachowane dyżury"},
                             {&r.MaxShare, "największy udział limitu minut"},
                             {&r.Strength, "łączna moc"}});
}

std::string CellName(const TSzkola& school, const TDyzurowanie& duty, int area, int moment)
{
    // The area index is used unchecked; CellDiagnosisText calls this only after DutyCell has found
    // the cell.
    return duty.Rejony[static_cast<std::size_t>(area)].Name + ", " + MomentTitle(school, duty, moment);
}

// The rules in ExclusionRule's order, as the candidate lists name them.
constexpr std::array<const char*, ExclusionRule::Count> RuleNames = {
    "Ma zakaz dyżurowania",
    "Osiągnął limit liczby dyżurów",
    "Osiągnął limit łącznego czasu dyżurów",
    "Nie ma w szkole przed i po przerwie",
    "Akurat ma dyżur",
    "Druga długa przerwa w tym dniu",
};

} // namespace

std::string FirstUnprovenGap(std::initializer_list<std::pair<const OptimisedObjective*, const char*>> objectives)
{
    // The first objective that is not proven decides the text; proven ones are skipped.
    for (const auto& [objective, name] : objectives) {
        // Without a known bound no gap can be computed, so the objective is named with no figure.
        if (!objective->Proven && !objective->BoundKnown)
            return P(name) + P(" (granica nieznana)");
        if (!objective->Proven)
            return P(name) + " " + DecimalText(objective->Gap() * 100, 1) + "%";
    }
    // Empty when every objective is proven, and also for an empty list.
    return {};
}

std::string ExclusionRuleName(int rule)
{
    // A rule outside 0 to Count - 1 gives an empty name instead of indexing past the table.
    return rule >= 0 && rule < ExclusionRule::Count ? P(RuleNames[static_cast<std::size_t>(rule)]) : std::string();
}

std::string OptimiserProgressText(const OptimiserProgress& p)
{
    constexpr std::array<const char*, 3> stages = {
        "Etap 1 z 3: jak najwięcej wypełnionych komórek",
        "Etap 2 z 3: jak najmniejszy największy udział limitu minut",
        "Etap 3 z 3: jak największa łączna moc",
    };
    // Keeping preferred entries is the second half of the cells' stage.
    const int stage = p.Stage == OptimiserStage::Strength ? 3 : p.Stage == OptimiserStage::Fairness ? 2 : 1;
    // Stage is 1 to 3 here, so the index is 0 to 2.
    std::string text = P(stages[static_cast<std::size_t>(stage - 1)]);
    // The seconds are truncated toward zero by the cast, so 12.9 shows as 12 s.
    text += P("\nCzas: ") + std::to_string(static_cast<long>(p.Seconds)) + " s";
    // Until the solver has found a plan, the text holds only the stage and the time.
    if (!p.HasSolution)
        return text;
    // The solver may report a maximised figure negated (it minimises); the
    // cells and the strength are never negative.
    const auto count = [](double figure) { return std::to_string(std::lround(std::fabs(figure))); };
    // Example: Objective -46 and Bound -50 in the first stage give "46 komórek, granica 50", since
    // the absolute value is rounded. The fairness stage instead shows shares multiplied by 100
    // with one decimal.
    if (stage == 1)
        text += P("\nNajlepszy plan: ") + count(p.Objective) + P(" komórek, granica ") + count(p.Bound);
    else if (stage == 2)
        text += P("\nNajwiększy udział: ") + DecimalText(p.Objective * 100, 1) + P("%, granica ") +
                DecimalText(p.Bound * 100, 1) + "%";
    else
        text += P("\nŁączna moc: ") + count(p.Objective) + P(", granica ") + count(p.Bound);
    return text;
}

std::string FillSummary(const FillCounts& c)
{
    // The singular, few and many forms are converted on the first call only; later calls reuse
    // them.
    static const std::string cellOne = P("pustą komórkę");
    static const std::string cellFew = P("puste komórki");
    static const std::string cellMany = P("pustych komórek");
    static const PolishNoun emptyCells{cellOne, cellFew, cellMany};
    static const std::string dutyOne = P("dyżur");
    static const std::string dutyFew = P("dyżury");
    static const std::string dutyMany = P("dyżurów");
    static const PolishNoun duties{dutyOne, dutyFew, dutyMany};
    // Counted chooses the noun form from the number, while the cells left empty are printed as a
    // bare count.
    return P("Wypełniono ") + Counted(c.Filled, emptyCells) + P(", zmieniono ") + Counted(c.Replaced, duties)
        + P(", puste pozostały ") + std::to_string(c.LeftEmpty);
}

std::string OptimiserSummary(const OptimiserResult& r)
{
    // The statuses that leave the plan untouched are answered first, each in a single fixed
    // sentence.
    if (r.Status == OptimiserStatus::DataDoesNotFit)
        return P("Dane dyżurów nie pasują do tygodnia: plan nie został zmieniony.");
    if (r.Status == OptimiserStatus::TooLarge)
        return P("Zaznaczenie jest za duże do optymalizacji (") + std::to_string(r.Candidates)
            + P(" par nauczyciel–komórka): zaznacz mniej rejonów albo momentów, na przykład jeden dzień.");
    // With no open cells there was nothing to fill, whatever the solver reported.
    if (r.OpenCells == 0)
        return P("W zaznaczeniu nie ma pustych komórek: plan nie został zmieniony.");
    // The figure is the number of entries in the result, set against the empty cells of the
    // selection.
    std::string text = P("Wypełniono ") + std::to_string(r.Entries.size()) + P(" z ") + std::to_string(r.OpenCells)
        + P(" pustych komórek");
    // An unproven result says whether the user or the time limit stopped the search, then adds the
    // gap of the first open objective.
    if (r.Optimal())
        text += P("; wynik optymalny, udowodniony");
    else
        text += P(r.StoppedByUser ? "; przerwano, optimum nieudowodnione, luka: "
                                  : "; koniec czasu, optimum nieudowodnione, luka: ")
            + GapText(r);
    return text + " (" + DecimalText(r.Seconds, 1) + " s).";
}

std::string CellDiagnosisText(const TSzkola& school, const TDyzurowanie& duty, int area, int moment)
{
    // Negative coordinates never reach DutyCell. A null cell means the cursor is on a title or
    // outside the table.
    const std::uint8_t* value = area >= 0 && moment >= 0 ? DutyCell(duty, area, moment) : nullptr;
    if (!value)
        return P("Kursor nie stoi na komórce dyżuru.");
    // Data that does not fit the week is reported before any cell is named or diagnosed.
    if (!DutyDataFits(school, duty))
        return P("Dane dyżurów nie pasują do tygodnia.");
    const std::string cell = CellName(school, duty, area, moment);
    // Banned cells and cells holding a teacher are answered in one line, with no candidate count.
    if (*value == EntryBan)
        return cell + P(": zakaz wpisu.");
    // IsTeacherValue checks the value against the teacher count, which keeps the index into
    // Nauczle within range.
    if (IsTeacherValue(*value, school.TeacherCount()))
        return cell + P(": dyżuruje ") + TeacherLabel(school.Nauczle[*value]) + ".";

    const CellDiagnosis d = DiagnoseCell(school, duty, area, moment);
    std::string text = cell + ": ";
    // The verdict comes from the best candidate kind present. Example: Full 0 and Weak 2 give
    // "tylko słabi kandydaci", while Full 1 gives "wpisanie automatyczne możliwe".
    if (d.Full > 0)
        text += P("wpisanie automatyczne możliwe");
    else if (d.Weak > 0)
        text += P("tylko słabi kandydaci");
    else
        text += P("nikt nie może objąć dyżuru");
    text += P(" (pełni kandydaci: ") + std::to_string(d.Full) + P(", słabi: ") + std::to_string(d.Weak) + ").\n";
    text += P("Wykluczeni spośród ") + std::to_string(d.Teachers)
        + P(" nauczycieli (wykluczony przez kilka reguł liczy się przy każdej):");
    // One line per rule, in RuleNames order. A teacher excluded by several rules counts under each
    // of them, so the lines may add up to more than Teachers.
    for (std::size_t rule = 0; rule < RuleNames.size(); ++rule)
        text += "\n" + P(RuleNames[rule]) + ": " + std::to_string(d.Excluded[rule]);
    return text;
}
