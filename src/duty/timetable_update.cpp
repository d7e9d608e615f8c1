/*
 * Carries a duty plan from an old timetable onto a new one. MatchByNames pairs teachers and rooms
 * by name and moments by (day, hour). ProposeRenames offers pairs for teachers left unmatched.
 * UpdateDutyPlan applies the match, including accepted renames, to limits, bans, areas, moments
 * and the duty table. JudgeDuties then re-evaluates each carried duty against the new timetable,
 * and every broken duty lands in one report sorted by position.
 */
#include "duty/timetable_update.h"

#include "duty/duty_queries.h"
#include "duty/dyzurowanie.h"
#include "duty/evaluation.h"
#include "model/szkola.h"
#include "model/text.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

namespace {

std::size_t At(int i)
{
    return static_cast<std::size_t>(i);
}

// Pairs each old item with the first unused new item of the same name, so
// duplicate names pair in list order.
template <class Same>
std::vector<int> MatchInOrder(int oldCount, int newCount, Same same)
{
    // The work is old × new comparisons. Example: old [A, A, B] and new [B, A, A] trace to match
    // [1, 2, 0], because the second A skips the already used position 1.
    std::vector<int> match(At(oldCount), -1);
    std::vector<char> used(At(newCount), 0);
    for (int o = 0; o < oldCount; ++o) {
        for (int n = 0; n < newCount; ++n) {
            if (!used[At(n)] && same(o, n)) {
                used[At(n)] = 1;
                match[At(o)] = n;
                break;
            }
        }
    }
    return match;
}

// The names of the classes a teacher teaches in a slot, sorted.
std::vector<std::string> ClassesAt(const TSzkola& school, int teacher, int slot)
{
    std::vector<std::string> names;
    const TUCharWektor* list = SlotList(school.Nauczle[At(teacher)].Availability, slot);
    if (list == nullptr)
        return names;
    // Class numbers past ClassCount are skipped. Sorting makes the comparison in ProposeRenames
    // independent of the order in which a slot lists its classes.
    for (std::uint8_t c : list->Elements()) {
        if (c < school.ClassCount())
            names.push_back(school.Oddzialy[c].Name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

int LessonSlots(const TSzkola& school, int teacher)
{
    int n = 0;
    for (int s = 0; s < school.Dni.SlotCount(); ++s)
        n += school.TeacherHasLesson(teacher, s) ? 1 : 0;
    return n;
}

bool Holds(int strength, std::uint8_t weak, bool weakToo)
{
    // A negative strength means the evaluation excluded the candidate. A weak result holds only
    // with weakToo.
    return strength >= 0 && (weak == 0 || weakToo);
}

} // namespace

int NameMatch::NewTeacherOf(int oldTeacher) const
{
    // A negative or out-of-range old teacher gives -1 instead of indexing, so raw table values can
    // be passed in.
    return oldTeacher >= 0 && At(oldTeacher) < Teacher.size() ? Teacher[At(oldTeacher)] : -1;
}

std::vector<BrokenDuty> UpdateReport::BrokenInPlan() const
{
    std::vector<BrokenDuty> cells;
    for (const BrokenDuty& b : Broken) {
        // Duties of gone moments carry Moment -1 and have no cell in the new plan, so they are
        // left out.
        if (b.Moment >= 0)
            cells.push_back(b);
    }
    return cells;
}

NameMatch MatchByNames(const TSzkola& oldSchool, const TSzkola& newSchool)
{
    NameMatch match;
    match.Teacher = MatchInOrder(oldSchool.TeacherCount(), newSchool.TeacherCount(), [&](int o, int n) {
        const TNaucz& a = oldSchool.Nauczle[At(o)];
        const TNaucz& b = newSchool.Nauczle[At(n)];
        // Both Name and SecondName must match, case ignored.
        return EqualIgnoringCase(a.Name, b.Name) && EqualIgnoringCase(a.SecondName, b.SecondName);
    });
    match.Room = MatchInOrder(oldSchool.RoomCount(), newSchool.RoomCount(),
        [&](int o, int n) { return EqualIgnoringCase(oldSchool.Sale[At(o)].Name, newSchool.Sale[At(n)].Name); });
    match.OldMoment.assign(At(newSchool.Dni.SlotCount()), -1);
    for (int i = 0; i < newSchool.Dni.SlotCount(); ++i) {
        const auto [day, hour] = newSchool.Dni.DayHourOf(i);
        // A day or hour that the old week lacks gives NoSlot, stored as -1.
        const int j = oldSchool.Dni.SlotOf(day, hour);
        match.OldMoment[At(i)] = j == NoSlot ? -1 : j;
    }
    return match;
}

std::vector<RenameProposal> ProposeRenames(const TSzkola& oldSchool, const TSzkola& newSchool, const NameMatch& match)
{
    // New teachers already paired by name are marked so they cannot be proposed.
    std::vector<char> newTaken(At(newSchool.TeacherCount()), 0);
    for (int n : match.Teacher) {
        if (n >= 0)
            newTaken[At(n)] = 1;
    }
    std::vector<RenameProposal> all;
    for (int o = 0; o < oldSchool.TeacherCount(); ++o) {
        if (match.NewTeacherOf(o) >= 0)
            continue;
        const int oldLessons = LessonSlots(oldSchool, o);
        for (int n = 0; n < newSchool.TeacherCount(); ++n) {
            // Only new teachers with the same SecondName are weighed.
            if (newTaken[At(n)]
                || !EqualIgnoringCase(oldSchool.Nauczle[At(o)].SecondName, newSchool.Nauczle[At(n)].SecondName))
                continue;
            int same = 0;
            for (int i = 0; i < newSchool.Dni.SlotCount(); ++i) {
                const int j = match.OldMoment[At(i)];
                // A slot counts only when it exists in the old week and the new teacher has a
                // lesson there. Both teachers must also teach exactly the same non-empty set of
                // class names.
                if (j < 0 || !newSchool.TeacherHasLesson(n, i))
                    continue;
                const std::vector<std::string> now = ClassesAt(newSchool, n, i);
                same += !now.empty() && now == ClassesAt(oldSchool, o, j) ? 1 : 0;
            }
            const int lessons = std::max(oldLessons, LessonSlots(newSchool, n));
            // More than half of the larger lesson count must agree. With 10 and 8 lesson slots, 6
            // same slots pass (12 > 10) and 5 do not.
            if (2 * same > lessons)
                all.push_back({o, n, same, lessons});
        }
    }
    // The surest first (the largest part of the lessons the same), then list
    // order; each teacher in one proposal only.
    std::stable_sort(all.begin(), all.end(), [](const RenameProposal& a, const RenameProposal& b) {
        // Ratios are compared by cross-multiplying in long long. For 6/10 against 5/8 this gives
        // 48 against 50, so 5/8 ranks first.
        return static_cast<long long>(a.SameSlots) * b.LessonSlots > static_cast<long long>(b.SameSlots) * a.LessonSlots;
    });
    std::vector<RenameProposal> chosen;
    std::set<int> olds;
    std::set<int> news;
    // Pairs are taken greedily: one is kept only if neither teacher already sits in a surer pair.
    for (const RenameProposal& p : all) {
        if (olds.count(p.OldTeacher) == 0 && news.count(p.NewTeacher) == 0) {
            chosen.push_back(p);
            olds.insert(p.OldTeacher);
            news.insert(p.NewTeacher);
        }
    }
    // Whatever the ranking, the result is returned in old-teacher order.
    std::sort(chosen.begin(), chosen.end(),
        [](const RenameProposal& a, const RenameProposal& b) { return a.OldTeacher < b.OldTeacher; });
    return chosen;
}

std::vector<BrokenDuty> JudgeDuties(const TSzkola& school, const TDyzurowanie& duty, bool weakToo)
{
    std::vector<BrokenDuty> broken;
    // The plan is copied so each cell can be emptied and restored without touching the caller's
    // plan. The load is computed once, on the full plan.
    TDyzurowanie plan = duty;
    TeacherLoad load;
    ComputeTeacherLoad(school, plan, load);
    for (int m = 0; m < plan.MomentCount(); ++m) {
        for (int a = 0; a < plan.AreaCount(); ++a) {
            const int t = TeacherAt(school, plan, a, m);
            if (t == NoIndex)
                continue;
            plan.Dyzury.Set(a, m, NoIndex);
            std::int32_t reason = Reason::None;
            std::uint8_t weak = 0;
            // The duty's own count and minutes are taken off the teacher's totals, so he is judged
            // as if taking this emptied cell anew.
            const int strength = EvaluateCandidate(school, plan, t, a, m, load.DutyCount[At(t)] - 1,
                load.DutyMinutes[At(t)] - plan.Momenty[At(m)].Minutes, EvaluationMode::Automatic, reason, weak);
            // The cell is restored before the next one is judged, so every other duty is judged
            // with this one in place.
            plan.Dyzury.Set(a, m, static_cast<std::uint8_t>(t));
            if (!Holds(strength, weak, weakToo))
                broken.push_back({a, m, -1, t, -1, BrokenCause::Judged, reason, weak != 0});
        }
    }
    return broken;
}

UpdateReport UpdateDutyPlan(const TSzkola& oldSchool, const TDyzurowanie& oldDuty, TSzkola& newSchool,
    TDyzurowanie& duty, const UpdateSettings& settings)
{
    UpdateReport report;
    report.Match = MatchByNames(oldSchool, newSchool);
    report.Proposals = ProposeRenames(oldSchool, newSchool, report.Match);
    // Accepted proposals overwrite the name match, so every step below follows the renamed pairs.
    // The taken proposals move to Renamed.
    if (settings.AcceptRenames) {
        for (const RenameProposal& p : report.Proposals)
            report.Match.Teacher[At(p.OldTeacher)] = p.NewTeacher;
        report.Renamed = std::move(report.Proposals);
        report.Proposals.clear();
    }
    const NameMatch& match = report.Match;
    const int slots = newSchool.Dni.SlotCount();

    // Teachers: limits and bans follow the name; a new name starts with none.
    std::vector<int> oldOfNew(At(newSchool.TeacherCount()), -1);
    // oldOfNew inverts the teacher match and is used later to give judged duties their old
    // teacher.
    for (int o = 0; o < oldSchool.TeacherCount(); ++o) {
        const int n = match.NewTeacherOf(o);
        if (n >= 0)
            oldOfNew[At(n)] = o;
        else
            report.GoneTeachers.push_back(o);
    }
    for (int n = 0; n < newSchool.TeacherCount(); ++n) {
        TNaucz& teacher = newSchool.Nauczle[At(n)];
        const int o = oldOfNew[At(n)];
        if (o < 0)
            report.NewTeachers.push_back(n);
        const TNaucz* old = o >= 0 ? &oldSchool.Nauczle[At(o)] : nullptr;
        // A new teacher without an old counterpart gets limits of 0 and, below, no bans.
        teacher.DutyCountLimit = old != nullptr ? old->DutyCountLimit : 0;
        teacher.DutyMinutesLimit = old != nullptr ? old->DutyMinutesLimit : 0;
        // Bans are copied per new slot from the old slot of the same day and hour. A slot without
        // an old counterpart gets no ban, and slots past the availability list are not touched.
        for (int i = 0; i < slots && At(i) < teacher.Availability.Size(); ++i) {
            const int j = match.OldMoment[At(i)];
            teacher.Availability[At(i)].Mark = old != nullptr && j >= 0 && BannedAt(*old, j) ? 1 : 0;
        }
    }

    // Areas: names and colours kept, rooms found by name.
    duty.Rejony = oldDuty.Rejony;
    for (int a = 0; a < duty.AreaCount(); ++a) {
        std::vector<std::uint8_t> rooms;
        for (std::uint8_t r : oldDuty.Rejony[At(a)].Rooms.Elements()) {
            // A room without a new counterpart, or one whose new position is NoIndex or beyond, is
            // dropped and reported. The rooms kept stay in their order.
            const int n = r < match.Room.size() ? match.Room[r] : -1;
            if (n >= 0 && n < NoIndex)
                rooms.push_back(static_cast<std::uint8_t>(n));
            else
                report.DroppedRooms.push_back({a, r});
        }
        duty.Rejony[At(a)].Rooms.Elements() = std::move(rooms);
    }
    duty.Opcje = oldDuty.Opcje;

    // Moments and the duty table by day and hour.
    const int areas = duty.AreaCount();
    const int newTeachers = newSchool.TeacherCount();
    // Emptying the list first means no moment keeps the value that stood at its position. Moments
    // without an old counterpart start fresh.
    duty.Momenty.Resize(0);
    duty.Momenty.Resize(At(slots));
    duty.Dyzury.Resize(At(areas), At(slots));
    duty.Dyzury.Fill(NoIndex);
    // This marks which old rows were carried over, so the loop below finds the gone moments. The
    // max guards against a negative row count.
    std::vector<char> oldMomentKept(At(std::max(oldDuty.Dyzury.TableRows(), 0)), 0);
    for (int i = 0; i < slots; ++i) {
        const int j = match.OldMoment[At(i)];
        if (j < 0)
            continue;
        if (At(j) < oldDuty.Momenty.Size())
            duty.Momenty[At(i)] = oldDuty.Momenty[At(j)];
        if (j >= oldDuty.Dyzury.TableRows())
            continue;
        oldMomentKept[At(j)] = 1;
        for (int a = 0; a < areas; ++a) {
            // Cells outside the old table read as empty. Entry bans carry over without counting as
            // duties.
            const std::uint8_t v = oldDuty.Dyzury.Contains(a, j) ? oldDuty.Dyzury.Get(a, j) : NoIndex;
            if (v == EntryBan) {
                duty.Dyzury.Set(a, i, EntryBan);
                continue;
            }
            if (!IsTeacherValue(v, oldSchool.TeacherCount()))
                continue;
            ++report.OldDuties;
            const int n = match.NewTeacherOf(v);
            if (IsTeacherValue(n, newTeachers)) {
                duty.Dyzury.Set(a, i, static_cast<std::uint8_t>(n));
                ++report.KeptDuties;
            } else {
                // The cell stays empty and is reported with its old moment and old teacher.
                report.Broken.push_back({a, i, j, -1, v, BrokenCause::TeacherGone, Reason::None, false});
            }
        }
    }
    // Duties at moments the new week lacks.
    std::vector<BrokenDuty> gone;
    // These are old rows with no new day and hour. Their duties still count toward OldDuties and
    // are reported with Moment -1, together with the teacher's new number if he still exists.
    for (int j = 0; j < oldDuty.Dyzury.TableRows(); ++j) {
        if (oldMomentKept[At(j)])
            continue;
        for (int a = 0; a < areas; ++a) {
            const std::uint8_t v = oldDuty.Dyzury.Contains(a, j) ? oldDuty.Dyzury.Get(a, j) : NoIndex;
            if (!IsTeacherValue(v, oldSchool.TeacherCount()))
                continue;
            ++report.OldDuties;
            gone.push_back({a, -1, j, match.NewTeacherOf(v), v, BrokenCause::MomentGone, Reason::None, false});
        }
    }

    // What the evaluation no longer accepts, with the old place of each duty.
    for (BrokenDuty b : JudgeDuties(newSchool, duty, settings.WeakToo)) {
        // JudgeDuties sees only the new plan, so the old moment and old teacher are filled in
        // here. oldOfNew gives -1 for a teacher who is new.
        b.OldMoment = match.OldMoment[At(b.Moment)];
        b.OldTeacher = oldOfNew[At(b.Teacher)];
        report.Broken.push_back(b);
    }
    report.Broken.insert(report.Broken.end(), gone.begin(), gone.end());
    // In the order of the new plan, duties of gone moments last by old moment.
    std::stable_sort(report.Broken.begin(), report.Broken.end(), [](const BrokenDuty& x, const BrokenDuty& y) {
        const auto key = [](const BrokenDuty& b) {
            // New-plan cells sort first, by moment and then area. Gone-moment duties follow, by
            // old moment and then area. For example, (0, 3, 1) is area 1 at moment 3, and (1, 5,
            // 0) is a duty of gone old moment 5.
            return std::make_tuple(b.Moment < 0 ? 1 : 0, b.Moment < 0 ? b.OldMoment : b.Moment, b.Area);
        };
        return key(x) < key(y);
    });
    return report;
}
