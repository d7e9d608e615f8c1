/*
 * Runs fuzz input through two user paths on a copy of a sample duty plan that is loaded once. One
 * reads a timetable through the new-plan wizard; the other pastes text into a table editor. After
 * each, Require checks the plan's invariants and aborts with a message on a violation, so the
 * fuzzer reports the input as a crash.
 */
#include "input_targets.h"

#include "plan_invariants.h"

#include "app/dokument.h"
#include "app/new_plan_wizard.h"
#include "app/tables/areas_table.h"
#include "app/tables/limits_table.h"
#include "app/tables/mini_edi.h"
#include "app/tables/moments_table.h"
#include "grid/recording_host.h"
#include "model/cp1250.h"
#include "model/plan_kind.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr TRect Desktop{0, 0, 1920, 1080};

// Loaded once: the fuzzers run the targets millions of times.
const TDokument& SamplePlan()
{
    // If the sample plan does not load, every run would be meaningless, so the target aborts at
    // once.
    static const TDokument doc = [] {
        TDokument d(TOgolne(TParametryUruchomieniowe({}, RunEnvironment{})));
        std::ifstream in(KORDAT_SAMPLE_PLAN, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!d.LoadBytes(std::move(bytes), DutyPlanFile, Desktop)) {
            std::fprintf(stderr, "cannot load the sample plan %s\n", KORDAT_SAMPLE_PLAN);
            std::abort();
        }
        return d;
    }();
    return doc;
}

void Require(const TDokument& doc, const char* what)
{
    const std::string violation = PlanInvariantViolation(doc);
    if (!violation.empty()) {
        std::fprintf(stderr, "%s: %s\n", what, violation.c_str());
        std::abort();
    }
}

} // namespace

void RebuildOverTimetable(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return;
    // Each run works on its own copy of the sample.
    TDokument doc = SamplePlan();
    // Saved before the wizard runs, so a failed read can be checked for changes afterwards.
    const std::vector<std::uint8_t> before = doc.SaveBytes();
    const std::uint8_t ticks = data[0];
    NewPlanWizard wizard;
    wizard.Start();
    // The wizard receives the load as a callback, and the bytes after the first go in as a
    // timetable file.
    const bool read = wizard.Indicate(doc, [&] {
        return doc.LoadBytes(std::vector<std::uint8_t>(data + 1, data + size), TimetableFile, Desktop)
                   ? TimetableOpen::Read
                   : TimetableOpen::Failed;
    });
    RescueOffer& offer = wizard.Offer();
    RescueBox* boxes[] = {&offer.MomentNames, &offer.Areas, &offer.Limits, &offer.Plan};
    // Bit i of the first byte ticks box i, but only if that box is enabled. For example, 0b0101
    // ticks MomentNames and Limits when both are enabled.
    for (int i = 0; i < 4; ++i)
        boxes[i]->Ticked = boxes[i]->Enabled && (ticks >> i & 1) != 0;
    wizard.Close(doc);
    // A timetable that failed to load must leave the saved bytes unchanged.
    if (!read && doc.SaveBytes() != before) {
        std::fprintf(stderr, "a timetable that did not load changed the plan\n");
        std::abort();
    }
    Require(doc, "after the wizard's rebuild");
}

void PasteIntoEditor(const std::uint8_t* data, std::size_t size)
{
    // The first three bytes are control bytes.
    if (size < 3)
        return;
    TDokument doc = SamplePlan();
    TMiniEdi typing;
    std::unique_ptr<TableContent> table;
    switch (data[0] % 3) {
    case 0:
        table = std::make_unique<MomentsTable>(doc, typing);
        break;
    case 1:
        table = std::make_unique<AreasTable>(doc, typing);
        break;
    default:
        table = std::make_unique<LimitsTable>(doc, typing);
        break;
    }
    TCellEdi grid;
    RecordingHost host;
    grid.SetHost(&host);
    grid.SetClientSize(900, 600);
    table->Bind(grid);
    // The column is 0-7, taken from the second byte, and the row 0-255, taken from the third.
    grid.UstawKursor(data[1] % 8, data[2]);
    // The rest is decoded as Windows-1250 and placed on the recording host's clipboard, which
    // ze_schowka pastes from.
    host.clipboard.SetText(Cp1250ToWide(std::string(reinterpret_cast<const char*>(data + 3), size - 3)));
    grid.ze_schowka();
    Require(doc, "after a paste");
}
