/*
 * Benchmarks exporting a large generated school: building teacher sheets and rendering them to
 * PDF, and building one calendar per teacher. Both benchmarks share one document that LargeSchool
 * builds on first use. Each runs exactly three iterations and reports counters taken from its last
 * iteration.
 */
#include "app/dokument.h"
#include "app/export/duty_calendar.h"
#include "app/export/graphic_export.h"
#include "app/export/teacher_sheet.h"
#include "schoolgen/duty_generator.h"
#include "schoolgen/school_generator.h"

#include <benchmark/benchmark.h>

namespace {

// A school of 250 teachers with its duty data (the generator fills the first
// two days of the table).
TDokument& LargeSchool()
{
    // The static lambda runs only on the first call, so generating the school and its duty data is
    // never timed. Both generators take the same seed, 2024, so the duty data is made for this
    // school.
    static TDokument doc = [] {
        TDokument d;
        SchoolSize size = SchoolSize::Large();
        size.Teachers = 250;
        size.Classes = 115;
        size.Rooms = 160;
        d.Szkola = GenerateSchool(2024, size);
        GenerateDutyData(2024, d.Szkola, d.Dyzurowanie, 40);
        return d;
    }();
    return doc;
}

void BM_TeacherSheetsPdf(benchmark::State& state)
{
    const TDokument& doc = LargeSchool();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<TeacherSheet> sheets = BuildTeacherSheets(doc);
        std::string problem;
        const auto pdf = TeacherSheetsPdf(sheets, SheetHeadingOf(doc, "Szkoła"), problem);
        // A failed export, where the optional is empty, records 0 bytes. So pdf_kB shows 0 when
        // the last iteration failed.
        bytes = pdf ? pdf->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["teachers"] = doc.Szkola.TeacherCount();
    state.counters["pdf_kB"] = static_cast<double>(bytes) / 1024;
}
BENCHMARK(BM_TeacherSheetsPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AllCalendars(benchmark::State& state)
{
    const TDokument& doc = LargeSchool();
    const CalendarRange range = DefaultCalendarRange(doc);
    int events = 0;
    for (auto _ : state) {
        // Reset on each iteration, so the counter counts one pass over all teachers rather than
        // the sum of three passes.
        events = 0;
        for (int t = 0; t < doc.Szkola.TeacherCount(); ++t)
            events += TeacherCalendar(doc, t, range).Events;
        benchmark::DoNotOptimize(events);
    }
    state.counters["events"] = events;
}
BENCHMARK(BM_AllCalendars)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
