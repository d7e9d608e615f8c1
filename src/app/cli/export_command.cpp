#include "app/cli/cli.h"
#include "app/cli/cli_files.h"
#include "app/cli/commands.h"
#include "app/cli/index_range.h"
#include "app/cli/parse_errors.h"
#include "app/dokument.h"
#include "app/export/export_format.h"
#include "app/export/exported_table.h"
#include "app/export/graphic_export.h"
#include "app/export/text_export.h"
#include "app/export/xlsx_export.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"
#include "model/safe_file.h"

#include <memory>
#include <ostream>

namespace {

struct ExportArgs {
    std::string In;
    OutputArgs Output;
    std::string Table;
    std::string Format; // empty: from the output's extension
    std::optional<std::string> Title;
    // The numbers as typed, checked here so the messages are our own.
    std::string Numbers[4];
};

struct ParamInfo {
    ExportParam Param;
    const char* Option;
    const PolishNoun* Noun;
};
constexpr ParamInfo Params[4] = {
    {ExportParam::Teacher, "--teacher", &TeacherNoun},
    {ExportParam::Area, "--area", &AreaNoun},
    {ExportParam::Room, "--room", &RoomNoun},
    {ExportParam::Moment, "--moment", &MomentNoun},
};

int ParamCount(const TDokument& doc, ExportParam param)
{
    switch (param) {
    case ExportParam::Teacher: return doc.Szkola.TeacherCount();
    case ExportParam::Area: return doc.Dyzurowanie.AreaCount();
    case ExportParam::Room: return doc.Szkola.RoomCount();
    case ExportParam::Moment: break;
    }
    return doc.Dyzurowanie.MomentCount();
}

std::string TableNames()
{
    std::string names;
    for (const ExportTableKind& kind : ExportTables())
        names += (names.empty() ? "" : ", ") + std::string(kind.Name);
    return names;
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

int Usage(std::ostream& err, const std::string& text)
{
    err << "kordat-cli: błędne wywołanie: " << text << '\n';
    return CliStatus::Usage;
}

int RunExport(const ExportArgs& args, CliStreams& io)
{
    const ExportTableKind* kind = FindExportTable(args.Table);
    if (!kind) {
        std::vector<std::string> names;
        for (const ExportTableKind& k : ExportTables())
            names.emplace_back(k.Name);
        std::string text = "--table: nieznana tabela „" + args.Table + "” (są: " + TableNames() + ")";
        if (const std::string near = ClosestName(args.Table, names); !near.empty())
            text += "; czy chodziło o " + near + "?";
        return Usage(io.Err, text);
    }
    const std::optional<ExportFormat> format =
        args.Format.empty() ? ExportFormatOfPath(args.Output.Path) : ExportFormatNamed(args.Format);
    if (!format) {
        if (args.Format.empty())
            return Usage(io.Err, "nie wiadomo, w jakim formacie zapisać „" + args.Output.Path +
                                     "”: podaj --format albo rozszerzenie pliku (" + FormatNames() + ")");
        return Usage(io.Err, "--format " + args.Format + ": nieznany format (są: " + FormatNames() + ")");
    }
    const bool graphic = *format == ExportFormat::Pdf || *format == ExportFormat::Png;
    if (graphic && !GraphicExportAvailable())
        return Usage(io.Err, std::string("format ") + ExportFormatName(*format) +
                                 " nie jest dostępny: ta wersja kordat-cli jest zbudowana bez Qt");

    // Each number the table needs, none it does not.
    ExportTableParams params;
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
        const std::optional<int> value = ParseIndex(given, problem);
        if (!value)
            return Usage(io.Err, std::string(info.Option) + ": " + problem);
        (info.Param == ExportParam::Teacher ? params.Teacher
         : info.Param == ExportParam::Area  ? params.Area
         : info.Param == ExportParam::Room  ? params.Room
                                            : params.Moment) = *value;
    }

    if (const auto status = CheckOutput(args.Output, {args.In}, io.Err))
        return *status;
    TDokument doc;
    if (!LoadPlanForCli(doc, args.In, DutyPlanFile, io.Err))
        return CliStatus::FileFailed;
    for (const ParamInfo& info : Params) {
        if (const std::optional<int> value = params.Get(info.Param)) {
            if (const auto outside = IndexOutsideTable(*value, ParamCount(doc, info.Param), info.Option, *info.Noun))
                return Usage(io.Err, *outside);
        }
    }

    ExportedTable table(doc, *kind, params);
    const std::string title = args.Title ? Utf8ToCp1250(*args.Title) : table.Title();
    std::string problem;
    std::optional<std::vector<std::uint8_t>> bytes;
    switch (*format) {
    case ExportFormat::Txt: {
        const std::string text = TableText(table.Grid());
        bytes.emplace(text.begin(), text.end());
        break;
    }
    case ExportFormat::Html: {
        const std::string page = TableHtml(table.Grid(), title);
        bytes.emplace(page.begin(), page.end());
        break;
    }
    case ExportFormat::Xlsx:
        bytes = TableXlsx(table.Grid(), title, problem);
        break;
    case ExportFormat::Pdf:
    case ExportFormat::Png:
        bytes = TableGraphic(table.Grid(), title, *format, problem);
        break;
    }
    if (!bytes) {
        ReportFileError(io.Err, "plik wynikowy", args.Output.Path, problem + "; plik, jeśli był, pozostał bez zmian");
        return CliStatus::FileFailed;
    }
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
    auto args = std::make_shared<ExportArgs>();
    CLI::App* command = AddCommand(app, "export",
        "Zapisuje tabelę jednego okna (w układzie zapisanym w planie) do pliku: tekst, HTML, PDF, PNG albo XLSX.");
    AddFileArgument(command, args->In, "plik planu dyżurów (.krd)");
    command->add_option("--table", args->Table, "tabela: " + TableNames())->required()->type_name(CliWords::Key);
    command->add_option("--teacher", args->Numbers[0], "nauczyciel (teacher-micro, where)")
        ->type_name(CliWords::Number);
    command->add_option("--area", args->Numbers[1], "rejon (area-micro, who)")->type_name(CliWords::Number);
    command->add_option("--room", args->Numbers[2], "sala (room-micro)")->type_name(CliWords::Number);
    command->add_option("--moment", args->Numbers[3], "moment (who, where)")->type_name(CliWords::Number);
    command->add_option("--format", args->Format, "format: " + FormatNames() + " (domyślnie z rozszerzenia pliku)")
        ->type_name(CliWords::Key);
    command->add_option("--title", args->Title, "tytuł nad tabelą (domyślnie tytuł okna)");
    AddOutputOptions(command, args->Output, false);
    return {command, [args](CliStreams& io) { return RunExport(*args, io); }};
}
