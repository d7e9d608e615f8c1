#include "model/plan_file.h"

#include "model/errors.h"
#include "model/klepsydr.h"
#include "model/ogolne.h"
#include "model/plan_kind.h"

namespace {

template <class OpenReader>
bool RunLoad(OpenReader open, int kind, TOgolne& ogolne, const PlanFileReaders& readers)
{
    try {
        KlepsydrKursor hourglass;
        TMerinOdczyt reader = open();
        ogolne.FileVersion = reader.ReadVersionByte();
        if (ogolne.FileVersion < OldestPlanVersion || ogolne.FileVersion > CurrentPlanVersion)
            throw EMerinError(ErrorCode::WrongVersion);
        for (int n : PlanSectionOrder) {
            // The duty sections mean nothing in a timetable file, where the
            // timetable program may use those entries for data of its own.
            if (kind == TimetableFile && n >= FirstDutySection)
                continue;
            const SectionReader& read = readers.Sections[static_cast<std::size_t>(n)];
            if (read && reader.SeekSection(n))
                read(reader, kind);
        }
        if (kind == DutyPlanFile && readers.Trailing) {
            reader.SetLenient(true);
            readers.Trailing(reader);
        }
        ogolne.Modified = 0;
        return true;
    } catch (...) {
        // Whatever failed (a damaged file, memory, a bad date, an error of our
        // own already reported) the user learns that the load failed.
    }
    ReportError(ErrorCode::ReadFailed);
    return false;
}

} // namespace

bool LoadPlanFile(const std::string& fileName, int kind, TOgolne& ogolne, const PlanFileReaders& readers)
{
    return RunLoad([&] { return TMerinOdczyt(fileName); }, kind, ogolne, readers);
}

bool LoadPlanBytes(std::vector<std::uint8_t> bytes, int kind, TOgolne& ogolne, const PlanFileReaders& readers)
{
    return RunLoad([&] { return TMerinOdczyt(std::move(bytes)); }, kind, ogolne, readers);
}
