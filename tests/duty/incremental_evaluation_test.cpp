/*
 * Checks that IncrementalEvaluation always produces what the plain evaluation produces. First
 * every cell of 300 random plans is compared in both modes with EvaluateCell. Then whole automatic
 * fills are run through DutyAssignment with a deterministic chooser. One fill uses
 * CheckingEvaluation, which runs both evaluators on every cell and tells both of every change. The
 * others use PlainEvaluation alone and the default path. All of them must end with the same table,
 * load, changed flag and last variant list.
 */
#include "duty/assignment.h"
#include "duty/cell_evaluation.h"
#include "duty/evaluation.h"
#include "duty/incremental_evaluation.h"
#include "duty/selection_walk.h"

#include "duty_fixture.h"
#include "random_plan.h"
#include "support/school_builder.h"

#include <gtest/gtest.h>


namespace {

constexpr EvaluationMode Modes[] = {EvaluationMode::Automatic, EvaluationMode::List};
constexpr unsigned Schools = 300;

TEST(IncrementalEvaluation, EveryCellGivesWhatEvaluateCellGives)
{
    for (unsigned seed = 0; seed < Schools; ++seed) {
        const RandomPlan p(seed);
        // Built once per plan and reused for every cell and both modes, since nothing changes the
        // table in this loop.
        IncrementalEvaluation fast(p.School, p.Duty);
        for (EvaluationMode mode : Modes) {
            for (int m = 0; m < p.Duty.Dyzury.TableRows(); ++m) {
                for (int a = 0; a < p.Duty.Dyzury.TableColumns(); ++a) {
                    TListaWariantow expected;
                    TListaWariantow got;
                    TeacherLoad expectedLoad;
                    TeacherLoad gotLoad;
                    EvaluateCell(p.School, p.Duty, a, m, mode, expected, expectedLoad);
                    fast.Evaluate(a, m, mode, got, gotLoad);
                    // The seed and cell in the message make a failing random plan easy to rebuild.
                    ASSERT_EQ(got.Entries, expected.Entries) << "seed " << seed << " cell " << a << "," << m;
                    ASSERT_EQ(got.Moment, expected.Moment);
                    ASSERT_EQ(gotLoad, expectedLoad) << "seed " << seed;
                }
            }
        }
    }
}

// Runs both evaluations side by side on the same table and counts the cells
// where they differ; the walk goes on with the incremental one.
class CheckingEvaluation final : public CellEvaluation {
public:
    CheckingEvaluation(const TSzkola& school, const TDyzurowanie& duty) : plain_(school, duty), fast_(school, duty) {}

    void Evaluate(int area, int moment, EvaluationMode mode, TListaWariantow& list, TeacherLoad& load) override
    {
        TListaWariantow expected;
        TeacherLoad expectedLoad;
        // The plain result goes into local lists while the incremental one fills the caller's, so
        // the assignment continues with the incremental lists and the plain ones only serve for
        // the comparison.
        plain_.Evaluate(area, moment, mode, expected, expectedLoad);
        fast_.Evaluate(area, moment, mode, list, load);
        ++evaluated;
        if (list.Entries != expected.Entries || load != expectedLoad || list.Moment != expected.Moment)
            ++mismatches;
    }
    // Both evaluators get every change, so each works from the same table as the walk.
    void CellChanged(int area, int moment, std::uint8_t previous, std::uint8_t value) override
    {
        plain_.CellChanged(area, moment, previous, value);
        fast_.CellChanged(area, moment, previous, value);
    }

    int evaluated = 0;
    int mismatches = 0;

private:
    PlainEvaluation plain_;
    IncrementalEvaluation fast_;
};

// The user in the variant window: picks a row by what the list holds,
// sometimes after ranking by another column, and now and then cancels.
class DeterministicChooser final : public VariantChooser {
public:
    // The choice is derived only from the list's contents and keeps no state, so equal lists
    // always get the same choice in every fill that shares this chooser.
    std::size_t Choose(TListaWariantow& list) override
    {
        std::size_t h = static_cast<std::size_t>(list.Moment) * 31u;
        for (const TPozycjaListy& e : list.Entries)
            h = h * 131u + static_cast<std::size_t>(e.Strength + 2) * 7u + e.Teacher + static_cast<std::size_t>(e.Reason);
        if (h % 41u == 0)
            list.Cancelled = true;
        if (h % 5u == 0)
            list.Rank(static_cast<int>(h % 3u));
        // The result can be Entries.size(), one past the last row; for a list of 3 entries, h / 7
        // % 4 == 3 picks no row.
        return (h / 7u) % (list.Entries.size() + 1); // the last value: past the rows
    }
};

TEST(IncrementalEvaluation, WholeTableFillMatchesThePlainEvaluation)
{
    int evaluated = 0;
    for (unsigned seed = 0; seed < Schools; ++seed) {
        for (bool showList : {false, true}) {
            const RandomPlan start(seed);
            // Each fill starts from its own copy of the same plan, so the tables can be compared
            // afterwards.
            RandomPlan checked = start;
            RandomPlan plain = start;
            const int areas = start.Duty.AreaCount();
            const int moments = start.Duty.MomentCount();
            // Every other seed fills a part of the table, beyond its edges too.
            const int firstArea = seed % 2 ? 0 : static_cast<int>(seed % 3) - 1;
            const int firstMoment = seed % 2 ? 0 : static_cast<int>(seed % 4) - 1;
            RectangleWalk walk(firstArea, areas - (seed % 2 ? 1 : 0), firstMoment, moments - 1);

            DeterministicChooser chooser;
            DutyAssignment viaChecked(checked.School, checked.Duty);
            viaChecked.Chooser = &chooser;
            CheckingEvaluation both(checked.School, checked.Duty);
            TeacherLoad checkedLoad;
            const bool checkedChanged = viaChecked.FillAutomatically(showList, walk, checkedLoad, both);

            DutyAssignment viaPlain(plain.School, plain.Duty);
            viaPlain.Chooser = &chooser;
            PlainEvaluation reference(plain.School, plain.Duty);
            TeacherLoad plainLoad;
            const bool plainChanged = viaPlain.FillAutomatically(showList, walk, plainLoad, reference);

            // Zero mismatches shows the two evaluators agreed on every cell the walk asked for,
            // even after its own changes to the table.
            ASSERT_EQ(both.mismatches, 0) << "seed " << seed << " list " << showList;
            ASSERT_EQ(checked.Duty, plain.Duty) << "seed " << seed << " list " << showList;
            ASSERT_EQ(checkedChanged, plainChanged);
            ASSERT_EQ(checkedLoad, plainLoad);
            ASSERT_EQ(viaChecked.Variants.Entries, viaPlain.Variants.Entries);
            evaluated += both.evaluated;

            // The default path (incremental alone; in automatic mode without
            // lists but for the last cell) ends in the same table, with the
            // same last list and load.
            RandomPlan fast = start;
            DutyAssignment viaFast(fast.School, fast.Duty);
            viaFast.Chooser = &chooser;
            TeacherLoad fastLoad;
            // The call without an evaluator is the default path, and it must report the same
            // change and reach the same state as the plain fill.
            EXPECT_EQ(viaFast.FillAutomatically(showList, walk, fastLoad), plainChanged);
            ASSERT_EQ(fast.Duty, plain.Duty) << "seed " << seed;
            ASSERT_EQ(fastLoad, plainLoad) << "seed " << seed;
            ASSERT_EQ(viaFast.Variants.Entries, viaPlain.Variants.Entries) << "seed " << seed;
            ASSERT_EQ(viaFast.Variants.Moment, viaPlain.Variants.Moment) << "seed " << seed;
        }
    }
    // The schools are varied enough to exercise the walk.
    EXPECT_GT(evaluated, 10000);
}

} // namespace
