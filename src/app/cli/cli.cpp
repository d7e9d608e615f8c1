#include "app/cli/cli.h"

#include "app/cli/command.h"
#include "app/cli/commands.h"
#include "app/cli/parse_errors.h"
#include "model/errors.h"

#include <ostream>

namespace {

// Errors reported by code outside the file handling of the commands (which
// describe their own) go to the error stream with the program's messages.
class StreamReporter : public ErrorReporter {
public:
    explicit StreamReporter(std::ostream& err) : err_(err) {}
    void ShowError(int code) override { err_ << "kordat-cli:" << ErrorMessage(code) << " (błąd " << code << ")\n"; }

private:
    std::ostream& err_;
};

// Help in Polish: the parser's own labels translated.
std::shared_ptr<CLI::Formatter> PolishFormatter()
{
    auto f = std::make_shared<CLI::Formatter>();
    f->label("Usage", "Użycie");
    f->label("OPTIONS", "OPCJE");
    f->label("SUBCOMMAND", "POLECENIE");
    f->label("SUBCOMMANDS", "POLECENIA");
    f->label("Positionals", "Argumenty");
    f->label("REQUIRED", "(wymagane)");
    f->label("Needs", "Wymaga");
    f->label("Excludes", "Wyklucza");
    f->column_width(34);
    return f;
}

int UsageError(CliStreams& io, const std::string& where, const std::string& message)
{
    io.Err << "kordat-cli: błędne wywołanie: " << message << "\nPomoc: kordat-cli " << where
           << (where.empty() ? "" : " ") << "--help\n";
    return CliStatus::Usage;
}

std::vector<std::string> CommandNames(const std::vector<CliCommand>& commands)
{
    std::vector<std::string> names;
    for (const CliCommand& c : commands)
        names.push_back(c.Parser->get_name());
    return names;
}

std::string UnknownCommand(const std::string& word, const std::vector<CliCommand>& commands)
{
    std::string text = "nieznane polecenie „" + word + "”";
    if (word == "help" || word == "pomoc")
        return text + "; pomoc: kordat-cli --help";
    const std::vector<std::string> names = CommandNames(commands);
    if (const std::string near = ClosestName(word, names); !near.empty())
        return text + "; czy chodziło o " + near + "?";
    text += "; polecenia:";
    for (const std::string& name : names)
        text += " " + name;
    return text;
}

int Run(const std::vector<std::string>& args, CliStreams& io)
{
    CLI::App app("Kordat — plan dyżurów nauczycieli bez okien: konwersja, nowy plan z planu lekcji, "
                 "wpisywanie automatyczne, kandydaci do dyżuru, opis pliku, obciążenie nauczycieli.",
                 "kordat-cli");
    app.formatter(PolishFormatter());
    app.option_defaults()->group("Opcje");
    app.set_help_flag("-h,--help", "pokaż pomoc i zakończ")->group("Opcje");
    bool version = false;
    app.add_flag("--version", version, "pokaż wersję programu i zakończ");
    app.require_subcommand(0, 1);
    app.allow_extras();
    app.footer("Rejony i momenty mają numery od 0, w kolejności pliku (kordat-cli info PLIK je wypisuje).\n"
               "Nazwy plików są względem bieżącego folderu.\n"
               "Status wyjścia: 0 powodzenie, 1 nie udał się odczyt lub zapis pliku albo wypisanie wyniku, "
               "2 błędne wywołanie.\n"
               "Pomoc polecenia: kordat-cli POLECENIE --help");

    std::vector<CliCommand> commands;
    for (CommandFactory add : AllCommands)
        commands.push_back(add(app));

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        io.Out << app.help(); // the help of the command given, if any
        return CliStatus::Ok;
    } catch (const CLI::ParseError& e) {
        for (const CliCommand& c : commands) {
            if (c.Parser->parsed())
                return UsageError(io, c.Parser->get_name(), PolishParseError(e, *c.Parser));
        }
        return UsageError(io, "", PolishParseError(e, app));
    }

    const CliCommand* chosen = nullptr;
    for (const CliCommand& c : commands) {
        if (c.Parser->parsed())
            chosen = &c;
    }
    if (const std::vector<std::string> leftovers = app.remaining(); !leftovers.empty()) {
        const std::string& first = leftovers.front();
        if (chosen == nullptr && !first.empty() && first[0] != '-')
            return UsageError(io, "", UnknownCommand(first, commands));
        return UsageError(io, "", LeftoverMessage(leftovers, app));
    }
    if (version) {
        io.Out << "kordat-cli " << KORDAT_VERSION << '\n';
        return CliStatus::Ok;
    }
    if (chosen == nullptr) {
        std::string text = "brak polecenia; polecenia:";
        for (const std::string& name : CommandNames(commands))
            text += " " + name;
        return UsageError(io, "", text);
    }
    if (const std::vector<std::string> leftovers = chosen->Parser->remaining(); !leftovers.empty())
        return UsageError(io, chosen->Parser->get_name(), LeftoverMessage(leftovers, *chosen->Parser));
    return chosen->Run(io);
}

} // namespace

int RunKordatCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool outIsTerminal)
{
    StreamReporter reporter(err);
    ScopedErrorReporter scope(&reporter);
    CliStreams io{out, err, outIsTerminal};
    return FinishOutput(Run(args, io), io);
}
