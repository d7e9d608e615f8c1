#include "app/cli/cli_files.h"

#include "app/cli/cli.h"
#include "app/cli/command.h"
#include "app/dokument.h"
#include "model/errors.h"
#include "model/plan_file.h"
#include "model/plan_kind.h"
#include "model/plan_reader.h"
#include "model/safe_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const std::string& text)
{
    return "„" + text + "”";
}

std::string SystemCause(int error)
{
    switch (error) {
    case ENOENT: return "nie ma takiego pliku";
    case EACCES:
    case EPERM: return "brak uprawnień";
    case EISDIR: return "to folder, nie plik";
    case ENOTDIR: return "część ścieżki nie jest folderem";
    case ENAMETOOLONG: return "za długa nazwa";
    case ELOOP: return "dowiązania symboliczne tworzą pętlę";
    case EROFS: return "system plików jest tylko do odczytu";
    case ENOSPC: return "brak miejsca na dysku";
    default: return "błąd systemu nr " + std::to_string(error);
    }
}

// Collects the codes a load or save reports, to describe them in one message.
class CodeRecorder : public ErrorReporter {
public:
    void ShowError(int code) override { Codes.push_back(code); }
    bool Has(int code) const { return std::find(Codes.begin(), Codes.end(), code) != Codes.end(); }
    std::vector<int> Codes;
};

bool LoadsAs(const std::string& path, int kind)
{
    CodeRecorder silent;
    ScopedErrorReporter scope(&silent);
    TDokument probe;
    return probe.Load(path, kind, UnboundedDesktop());
}

// The first bytes of a file, enough for the directory and the version byte.
std::vector<std::uint8_t> Head(const std::string& path, std::uintmax_t& size)
{
    std::error_code ec;
    size = fs::file_size(path, ec);
    std::vector<std::uint8_t> bytes(TMerinOdczyt::DirectoryBytes + 1);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The directory entries of the sections the loader reads point into the file
// or say "absent" (-1); text, pictures and other programs' files fail that at
// once.
bool LooksLikePlanFile(const std::vector<std::uint8_t>& head, std::uintmax_t size)
{
    if (head.size() <= TMerinOdczyt::DirectoryBytes)
        return false;
    for (int n : PlanSectionOrder) {
        const std::size_t at = 4 * static_cast<std::size_t>(n);
        const std::uint32_t raw = std::uint32_t{head[at]} | std::uint32_t{head[at + 1]} << 8 |
                                  std::uint32_t{head[at + 2]} << 16 | std::uint32_t{head[at + 3]} << 24;
        const std::int32_t offset = static_cast<std::int32_t>(raw);
        if (offset != -1 && (offset <= static_cast<std::int32_t>(TMerinOdczyt::DirectoryBytes) ||
                             static_cast<std::uintmax_t>(offset) > size))
            return false;
    }
    return true;
}

std::string OtherKindHint(int expected)
{
    if (expected == DutyPlanFile)
        return "to plik planu lekcji, nie planu dyżurów; nowy plan dyżurów z niego: kordat-cli new PLIK -o PLAN.krd, "
               "opis: kordat-cli info --timetable PLIK";
    return "to plik planu dyżurów, nie planu lekcji; jego opis: kordat-cli info PLIK, jako stary plan w nowym: "
           "kordat-cli new PLAN_LEKCJI -o NOWY.krd --from PLIK";
}

} // namespace

std::optional<std::string> InputFileProblem(const std::string& path)
{
    if (path.empty())
        return "pusta nazwa pliku";
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return SystemCause(errno);
    if (S_ISDIR(st.st_mode))
        return "to folder, nie plik";
    if (!S_ISREG(st.st_mode))
        return "to nie jest zwykły plik";
    if (::access(path.c_str(), R_OK) != 0)
        return errno == EACCES ? "brak uprawnień do odczytu" : SystemCause(errno);
    if (st.st_size == 0)
        return "plik jest pusty";
    return std::nullopt;
}

std::optional<std::string> OutputFileProblem(const std::string& path)
{
    if (path.empty())
        return "pusta nazwa pliku";
    const fs::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return errno == ENOENT ? "nie ma folderu " + Quoted(folder) : SystemCause(errno) + " (" + Quoted(folder) + ")";
    if (!S_ISDIR(st.st_mode))
        return Quoted(folder) + " nie jest folderem";
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        return "brak uprawnień do zapisu w folderze " + Quoted(folder);
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return "to folder, nie plik";
        if (!S_ISREG(st.st_mode))
            return "to nie jest zwykły plik (plan zapisuje się tylko do pliku)";
        if ((st.st_mode & S_IWUSR) == 0)
            return WriteProblemText({FileWriteResult::Problem::ReadOnlyFile, 0}) + "; nie zastępuję go";
    }
    return std::nullopt;
}

std::string PlanFileRole(int kind)
{
    return kind == TimetableFile ? "plik planu lekcji" : "plik planu dyżurów";
}

void ReportFileError(std::ostream& err, const std::string& role, const std::string& path, const std::string& cause,
                     std::optional<int> code)
{
    err << "kordat-cli: " << role << ' ' << Quoted(path) << ": " << cause;
    if (code) {
        err << " (błąd " << *code;
        if (*code != ErrorCode::Unknown)
            err << ':' << ErrorMessage(*code);
        err << ')';
    }
    err << '\n';
}

bool LoadPlanForCli(TDokument& doc, const std::string& path, int kind, std::ostream& err)
{
    const std::string role = PlanFileRole(kind);
    if (const auto problem = InputFileProblem(path)) {
        ReportFileError(err, role, path, *problem, ErrorCode::ReadFailed);
        return false;
    }
    CodeRecorder codes;
    {
        ScopedErrorReporter scope(&codes);
        if (doc.Load(path, kind, UnboundedDesktop()))
            return true;
    }

    std::uintmax_t size = 0;
    const std::vector<std::uint8_t> head = Head(path, size);
    if (!LooksLikePlanFile(head, size)) {
        ReportFileError(err, role, path, "to nie jest plik planu dyżurów ani planu lekcji", ErrorCode::ReadFailed);
    } else if (codes.Has(ErrorCode::WrongVersion)) {
        const int version = static_cast<std::int8_t>(head[TMerinOdczyt::DirectoryBytes]);
        ReportFileError(err, role, path,
                        "nieznana wersja pliku " + std::to_string(version) + " (czytane są wersje " +
                            std::to_string(OldestPlanVersion) + "–" + std::to_string(CurrentPlanVersion) + ")",
                        ErrorCode::WrongVersion);
    } else if (const int other = kind == DutyPlanFile ? TimetableFile : DutyPlanFile; LoadsAs(path, other)) {
        ReportFileError(err, role, path, OtherKindHint(kind), ErrorCode::ReadFailed);
    } else if (codes.Has(ErrorCode::Unknown)) {
        ReportFileError(err, role, path,
                        "uszkodzony spis planu lekcji: numer nauczyciela, oddziału, sali lub przedmiotu spoza listy",
                        ErrorCode::Unknown);
    } else {
        ReportFileError(err, role, path, "plik jest uszkodzony: dane urywają się albo są ze sobą sprzeczne",
                        ErrorCode::ReadFailed);
    }
    return false;
}

bool SavePlanForCli(TDokument& doc, const std::string& path, std::ostream& err)
{
    const std::string role = "plik wynikowy";
    if (const auto problem = OutputFileProblem(path)) {
        ReportFileError(err, role, path, *problem, ErrorCode::WriteFailed);
        return false;
    }
    CodeRecorder codes;
    ScopedErrorReporter scope(&codes);
    if (doc.SavePlanFile(path))
        return true;
    ReportFileError(err, role, path,
                    WriteProblemText(LastFileWriteResult()) + "; zapis się nie udał, plik, jeśli był, pozostał bez zmian",
                    ErrorCode::WriteFailed);
    return false;
}

std::optional<std::string> OutputNamesInput(const std::string& output, const std::vector<std::string>& inputs)
{
    std::error_code ec;
    const fs::path out = fs::weakly_canonical(fs::absolute(output, ec), ec);
    for (const std::string& input : inputs) {
        if (input.empty())
            continue;
        std::error_code ec2;
        const fs::path in = fs::weakly_canonical(fs::absolute(input, ec2), ec2);
        if (!ec && !ec2 && out == in)
            return input;
        std::error_code ec3;
        if (fs::equivalent(output, input, ec3) && !ec3)
            return input;
    }
    return std::nullopt;
}

std::optional<int> CheckOutput(const OutputArgs& output, const std::vector<std::string>& inputs, std::ostream& err)
{
    if (!output.Force) {
        if (const auto input = OutputNamesInput(output.Path, inputs)) {
            err << "kordat-cli: plik wynikowy " << Quoted(output.Path) << " to plik wejściowy " << Quoted(*input)
                << "; nie nadpisuję go. Podaj inną nazwę w -o albo dodaj --force, by go zastąpić.\n";
            return CliStatus::Usage;
        }
    }
    if (const auto problem = OutputFileProblem(output.Path)) {
        ReportFileError(err, "plik wynikowy", output.Path, *problem, ErrorCode::WriteFailed);
        return CliStatus::FileFailed;
    }
    return std::nullopt;
}
