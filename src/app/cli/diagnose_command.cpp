/*
 * The diagnose command explains empty duty cells. It loads the plan and the selected rectangle,
 * then asks DiagnoseEmptyCells for per-cell counts of excluded teachers and candidates and for
 * per-day minute balances. It prints an aligned table, followed by a summary of the shortfalls,
 * all on standard output and finished through FinishOutput.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_text.h"
#include "app/cli/commands.h"
#include "app/cli/duty_selection.h"
#include "app/dokument.h"
#include "duty/empty_cell_diagnosis.h"
#include "duty/selection_walk.h"

#include <array>
#include <memory>
#include <ostream>
#include <vector>

namespace {

struct DiagnoseArgs {
    std::string In;
    DutySelectionArgs Selection;
};

constexpr PolishNoun EmptyCellNoun{"pusta komórka", "puste komórki", "pustych komórek"};
constexpr PolishNoun DutyNoun{"dyżur", "dyżury", "dyżurów"};

// What a cell's candidates allow.
const char* Verdict(const CellDiagnosis& c)
{
    // The checks run in this order, so a cell with any full candidate counts as fillable even when
    // it also has weak ones.
    if (c.Full > 0)
        return "wpisanie automatyczne możliwe";
    if (c.Weak > 0)
        return "tylko słabi kandydaci";
    return "nikt nie może objąć dyżuru";
}

void PrintCells(const TDokument& doc, const PlanDiagnosis& plan, std::ostream& out)
{
    out << "Dlaczego komórki są puste: ilu nauczycieli wyklucza każda reguła (nauczyciel wykluczony przez kilka "
           "reguł liczy się przy każdej), ilu jest kandydatów pełnych i słabych.\n\n";
    constexpr std::size_t Columns = 11;
    using Row = std::array<std::string, Columns>;
    // Rules fill columns 2 to 7 by their index, so ExclusionRule::Count must stay at most six;
    // otherwise the rules would overwrite the full and weak counts in columns 8 and 9.
    std::vector<Row> rows{{"rejon", "moment", "zakaz", "limit dyżurów", "limit minut", "nieobecni", "ma dyżur",
                           "druga długa", "pełni", "słabi", "wniosek"}};
    for (const CellDiagnosis& c : plan.Cells) {
        Row row{AreaText(doc, c.Cell.Area), std::to_string(c.Cell.Moment) + " " + MomentText(doc, c.Cell.Moment)};
        for (int rule = 0; rule < ExclusionRule::Count; ++rule)
            row[2 + static_cast<std::size_t>(rule)] = std::to_string(c.Excluded[static_cast<std::size_t>(rule)]);
        row[8] = std::to_string(c.Full);
        row[9] = std::to_string(c.Weak);
        row[10] = Verdict(c);
        rows.push_back(std::move(row));
    }
    // Each column is as wide as its widest entry, header included, measured in UTF-8 characters.
    std::array<std::size_t, Columns> width{};
    for (const Row& r : rows) {
        for (std::size_t i = 0; i < Columns; ++i)
            width[i] = std::max(width[i], Utf8Width(r[i]));
    }
    for (const Row& r : rows) {
        // The two name columns are left-aligned and the counts right-aligned, so a count of 3
        // under "zakaz" becomes "    3". The verdict comes last and is not padded, so no line
        // carries trailing spaces.
        std::string line = PadRight(r[0], width[0]) + "  " + PadRight(r[1], width[1]);
        for (std::size_t i = 2; i + 1 < Columns; ++i)
            line += "  " + PadLeft(r[i], width[i]);
        line += "  " + r[Columns - 1];
        out << line << '\n';
    }
}

void PrintBalance(const TDokument& doc, const PlanDiagnosis& plan, std::ostream& out)
{
    int full = 0, weakOnly = 0, nobody = 0;
    for (const CellDiagnosis& c : plan.Cells) {
        // The three groups exclude each other, so full + weakOnly + nobody equals the number of
        // cells.
        full += c.Full > 0 ? 1 : 0;
        weakOnly += c.Full == 0 && c.Weak > 0 ? 1 : 0;
        nobody += c.Full == 0 && c.Weak == 0 ? 1 : 0;
    }
    const long long open = static_cast<long long>(plan.Cells.size());
    out << "\n" << Counted(open, EmptyCellNoun) << ": z pełnym kandydatem " << full << ", tylko ze słabymi "
        << weakOnly << ", bez żadnego kandydata " << nobody << ".\n";

    out << "\nMinuty dyżurów pustych komórek wobec minut, na które pozwalają jeszcze limity minut\n"
           "(dzień: każdy nauczyciel najwyżej tyle, ile mu zostało, i po jednej komórce w momencie, w którym jest "
           "w szkole):\n";
    const TDni& week = doc.Szkola.Dni;
    for (std::size_t d = 0; d < plan.Days.size(); ++d) {
        // Days of the week with no lesson hours are left out of the list.
        if (week.HourCount(static_cast<int>(d)) == 0)
            continue;
        const MinutesBalance& b = plan.Days[d];
        // A day is flagged only when it needs more minutes than the limits allow, with the
        // difference shown: needing 90 with 60 allowed gives "brakuje 30".
        out << "  " << WeekDayName(static_cast<int>(d)) << ": potrzeba " << b.Needed << ", możliwe " << b.Allowed
            << (b.Needed > b.Allowed ? "  ! brakuje " + std::to_string(b.Needed - b.Allowed) : std::string()) << '\n';
    }
    out << "  razem: potrzeba " << plan.Total.Needed << ", możliwe " << plan.Total.Allowed;
    if (plan.Total.Needed > plan.Total.Allowed)
        out << "  ! limity minut nie wystarczą (brakuje " << plan.Total.Needed - plan.Total.Allowed << " minut)";
    out << '\n';
    out << "Limity liczby dyżurów pozwalają jeszcze na " << Counted(plan.DutiesLeft, DutyNoun) << "; pustych komórek: "
        << open;
    // Compares the duties the limits still allow with the empty cells counted here, one duty per
    // cell.
    if (plan.DutiesLeft < open)
        out << "  ! limity liczby dyżurów nie wystarczą";
    out << '\n';
}

int RunDiagnose(const DiagnoseArgs& args, CliStreams& io)
{
    TDokument doc;
    DutySelection cells;
    // The status of a failed load or a bad range is returned unchanged; the reason has already
    // been written.
    if (const int status = LoadSelectedDutyCells(args.In, args.Selection, doc, cells, io.Err); status != CliStatus::Ok)
        return status;
    RectangleWalk walk = cells.Walk();
    const PlanDiagnosis plan = DiagnoseEmptyCells(doc.Szkola, doc.Dyzurowanie, walk);
    PrintCells(doc, plan, io.Out);
    PrintBalance(doc, plan, io.Out);
    return FinishOutput(CliStatus::Ok, io);
}

} // namespace

CliCommand AddDiagnoseCommand(CLI::App& app)
{
    auto args = std::make_shared<DiagnoseArgs>();
    CLI::App* command = AddCommand(app, "diagnose",
        "Wyjaśnia puste komórki (bez zakazu wpisu) jak wpisywanie automatyczne z opcjami zapisanymi w pliku: ilu "
        "nauczycieli wyklucza każda reguła, czy ktokolwiek może objąć dyżur, oraz ile minut dyżurów potrzeba wobec "
        "minut, na które pozwalają limity, w każdym dniu i razem.");
    AddFileArgument(command, args->In, "plik planu dyżurów");
    AddDutySelectionOptions(command, args->Selection);
    return {command, [args](CliStreams& io) { return RunDiagnose(*args, io); }};
}
