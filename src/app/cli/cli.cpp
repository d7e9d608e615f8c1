#include "app/cli/cli.h"

#include "app/cli/commands.h"
#include "app/cli/plan_summary.h"
#include "app/dokument.h"
#include "model/errors.h"
#include "model/plan_kind.h"

#include <CLI/CLI.hpp>

#include <ostream>

namespace {

// Errors of the plan files go to the error stream with the program's own
// messages (they begin with a space).
class StreamReporter : public ErrorReporter {
public:
    explicit StreamReporter(std::ostream& err) : err_(err) {}
    void ShowError(int code) override { err_ << "kordat-cli:" << ErrorMessage(code) << " (błąd " << code << ")\n"; }

private:
    std::ostream& err_;
};

// Help in Polish: CLI11's own labels translated.
std::shared_ptr<CLI::Formatter> PolishFormatter()
{
    auto f = std::make_shared<CLI::Formatter>();
    f->label("Usage", "Użycie");
    f->label("OPTIONS", "OPCJE");
    f->label("SUBCOMMAND", "POLECENIE");
    f->label("SUBCOMMANDS", "POLECENIA");
    f->label("Positionals", "Argumenty");
    f->label("REQUIRED", "(wymagane)");
    f->label("TEXT", "TEKST");
    f->label("INT", "LICZBA");
    f->label("Needs", "Wymaga");
    f->label("Excludes", "Wyklucza");
    f->column_width(34);
    return f;
}

// The parser's own messages, in Polish where we know them.
std::string PolishParseError(std::string message)
{
    const std::pair<const char*, const char*> phrases[] = {
        {"A subcommand is required", "brak polecenia"},
        {"The following arguments were not expected:", "nieoczekiwane argumenty:"},
        {"The following argument was not expected:", "nieoczekiwany argument:"},
        {" is required", " — wymagane"},
        {" requires at least ", " wymaga co najmniej "},
        {" requires ", " wymaga "},
        {" arguments", " argumentów"},
        {"Could not convert:", "niepoprawna wartość:"},
        {" not in range ", " spoza zakresu "},
        {" to ", " do "},
        {"Value ", "wartość "},
        {"is not a valid number", "nie jest liczbą"},
        {"Number less than 0", "liczba mniejsza niż 0"},
        {"not a positive number", "nie jest liczbą nieujemną"},
    };
    for (const auto& [english, polish] : phrases) {
        for (auto at = message.find(english); at != std::string::npos; at = message.find(english, at))
            message.replace(at, std::string_view(english).size(), polish);
    }
    return message;
}

CLI::App* Command(CLI::App& app, const char* name, const char* description)
{
    CLI::App* sub = app.add_subcommand(name, description);
    sub->group("Polecenia");
    sub->get_help_ptr()->group("Opcje");
    return sub;
}

} // namespace

int RunKordatCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    StreamReporter reporter(err);
    ScopedErrorReporter scope(&reporter);

    CLI::App app("Kordat — plan dyżurów nauczycieli bez okien: konwersja, nowy plan z planu lekcji, "
                 "wpisywanie automatyczne, kandydaci do dyżuru, opis pliku.",
                 "kordat-cli");
    app.formatter(PolishFormatter());
    app.option_defaults()->group("Opcje");
    app.set_help_flag("-h,--help", "Pokaż pomoc i zakończ")->group("Opcje");
    app.require_subcommand(1);
    app.footer("Status wyjścia: 0 powodzenie, 1 nie udał się odczyt lub zapis pliku, 2 błędne wywołanie.\n"
               "Pomoc polecenia: kordat-cli POLECENIE --help");

    ConvertArgs convert;
    CLI::App* convertCmd = Command(app, "convert", "Odczytuje plik planu dyżurów i zapisuje go w bieżącym formacie.");
    convertCmd->add_option("IN", convert.In, "plik planu dyżurów (.krd) do odczytu")->required()->type_name("PLIK");
    convertCmd->add_option("-o,--output", convert.Out, "plik wynikowy")->required()->type_name("PLIK");

    NewArgs create;
    std::string keep;
    CLI::App* newCmd = Command(app, "new",
        "Nowy plan dyżurów z pliku planu lekcji (kreator bez okien): dane ze starego planu są ocalane, "
        "o ile pasują do nowego tygodnia.");
    newCmd->add_option("TIMETABLE", create.Timetable, "plik planu lekcji (.lkt)")->required()->type_name("PLIK");
    newCmd->add_option("-o,--output", create.Out, "nowy plik planu dyżurów")->required()->type_name("PLIK");
    newCmd->add_option("--from", create.From, "stary plan dyżurów, z którego ocalić dane (domyślnie pusty)")
              ->type_name("PLIK");
    CLI::Option* keepOption = newCmd->add_option("--keep", keep,
        "co ocalić, spośród dostępnych: moments,areas,limits,plan (bez tej opcji jak w kreatorze)")
                                  ->type_name("LISTA");

    FillArgs fill;
    std::string fillAreas, fillMoments;
    CLI::App* fillCmd = Command(app, "fill",
        "Wpisuje dyżury automatycznie (bez listy wariantów) z opcjami zapisanymi w pliku i wypisuje, "
        "ile komórek wypełniono.");
    fillCmd->add_option("IN", fill.In, "plik planu dyżurów")->required()->type_name("PLIK");
    fillCmd->add_option("-o,--output", fill.Out, "plik wynikowy")->required()->type_name("PLIK");
    CLI::Option* areasOption = fillCmd->add_option("--areas", fillAreas, "rejony A0:A1 włącznie (domyślnie wszystkie)")
                                   ->type_name("A0:A1");
    CLI::Option* momentsOption = fillCmd->add_option("--moments", fillMoments,
                                                     "momenty M0:M1 włącznie (domyślnie wszystkie)")
                                     ->type_name("M0:M1");

    CandidatesArgs candidates;
    std::string sort = "strength";
    CLI::App* candidatesCmd = Command(app, "candidates",
        "Ocena wszystkich nauczycieli dla jednej komórki planu: numer, moc, kod komunikatu, słaby (0/1), "
        "nauczyciel, komunikat — oddzielone tabulatorami.");
    candidatesCmd->add_option("IN", candidates.In, "plik planu dyżurów")->required()->type_name("PLIK");
    candidatesCmd->add_option("--area", candidates.Area, "numer rejonu (od 0)")->required()->check(CLI::Range(0, 1000000));
    candidatesCmd->add_option("--moment", candidates.Moment, "numer momentu (od 0)")->required()->check(CLI::Range(0, 1000000));
    candidatesCmd->add_flag("--list-mode", candidates.ListMode, "ocena jak dla listy wariantów (zamiast trybu automatycznego)");
    candidatesCmd->add_option("--sort", sort, "kolejność: teacher, reason albo strength (domyślnie)")
              ->check(CLI::IsMember({"teacher", "reason", "strength"}))
              ->type_name("KLUCZ");

    InfoArgs info;
    CLI::App* infoCmd = Command(app, "info",
        "Opis pliku: rodzaj i wersja, tydzień, liczby nauczycieli, oddziałów, sal, przedmiotów, momentów i rejonów, "
        "komórki planu dyżurów.");
    infoCmd->add_option("FILE", info.File, "plik planu dyżurów albo (z --timetable) planu lekcji")->required()->type_name("PLIK");
    infoCmd->add_flag("--timetable", info.Timetable, "odczytaj jako plik planu lekcji");

    std::string reportFile;
    CLI::App* reportCmd = Command(app, "report", "Obciążenie nauczycieli: dyżury i minuty wobec limitów, liczba zakazów.");
    reportCmd->add_option("FILE", reportFile, "plik planu dyżurów")->required()->type_name("PLIK");

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        out << app.help(); // the help of the subcommand given, if any
        return CliStatus::Ok;
    } catch (const CLI::ParseError& e) {
        err << "kordat-cli: błędne wywołanie: " << PolishParseError(e.what()) << "\nPomoc: kordat-cli --help\n";
        return CliStatus::Usage;
    }

    if (keepOption->count() > 0) {
        create.Keep = ParseKeepList(keep);
        if (!create.Keep) {
            err << "kordat-cli: --keep przyjmuje tylko moments, areas, limits i plan, oddzielone przecinkami.\n";
            return CliStatus::Usage;
        }
    }
    for (auto [option, text, target] : {std::tuple{areasOption, &fillAreas, &fill.Areas},
                                        std::tuple{momentsOption, &fillMoments, &fill.Moments}}) {
        if (option->count() == 0)
            continue;
        *target = ParseIndexRange(*text);
        if (!*target) {
            err << "kordat-cli: zakres " << *text << " ma postać OD:DO (liczby od 0, OD nie większe niż DO).\n";
            return CliStatus::Usage;
        }
    }
    candidates.SortKey = sort == "teacher" ? 0 : sort == "reason" ? 1 : 2;

    if (convertCmd->parsed())
        return RunConvert(convert, out);
    if (newCmd->parsed())
        return RunNew(create, out);
    if (fillCmd->parsed())
        return RunFill(fill, out);
    if (candidatesCmd->parsed())
        return RunCandidates(candidates, out, err);
    if (infoCmd->parsed())
        return RunInfo(info, out);
    TDokument doc;
    if (!doc.Load(reportFile, DutyPlanFile, UnboundedDesktop()))
        return CliStatus::FileFailed;
    PrintTeacherLoads(doc, out);
    return CliStatus::Ok;
}
