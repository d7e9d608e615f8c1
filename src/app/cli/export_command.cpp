/*
 * Writes one window's table to a file, or teachers' duty sheets, or duty calendars. RunExport
 * hands the two special tables to their own runs and handles the window grids itself. Each run
 * first checks every option that needs no plan, then checks the output, loads the plan and checks
 * the numbers against its counts. Only then does it build the bytes and write them with
 * WriteFileSafely. Usage errors end with CliStatus::Usage and file errors with FileFailed, each
 * with a message on standard error; a success line goes to standard output.
 */
#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/cli/index_range.h"
#include "app/cli/parse_errors.h"
#include "app/dokument.h"
#include "app/export/export_format.h"
#include "app/export/export_layout.h"
#include "app/export/exported_table.h"
#include "app/export/graphic_export.h"
#include "app/export/text_export.h"
#include "app/export/xlsx_export.h"
#include "app/export/duty_calendar.h"
#include "app/export/teacher_sheet.h"
#include "model/cp1250.h"
#include "model/dates.h"
#include "model/plan_kind.h"
#include "model/safe_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <ostream>

namespace {

// Holds the options as typed. Numbers is indexed like Params (0 teacher, 1 area, 2 room, 3
// moment), and an empty string there means the option was not given.
struct ExportArgs {
    std::string In;
    OutputArgs Output;
    std::string Table;
    std::string Format; // empty: from the output's extension
    // Left out: the default (the window's title, auto, width, utf-8, the
    // plan's week and the end of lessons).
    std::optional<std::string> Title;
    std::optional<std::string> Orientation;
    std::optional<std::string> Fit;
    std::optional<std::string> Encoding;
    std::string From;
    std::string Until;
    // The numbers as typed, checked here so the messages are our own.
    std::string Numbers[4];
};

struct ParamInfo {
    ExportParam Param;
    const char* Option;
    const PolishNoun* Noun;
};
// The order matches ExportArgs::Numbers, and it is also the order in which the numbers are checked
// and their errors reported.
constexpr ParamInfo Params[4] = {
    {ExportParam::Teacher, "--teacher", &TeacherNoun},
    {ExportParam::Area, "--area", &AreaNoun},
    {ExportParam::Room, "--room", &RoomNoun},
    {ExportParam::Moment, "--moment", &MomentNoun},
};

constexpr PolishNoun FileNoun{"plik", "pliki", "plików"};
constexpr PolishNoun EventNoun{"wydarzenie", "wydarzenia", "wydarzeń"};

int ParamCount(const TDokument& doc, ExportParam param)
{
    switch (param) {
    case ExportParam::Teacher: return doc.Szkola.TeacherCount();
    case ExportParam::Area: return doc.Dyzurowanie.AreaCount();
    case ExportParam::Room: return doc.Szkola.RoomCount();
    // Moment, and any value not listed, falls through to the moment count.
    case ExportParam::Moment: break;
    }
    return doc.Dyzurowanie.MomentCount();
}

int Usage(std::ostream& err, const std::string& text)
{
    err << "kordat-cli: błędne wywołanie: " << text << '\n';
    return CliStatus::Usage;
}

// An option given for a table it says nothing for is refused, as a number
// the table does not take is, rather than passed over without a word.
struct GivenOption {
    bool Given;
    const char* Name;
};

// Returns the refusal of the first given option in the list, so only one message is written.
std::optional<int> RefuseOptions(std::initializer_list<GivenOption> options, const char* table, std::ostream& err)
{
    for (const GivenOption& o : options)
        if (o.Given)
            return Usage(err, std::string(o.Name) + ": tabela " + table + " nie przyjmuje tej opcji");
    return std::nullopt;
}

// A teacher's sheets and calendar take --teacher alone of the numbers.
std::optional<int> RefuseNumbersButTheTeacher(const ExportArgs& args, const char* table, std::ostream& err)
{
    // Starts at 1 to pass over the teacher, the one number these tables take.
    for (int i = 1; i < 4; ++i)
        if (const auto refused = RefuseOptions({{!args.Numbers[i].empty(), Params[i].Option}}, table, err))
            return refused;
    return std::nullopt;
}

// --encoding as the text exports take it; none (after the message) for an
// unknown name.
std::optional<TextEncoding> EncodingOption(const ExportArgs& args, std::ostream& err)
{
    // Also called when --encoding was not given, which then means utf-8; each encoding is accepted
    // under both of its names.
    const std::string name = args.Encoding.value_or("utf-8");
    if (name == "cp1250" || name == "windows-1250")
        return TextEncoding::Cp1250;
    if (name == "utf-8" || name == "utf8")
        return TextEncoding::Utf8;
    Usage(err, "--encoding " + name + ": nieznane kodowanie (są: utf-8, cp1250)");
    return std::nullopt;
}

// The tables that are not a window's grid: each teacher's sheet, his calendar.
constexpr const char* SheetsTable = "teacher-sheets";
constexpr const char* CalendarTable = "calendar";

std::string TableNames()
{
    std::string names;
    for (const ExportTableKind& kind : ExportTables())
        names += (names.empty() ? "" : ", ") + std::string(kind.Name);
    // The window tables from ExportTables come first, then the sheets and the calendar, all joined
    // with ", ".
    return names + ", " + SheetsTable + ", " + CalendarTable;
}

// "2024-09-02" as an OLE date; none for anything else.
std::optional<double> ParseIsoDate(const std::string& text)
{
    int year = 0;
    int month = 0;
    int day = 0;
    char tail = 0;
    // The text must be exactly ten characters and give exactly three fields. "2024-9-021" is ten
    // long, but %c picks up its trailing 1, so sscanf returns 4 and the text is refused.
    if (text.size() != 10 || std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3)
        return std::nullopt;
    try {
        // A date that EncodeDate cannot encode throws DateConversionError, which gives none here.
        return EncodeDate(year, month, day);
    } catch (const DateConversionError&) {
        return std::nullopt;
    }
}

// "plany/a.krd" gives "a".
std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

bool SaveBytes(const std::string& path, const std::string& text, CliStreams& io)
{
    // The text is passed as raw bytes, already in its final encoding.
    const FileWriteResult written = WriteFileSafely(path, std::vector<std::uint8_t>(text.begin(), text.end()));
    if (written)
        return true;
    // The message ends by saying that any existing file was left as it was.
    ReportFileError(io.Err, "plik wynikowy", path, WriteProblemText(written) + "; plik, jeśli był, pozostał bez zmian");
    return false;
}

// The teacher the command line names, checked against the plan; none for all.
bool TeacherOption(const ExportArgs& args, const TDokument* doc, std::optional<int>& teacher, CliStreams& io,
                   int& status)
{
    // Called twice by each run: first with no document, before anything is read, so only the
    // number's form is checked; then with the loaded plan, to check it against the teacher count.
    // No --teacher leaves `teacher` empty and succeeds; `status` is set only when false is
    // returned.
    if (args.Numbers[0].empty())
        return true;
    std::string problem;
    teacher = ParseIndex(args.Numbers[0], problem);
    if (!teacher) {
        status = Usage(io.Err, "--teacher: " + problem);
        return false;
    }
    if (doc) {
        if (const auto outside = IndexOutsideTable(*teacher, doc->Szkola.TeacherCount(), "--teacher", TeacherNoun)) {
            status = Usage(io.Err, *outside);
            return false;
        }
    }
    return true;
}

// Each check here that needs no plan comes before the output check and the load, so a wrong
// command line ends without touching any file.
int RunSheetsExport(const ExportArgs& args, CliStreams& io)
{
    std::string formatName = args.Format;
    if (formatName.empty()) {
        // The extension is turned into its format name, so both ways go through ExportFormatNamed
        // and the same check below.
        const std::optional<ExportFormat> byPath = ExportFormatOfPath(args.Output.Path);
        formatName = byPath ? ExportFormatName(*byPath) : "";
    }
    const std::optional<ExportFormat> format = ExportFormatNamed(formatName);
    // An unknown name, a missing extension and any format other than pdf, html or txt all get the
    // one message.
    if (!format || (*format != ExportFormat::Pdf && *format != ExportFormat::Html && *format != ExportFormat::Txt))
        return Usage(io.Err, "karty nauczycieli zapisuję jako pdf, html albo txt: podaj --format albo rozszerzenie "
                             "pliku");
    if (*format == ExportFormat::Pdf && !GraphicExportAvailable())
        return Usage(io.Err, "format pdf nie jest dostępny: ta wersja kordat-cli jest zbudowana bez Qt");
    if (const auto refused = RefuseNumbersButTheTeacher(args, SheetsTable, io.Err))
        return *refused;
    // --encoding is refused with pdf and html; with txt it chooses the encoding.
    if (const auto refused = RefuseOptions({{args.Title.has_value(), "--title"},
                                               {args.Orientation.has_value(), "--orientation"},
                                               {args.Fit.has_value(), "--fit"},
                                               {!args.From.empty(), "--from"},
                                               {!args.Until.empty(), "--until"},
                                               {args.Encoding.has_value() && *format != ExportFormat::Txt, "--encoding"}},
                                              SheetsTable, io.Err))
        return *refused;
    const std::optional<TextEncoding> encoding = EncodingOption(args, io.Err);
    if (!encoding)
        return CliStatus::Usage;
    int status = 0;
    std::optional<int> teacher;
    if (!TeacherOption(args, nullptr, teacher, io, status))
        return status;
    if (const auto checked = CheckOutput(args.Output, {args.In}, io.Err))
        return *checked;
    TDokument doc;
    if (!LoadPlanForCli(doc, args.In, DutyPlanFile, io.Err))
        return CliStatus::FileFailed;
    if (!TeacherOption(args, &doc, teacher, io, status))
        return status;

    const std::vector<TeacherSheet> sheets = BuildTeacherSheets(doc, teacher);
    // The heading takes the input file's name without folder or extension, converted to CP1250.
    const SheetHeading heading = SheetHeadingOf(doc, Utf8ToCp1250(StemOf(args.In)));
    std::string bytes;
    if (*format == ExportFormat::Pdf) {
        std::string problem;
        const auto pdf = TeacherSheetsPdf(sheets, heading, problem);
        if (!pdf) {
            ReportFileError(io.Err, "plik wynikowy", args.Output.Path, problem);
            return CliStatus::FileFailed;
        }
        bytes.assign(pdf->begin(), pdf->end());
    } else {
        bytes = *format == ExportFormat::Html ? TeacherSheetsHtml(sheets, heading) : TeacherSheetsText(sheets, heading);
        // Only txt is converted to CP1250; html and pdf bytes are written as they were built.
        if (*format == ExportFormat::Txt && *encoding == TextEncoding::Cp1250)
            bytes = Utf8ToCp1250(bytes);
    }
    if (!SaveBytes(args.Output.Path, bytes, io))
        return CliStatus::FileFailed;
    io.Out << "Zapisano karty dyżurów (" << sheets.size() << ") do „" << args.Output.Path << "” ("
           << ExportFormatName(*format) << ").\n";
    return FinishOutput(CliStatus::Ok, io);
}

// Calendars cover a date range, for one teacher or for every teacher; the options checked first
// are those a calendar never takes.
int RunCalendarExport(const ExportArgs& args, CliStreams& io)
{
    if (const auto refused = RefuseNumbersButTheTeacher(args, CalendarTable, io.Err))
        return *refused;
    if (const auto refused = RefuseOptions({{args.Title.has_value(), "--title"},
                                               {args.Orientation.has_value(), "--orientation"},
                                               {args.Fit.has_value(), "--fit"},
                                               {args.Encoding.has_value(), "--encoding"}},
                                              CalendarTable, io.Err))
        return *refused;
    // An empty --format is taken as ics, whatever the output's extension.
    if (!args.Format.empty() && args.Format != "ics")
        return Usage(io.Err, "--format " + args.Format + ": kalendarz zapisuję tylko jako ics");
    std::optional<double> from;
    std::optional<double> until;
    // The assignment sits inside the condition, so `from` holds the date whenever the text parses.
    if (!args.From.empty() && !(from = ParseIsoDate(args.From)))
        return Usage(io.Err, "--from " + args.From + ": podaj datę jako RRRR-MM-DD, np. 2024-09-02");
    if (!args.Until.empty() && !(until = ParseIsoDate(args.Until)))
        return Usage(io.Err, "--until " + args.Until + ": podaj datę jako RRRR-MM-DD, np. 2025-06-27");
    int status = 0;
    std::optional<int> teacher;
    if (!TeacherOption(args, nullptr, teacher, io, status))
        return status;
    // One teacher: a file; all of them: a file each in the folder -o names.
    const std::filesystem::path out(args.Output.Path);
    std::error_code ec;
    const bool folder = !teacher;
    // A failed is_directory check, with the error left in ec, counts as no folder and is a usage
    // error.
    if (folder && !std::filesystem::is_directory(out, ec))
        return Usage(io.Err, "-o " + args.Output.Path +
                                 ": bez --teacher kalendarze wszystkich nauczycieli zapisuję do istniejącego folderu, "
                                 "po jednym pliku .ics na nauczyciela");
    // In folder mode the output check is skipped, because -o is a folder and each file's name
    // comes from CalendarFileName.
    if (!folder)
        if (const auto checked = CheckOutput(args.Output, {args.In}, io.Err))
            return *checked;
    TDokument doc;
    if (!LoadPlanForCli(doc, args.In, DutyPlanFile, io.Err))
        return CliStatus::FileFailed;
    if (!TeacherOption(args, &doc, teacher, io, status))
        return status;
    CalendarRange range = DefaultCalendarRange(doc);
    if (from)
        range.From = *from;
    // The default end is computed from the start actually used, so --from alone also moves the
    // end.
    range.Until = until ? *until : EndOfLessons(range.From);
    // This check comes only after the plan is read, because the default range comes from it.
    if (range.Until < range.From)
        return Usage(io.Err, "--until: data końcowa jest przed początkową");

    const int first = teacher.value_or(0);
    // With a teacher the loop runs once, for that teacher; without one, it runs from 0 to the
    // teacher count minus one.
    const int end = teacher ? *teacher + 1 : doc.Szkola.TeacherCount();
    int files = 0;
    int events = 0;
    for (int t = first; t < end; ++t) {
        const DutyCalendar calendar = TeacherCalendar(doc, t, range);
        // Warnings are written for every teacher, including those whose calendar is then skipped.
        for (const std::string& warning : calendar.Warnings)
            io.Err << "kordat-cli: uwaga: " << warning << '\n';
        // In folder mode a teacher with no events gets no file, but a single named teacher's file
        // is written even when it is empty.
        if (folder && calendar.Events == 0)
            continue;
        const std::string path = folder ? (out / CalendarFileName(doc, t)).string() : args.Output.Path;
        // The first failed write ends the run, and the files written before it are left in place.
        if (!SaveBytes(path, calendar.Ics, io))
            return CliStatus::FileFailed;
        ++files;
        events += calendar.Events;
    }
    io.Out << "Zapisano kalendarze dyżurów: " << Counted(files, FileNoun) << ", " << Counted(events, EventNoun)
           << " (do „" << args.Output.Path << "”).\n";
    return FinishOutput(CliStatus::Ok, io);
}

std::string FormatNames()
{
    std::string names;
    for (const char* name : ExportFormatNames)
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

bool Needs(const ExportTableKind& kind, ExportParam param)
{
    for (const ExportParam p : kind.Needs)
        if (p == param)
            return true;
    return false;
}

int RunExport(const ExportArgs& args, CliStreams& io)
{
    // The two special names are tested before the lookup in ExportTables.
    if (args.Table == SheetsTable)
        return RunSheetsExport(args, io);
    if (args.Table == CalendarTable)
        return RunCalendarExport(args, io);
    const ExportTableKind* kind = FindExportTable(args.Table);
    if (!kind) {
        // The name list for ClosestName includes the two special tables, so they too can be
        // suggested.
        std::vector<std::string> names;
        for (const ExportTableKind& k : ExportTables())
            names.emplace_back(k.Name);
        names.emplace_back(SheetsTable);
        names.emplace_back(CalendarTable);
        std::string text = "--table: nieznana tabela „" + args.Table + "” (są: " + TableNames() + ")";
        if (const std::string near = ClosestName(args.Table, names); !near.empty())
            text += "; czy chodziło o " + near + "?";
        return Usage(io.Err, text);
    }
    // The date options belong to the calendar alone.
    if (const auto refused =
            RefuseOptions({{!args.From.empty(), "--from"}, {!args.Until.empty(), "--until"}}, kind->Name, io.Err))
        return *refused;
    // An explicit --format wins over the output's extension, and the two cases get different
    // messages below.
    const std::optional<ExportFormat> format =
        args.Format.empty() ? ExportFormatOfPath(args.Output.Path) : ExportFormatNamed(args.Format);
    if (!format) {
        if (args.Format.empty())
            return Usage(io.Err, "nie wiadomo, w jakim formacie zapisać „" + args.Output.Path +
                                     "”: podaj --format albo rozszerzenie pliku (" + FormatNames() + ")");
        return Usage(io.Err, "--format " + args.Format + ": nieznany format (są: " + FormatNames() + ")");
    }
    // The encoding is checked for every format, but only the txt table uses it.
    const std::optional<TextEncoding> encodingGiven = EncodingOption(args, io.Err);
    if (!encodingGiven)
        return CliStatus::Usage;
    const TextEncoding encoding = *encodingGiven;
    const bool graphic = *format == ExportFormat::Pdf || *format == ExportFormat::Png;
    if (graphic && !GraphicExportAvailable())
        return Usage(io.Err, std::string("format ") + ExportFormatName(*format) +
                                 " nie jest dostępny: ta wersja kordat-cli jest zbudowana bez Qt");

    // Each number the table needs, none it does not.
    ExportTableParams params;
    // Each of the four numbers is required exactly when the table needs it. A needed number that
    // is missing and a number given but not needed are both usage errors, reported for the first
    // such option in Params order.
    for (int i = 0; i < 4; ++i) {
        const ParamInfo& info = Params[i];
        const std::string& given = args.Numbers[i];
        if (given.empty()) {
            if (Needs(*kind, info.Param))
                return Usage(io.Err, std::string("tabela ") + kind->Name + " wymaga " + info.Option);
            continue;
        }
        if (!Needs(*kind, info.Param))
            return Usage(io.Err, std::string(info.Option) + ": tabela " + kind->Name + " nie przyjmuje tej opcji");
        std::string problem;
        // A parsed value is stored by the conditional expression below into the field of params
        // that belongs to its parameter.
        const std::optional<int> value = ParseIndex(given, problem);
        if (!value)
            return Usage(io.Err, std::string(info.Option) + ": " + problem);
        (info.Param == ExportParam::Teacher ? params.Teacher
         : info.Param == ExportParam::Area  ? params.Area
         : info.Param == ExportParam::Room  ? params.Room
                                            : params.Moment) = *value;
    }

    // The output is checked only after every option has been found sound, and before the plan is
    // read.
    if (const auto status = CheckOutput(args.Output, {args.In}, io.Err))
        return *status;
    TDokument doc;
    if (!LoadPlanForCli(doc, args.In, DutyPlanFile, io.Err))
        return CliStatus::FileFailed;
    // Bounds need the loaded plan, so they are checked only now; only the parameters set above are
    // looked at.
    for (const ParamInfo& info : Params) {
        if (const std::optional<int> value = params.Get(info.Param)) {
            if (const auto outside = IndexOutsideTable(*value, ParamCount(doc, info.Param), info.Option, *info.Noun))
                return Usage(io.Err, *outside);
        }
    }

    // Orientation and fit default to auto and width when not given.
    const std::optional<PageOrientation> orientation = PageOrientationNamed(args.Orientation.value_or("auto"));
    if (!orientation)
        return Usage(io.Err, "--orientation " + *args.Orientation + ": nieznane ułożenie (są: portrait, landscape, auto)");
    const std::optional<PrintFit> fit = PrintFitNamed(args.Fit.value_or("width"));
    if (!fit)
        return Usage(io.Err, "--fit " + *args.Fit + ": nieznane dopasowanie (są: none, width, page)");
    const ExportPageOptions pages{*orientation, *fit};

    ExportedTable table(doc, *kind, params);
    // The title is held in CP1250: a given title is converted from UTF-8, and the title is
    // converted back for the success line.
    const std::string title = args.Title ? Utf8ToCp1250(*args.Title) : table.Title();
    std::string problem;
    std::optional<std::vector<std::uint8_t>> bytes;
    // Only xlsx, pdf and png can fail here, leaving `bytes` empty with the reason in `problem`;
    // txt and html always give bytes.
    switch (*format) {
    case ExportFormat::Txt: {
        const std::string text = TableText(table.Grid(), encoding);
        bytes.emplace(text.begin(), text.end());
        break;
    }
    case ExportFormat::Html: {
        const std::string page = TableHtml(table.Grid(), title);
        bytes.emplace(page.begin(), page.end());
        break;
    }
    case ExportFormat::Xlsx:
        bytes = TableXlsx(table.Grid(), title, pages, problem);
        break;
    case ExportFormat::Pdf:
    case ExportFormat::Png:
        bytes = TableGraphic(table.Grid(), title, *format, pages, problem);
        break;
    }
    if (!bytes) {
        ReportFileError(io.Err, "plik wynikowy", args.Output.Path, problem + "; plik, jeśli był, pozostał bez zmian");
        return CliStatus::FileFailed;
    }
    // The file is written only after the whole content has been built, so a failed build never
    // reaches WriteFileSafely.
    if (const FileWriteResult written = WriteFileSafely(args.Output.Path, *bytes); !written) {
        ReportFileError(io.Err, "plik wynikowy", args.Output.Path,
                        WriteProblemText(written) + "; plik, jeśli był, pozostał bez zmian");
        return CliStatus::FileFailed;
    }
    io.Out << "Zapisano tabelę „" << Cp1250ToUtf8(title) << "” do „" << args.Output.Path << "” ("
           << ExportFormatName(*format) << ").\n";
    return FinishOutput(CliStatus::Ok, io);
}

} // namespace

CliCommand AddExportCommand(CLI::App& app)
{
    // The arguments live in a shared pointer that the run closure holds, so the references CLI11
    // bound to their fields stay valid after this function returns.
    auto args = std::make_shared<ExportArgs>();
    CLI::App* command = AddCommand(app, "export",
        "Zapisuje tabelę jednego okna (w układzie zapisanym w planie) do pliku: tekst, HTML, PDF, PNG albo XLSX; "
        "karty dyżurów nauczycieli (PDF, HTML, tekst) albo ich kalendarze dyżurów (iCalendar, .ics).");
    AddFileArgument(command, args->In, "plik planu dyżurów (.krd)");
    command->add_option("--table", args->Table, "tabela: " + TableNames())->required()->type_name(CliWords::Key);
    command->add_option("--teacher", args->Numbers[0],
                        "nauczyciel (teacher-micro, where; teacher-sheets i calendar: tylko ten jeden)")
        ->type_name(CliWords::Number);
    command->add_option("--area", args->Numbers[1], "rejon (area-micro, who)")->type_name(CliWords::Number);
    command->add_option("--room", args->Numbers[2], "sala (room-micro)")->type_name(CliWords::Number);
    command->add_option("--moment", args->Numbers[3], "moment (who, where)")->type_name(CliWords::Number);
    command->add_option("--format", args->Format, "format: " + FormatNames() + " (domyślnie z rozszerzenia pliku)")
        ->type_name(CliWords::Key);
    // Title and the other optional strings stay empty when not given, and that is how the sheets
    // and calendar runs tell which options to refuse.
    command->add_option("--title", args->Title, "tytuł nad tabelą (domyślnie tytuł okna)");
    command->add_option("--orientation", args->Orientation,
                        "ułożenie strony A4 (pdf, xlsx): portrait, landscape albo auto — to, które daje mniej stron "
                        "(domyślnie auto)")
        ->type_name(CliWords::Key);
    command->add_option("--fit", args->Fit,
                        "dopasuj do strony (pdf, xlsx): none, width — do szerokości, page — całość na jednej stronie "
                        "(domyślnie width)")
        ->type_name(CliWords::Key);
    command->add_option("--from", args->From,
                        "calendar: pierwszy dzień dyżurów, RRRR-MM-DD (domyślnie początek tygodnia planu)");
    command->add_option("--until", args->Until,
                        "calendar: ostatni dzień dyżurów, RRRR-MM-DD (domyślnie koniec zajęć w roku szkolnym: "
                        "pierwszy piątek po 20 czerwca)");
    command->add_option("--encoding", args->Encoding, "kodowanie pliku txt (tabele i karty): utf-8 (domyślnie) albo cp1250")
        ->type_name(CliWords::Key);
    // No --force is offered, so an output that names one of the inputs is always refused.
    AddOutputOptions(command, args->Output, false);
    return {command, [args](CliStreams& io) { return RunExport(*args, io); }};
}
