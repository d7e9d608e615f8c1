/*
 * Builds the kordat-cli parser with Polish help, registers each command from AllCommands, parses
 * the arguments and runs the one command chosen. RunKordatCli installs a reporter that sends error
 * codes to the error stream for the whole run. Run's status then passes through FinishOutput.
 * Parse errors, unknown words, leftover arguments and a missing command all end as usage errors
 * that point to the right help.
 */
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
    // Code Unknown gets a generic text instead of its own message. The numeric code is appended in
    // every case.
    void ShowError(int code) override
    {
        // Code 8's message sends the user to the desktop program's help.
        err_ << "kordat-cli:" << (code == ErrorCode::Unknown ? std::string_view(" nieoczekiwany błąd") : ErrorMessage(code))
             << " (błąd " << code << ")\n";
    }

private:
    std::ostream& err_;
};

// Help in Polish: the parser's own labels translated; a positional shows its
// name alone (its usage line already says it is needed).
class PolishFormatter : public CLI::Formatter {
public:
    // Replaces the parser's English section labels with Polish ones. Column width 34 sets the
    // width of the option column in help.
    PolishFormatter()
    {
        label("Usage", "Użycie");
        label("OPTIONS", "OPCJE");
        label("SUBCOMMAND", "POLECENIE");
        label("SUBCOMMANDS", "POLECENIA");
        label("Positionals", "Argumenty");
        label("REQUIRED", "(wymagane)");
        label("Needs", "Wymaga");
        label("Excludes", "Wyklucza");
        column_width(34);
    }
    // Returns empty option text for positionals, so their help line shows only the name.
    std::string make_option_opts(const CLI::Option* option) const override
    {
        return option->get_positional() ? std::string() : CLI::Formatter::make_option_opts(option);
    }
};

// A wrong command line, with where to read how it goes.
int UsageErrorWithHelp(CliStreams& io, const std::string& where, const std::string& message)
{
    UsageError(io.Err, message);
    // An empty where gives the program's top help hint. A command name puts that command between
    // the program name and --help.
    io.Err << "Pomoc: kordat-cli " << where << (where.empty() ? "" : " ") << "--help\n";
    return CliStatus::Usage;
}

std::vector<std::string> CommandNames(const std::vector<CliCommand>& commands)
{
    std::vector<std::string> names;
    for (const CliCommand& c : commands)
        names.push_back(c.Parser->get_name());
    return names;
}

// "polecenia: convert new …"
std::string CommandList(const std::vector<CliCommand>& commands)
{
    std::string text = "polecenia:";
    for (const std::string& name : CommandNames(commands))
        text += " " + name;
    return text;
}

// The words help and pomoc point to the top help. Otherwise the reply suggests the closest command
// name when ClosestName finds one, and falls back to listing every command.
std::string UnknownCommand(const std::string& word, const std::vector<CliCommand>& commands)
{
    const std::string text = "nieznane polecenie „" + word + "”";
    if (word == "help" || word == "pomoc")
        return text + "; pomoc: kordat-cli --help";
    const std::vector<std::string> names = CommandNames(commands);
    if (const std::string near = ClosestName(word, names); !near.empty())
        return text + "; czy chodziło o " + near + "?";
    return text + "; " + CommandList(commands);
}

int Run(const std::vector<std::string>& args, CliStreams& io)
{
    CLI::App app("Kordat — plan dyżurów nauczycieli bez okien: konwersja, nowy plan z planu lekcji i jego "
                 "aktualizacja, wpisywanie automatyczne i optymalne, podwyżki limitów, wyjaśnienie pustych komórek, "
                 "kandydaci do dyżuru, opis pliku, obciążenie nauczycieli, eksport tabel, kart i kalendarzy.",
                 "kordat-cli");
    app.formatter(std::make_shared<PolishFormatter>());
    app.option_defaults()->group("Opcje");
    app.set_help_flag("-h,--help", "pokaż pomoc i zakończ")->group("Opcje");
    bool version = false;
    app.add_flag("--version", version, "pokaż wersję programu i zakończ");
    // Allows zero or one command. allow_extras keeps unknown words in remaining() instead of
    // throwing, so Run can name them itself.
    app.require_subcommand(0, 1);
    app.allow_extras();
    std::vector<CliCommand> commands;
    // Each factory adds its subcommand to app and returns that parser paired with its runner.
    for (CommandFactory add : AllCommands)
        commands.push_back(add(app));
    app.footer("Rejony i momenty mają numery od 0, w kolejności pliku (wypisuje je kordat-cli info PLIK).\n" +
               std::string(CommandFooter) + "\nPomoc polecenia: kordat-cli POLECENIE --help");

    // CLI11's parse on a vector takes the arguments in reverse order, last first, so the list is
    // reversed before parsing.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        io.Out << app.help(); // the help of the command given, if any
        return CliStatus::Ok;
    } catch (const CLI::ParseError& e) {
        // The first command whose parser had started gets the error, so both the message and the
        // help hint name that command.
        for (const CliCommand& c : commands) {
            if (c.Parser->parsed())
                return UsageErrorWithHelp(io, c.Parser->get_name(), PolishParseError(e, *c.Parser));
        }
        return UsageErrorWithHelp(io, "", PolishParseError(e, app));
    }

    const CliCommand* chosen = nullptr;
    // Picks the last command whose parser was used, since at most one command is allowed.
    for (const CliCommand& c : commands) {
        if (c.Parser->parsed())
            chosen = &c;
    }
    // When no command was chosen, a first leftover word that does not start with '-' is treated as
    // a mistyped command name. Otherwise the leftovers are listed.
    if (const std::vector<std::string> leftovers = app.remaining(); !leftovers.empty()) {
        const std::string& first = leftovers.front();
        if (chosen == nullptr && !first.empty() && first[0] != '-')
            return UsageErrorWithHelp(io, "", UnknownCommand(first, commands));
        return UsageErrorWithHelp(io, "", LeftoverMessage(leftovers, app));
    }
    // --version is checked only after the leftover checks, so stray arguments fail even when
    // --version is given.
    if (version) {
        io.Out << "kordat-cli " << KORDAT_VERSION << '\n';
        return CliStatus::Ok;
    }
    if (chosen == nullptr)
        return UsageErrorWithHelp(io, "", "brak polecenia; " + CommandList(commands));
    // Leftovers inside the chosen command are reported with that command's help hint.
    if (const std::vector<std::string> leftovers = chosen->Parser->remaining(); !leftovers.empty())
        return UsageErrorWithHelp(io, chosen->Parser->get_name(), LeftoverMessage(leftovers, *chosen->Parser));
    return chosen->Run(io);
}

} // namespace

int RunKordatCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool outIsTerminal)
{
    // The stream reporter is installed for the whole call, so errors raised anywhere during the
    // run reach err.
    StreamReporter reporter(err);
    ScopedErrorReporter scope(&reporter);
    CliStreams io{out, err, outIsTerminal};
    return FinishOutput(Run(args, io), io);
}
