/*
 * Finds a slot and rooms for every lesson block by iterated placement with eviction. Blocks leave
 * a queue hardest first, each going to its cheapest allowed slot, and any placed blocks it
 * collides with are taken out and pushed back to the front. Per-slot occupancy tables for classes,
 * teachers and rooms, plus per-class, day and subject lesson counts, are kept in step with placed_
 * by Assign and Unassign through Mark. PlaceLessons tries up to eight fresh Placers on one random
 * stream, each bounded in steps.
 */
#include "schoolgen/lesson_placement.h"

#include <algorithm>
#include <deque>

namespace {

// Score weights: a conflict outweighs any preference; undoing a placement
// made a moment ago is discouraged so that two blocks do not evict each
// other for ever.
constexpr int ConflictCost = 1000;
// Added once for every colliding block placed within the last RecentSteps steps.
constexpr int RecentEvictionCost = 300;
// placedAtStep_ starts at -RecentSteps - 1 so a block never placed is never recent: at step 1, -9
// >= -7 is false.
constexpr int RecentSteps = 8;
// Charged per lesson of the same subject the class already has that day, for each class and part
// of the block.
constexpr int SameSubjectSameDayCost = 40;
// Random noise varies choices between attempts; it can outweigh one same-day lesson but never a
// conflict.
constexpr int NoiseRange = 50;

// Iterated placement with eviction: each block goes to its cheapest slot;
// the blocks it collides with are taken out and queued again.
class Placer {
public:
    // The initialisers rely on the members' declaration order: the tables use slots_ and
    // dayCount_, which must come first. Each table is flat, owner times slots plus slot, with -1
    // for free; dayCount_ is the largest SlotDay plus one.
    Placer(const PlacementProblem& problem, SeededRandom& random)
        : p_(problem), random_(random), slots_(problem.SlotCount),
          dayCount_(problem.SlotDay.empty() ? 1 : *std::max_element(problem.SlotDay.begin(), problem.SlotDay.end()) + 1),
          classAt_(problem.ClassSlots.size() * static_cast<std::size_t>(slots_), -1),
          teacherAt_(static_cast<std::size_t>(problem.TeacherCount * slots_), -1),
          roomAt_(static_cast<std::size_t>(problem.RoomCount * slots_), -1),
          subjectDay_(problem.ClassSlots.size() * static_cast<std::size_t>(dayCount_ * problem.SubjectCount), 0),
          placed_(problem.Blocks.size()), placedAtStep_(problem.Blocks.size(), -RecentSteps - 1)
    {
        for (std::size_t b = 0; b < p_.Blocks.size(); ++b)
            allowed_.push_back(AllowedSlots(p_.Blocks[b]));
    }

    bool Run(long maxSteps)
    {
        std::deque<int> queue = InitialOrder();
        std::vector<int> conflicts, rooms, bestConflicts, bestRooms;
        long step = 0;
        while (!queue.empty()) {
            // Each pass of the loop places one block, so the limit also ends endless eviction
            // cycles; false lets PlaceLessons try again.
            if (++step > maxSteps)
                return false;
            const int b = queue.front();
            queue.pop_front();
            int bestSlot = -1;
            int bestScore = 0;
            for (int s : allowed_[static_cast<std::size_t>(b)]) {
                if (!Evaluate(b, s, conflicts, rooms))
                    continue;
                // One conflict with a block placed five steps ago, in a slot whose day already
                // holds one lesson of the subject, scores 1000 + 300 + 40 plus the noise.
                int score = static_cast<int>(conflicts.size()) * ConflictCost + SpreadCost(b, s) + random_.Below(NoiseRange);
                for (int k : conflicts)
                    if (placedAtStep_[static_cast<std::size_t>(k)] >= step - RecentSteps)
                        score += RecentEvictionCost;
                // Strict < keeps the first slot seen on equal scores.
                if (bestSlot < 0 || score < bestScore) {
                    bestSlot = s;
                    bestScore = score;
                    // Copied because Evaluate reuses conflicts and rooms for every slot tried.
                    bestConflicts = conflicts;
                    bestRooms = rooms;
                }
            }
            // Reached when the block has no allowed slots, or no slot where Evaluate can fit its
            // parts.
            if (bestSlot < 0)
                return false;
            // Evicted blocks go to the front so they are retried next. They are unmarked before b
            // is marked, since Unassign writes -1 into cells that b is about to fill.
            for (int k : bestConflicts) {
                Unassign(k);
                queue.push_front(k);
            }
            Assign(b, bestSlot, bestRooms);
            placedAtStep_[static_cast<std::size_t>(b)] = static_cast<int>(step);
        }
        return true;
    }

    std::vector<BlockPlacement> Result() const { return placed_; }

private:
    std::size_t At(int owner, int s) const { return static_cast<std::size_t>(owner) * static_cast<std::size_t>(slots_) + static_cast<std::size_t>(s); }
    std::size_t SubjectDayAt(int c, int day, int subject) const
    {
        return (static_cast<std::size_t>(c) * static_cast<std::size_t>(dayCount_) + static_cast<std::size_t>(day)) * static_cast<std::size_t>(p_.SubjectCount)
            + static_cast<std::size_t>(subject);
    }

    // The slots of the first class that every other class of the block also has, in the first
    // class's order; a block without classes gets none, so Run fails on reaching it.
    std::vector<int> AllowedSlots(const LessonBlock& block) const
    {
        std::vector<int> slots;
        if (block.Classes.empty())
            return slots;
        for (int s : p_.ClassSlots[static_cast<std::size_t>(block.Classes[0])]) {
            const bool everyClass = std::all_of(block.Classes.begin(), block.Classes.end(), [&](int c) {
                const auto& own = p_.ClassSlots[static_cast<std::size_t>(c)];
                return std::find(own.begin(), own.end(), s) != own.end();
            });
            if (everyClass)
                slots.push_back(s);
        }
        return slots;
    }

    // The hardest blocks first: class groups and split classes, then the
    // lessons of the busiest teachers.
    std::deque<int> InitialOrder()
    {
        std::vector<int> load(static_cast<std::size_t>(p_.TeacherCount), 0);
        for (const LessonBlock& block : p_.Blocks)
            for (const LessonPart& part : block.Parts)
                ++load[static_cast<std::size_t>(part.Teacher)];
        std::vector<int> order(p_.Blocks.size());
        for (std::size_t b = 0; b < order.size(); ++b)
            order[b] = static_cast<int>(b);
        random_.Shuffle(order);
        const auto weight = [&](int b) {
            const LessonBlock& block = p_.Blocks[static_cast<std::size_t>(b)];
            int busiest = 0;
            for (const LessonPart& part : block.Parts)
                busiest = std::max(busiest, load[static_cast<std::size_t>(part.Teacher)]);
            return static_cast<int>(block.Classes.size() + block.Parts.size()) * 100 + busiest;
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return weight(a) > weight(b); });
        return std::deque<int>(order.begin(), order.end());
    }

    // Skips -1, a free cell, and blocks already listed.
    static void AddOnce(std::vector<int>& list, int block)
    {
        if (block >= 0 && std::find(list.begin(), list.end(), block) == list.end())
            list.push_back(block);
    }

    // The blocks block b collides with in slot s, and the rooms it would take.
    // False when the slot cannot hold it at all (a pool too small for its parts).
    bool Evaluate(int b, int s, std::vector<int>& conflicts, std::vector<int>& rooms) const
    {
        const LessonBlock& block = p_.Blocks[static_cast<std::size_t>(b)];
        conflicts.clear();
        rooms.clear();
        for (int c : block.Classes)
            AddOnce(conflicts, classAt_[At(c, s)]);
        for (const LessonPart& part : block.Parts)
            AddOnce(conflicts, teacherAt_[At(part.Teacher, s)]);
        for (const LessonPart& part : block.Parts) {
            const auto& pool = p_.RoomPools[static_cast<std::size_t>(part.RoomPool)];
            const auto taken = [&](int r) { return std::find(rooms.begin(), rooms.end(), r) != rooms.end(); };
            int chosen = -1;
            int fallback = -1;
            for (int r : pool) {
                if (taken(r))
                    continue;
                const int occupant = roomAt_[At(r, s)];
                // A room whose occupant is evicted anyway is as good as free.
                if (occupant < 0 || std::find(conflicts.begin(), conflicts.end(), occupant) != conflicts.end()) {
                    chosen = r;
                    break;
                }
                if (fallback < 0)
                    fallback = r;
            }
            // With no free room, the first occupied room not taken by an earlier part is used, and
            // its occupant joins the evictions; false only when the pool is empty or every room is
            // taken by earlier parts.
            if (chosen < 0) {
                if (fallback < 0)
                    return false;
                chosen = fallback;
                AddOnce(conflicts, roomAt_[At(chosen, s)]);
            }
            rooms.push_back(chosen);
        }
        return true;
    }

    // b is unplaced while it is scored, so its own lessons are not counted: a class with two maths
    // lessons on that day costs 80 per maths part.
    int SpreadCost(int b, int s) const
    {
        const LessonBlock& block = p_.Blocks[static_cast<std::size_t>(b)];
        const int day = p_.SlotDay[static_cast<std::size_t>(s)];
        int cost = 0;
        for (int c : block.Classes)
            for (const LessonPart& part : block.Parts)
                cost += subjectDay_[SubjectDayAt(c, day, part.Subject)] * SameSubjectSameDayCost;
        return cost;
    }

    // Reads the slot and rooms from placed_[b], so Assign must set placed_ before marking and
    // Unassign must unmark before clearing.
    void Mark(int b, int value, int delta)
    {
        const LessonBlock& block = p_.Blocks[static_cast<std::size_t>(b)];
        const BlockPlacement& where = placed_[static_cast<std::size_t>(b)];
        const int s = where.Slot;
        const int day = p_.SlotDay[static_cast<std::size_t>(s)];
        for (int c : block.Classes) {
            classAt_[At(c, s)] = value;
            for (const LessonPart& part : block.Parts)
                subjectDay_[SubjectDayAt(c, day, part.Subject)] += delta;
        }
        for (std::size_t i = 0; i < block.Parts.size(); ++i) {
            teacherAt_[At(block.Parts[i].Teacher, s)] = value;
            roomAt_[At(where.Rooms[i], s)] = value;
        }
    }

    void Assign(int b, int s, const std::vector<int>& rooms)
    {
        placed_[static_cast<std::size_t>(b)] = BlockPlacement{s, rooms};
        Mark(b, b, 1);
    }

    void Unassign(int b)
    {
        Mark(b, -1, -1);
        placed_[static_cast<std::size_t>(b)] = BlockPlacement{};
    }

    // Held by reference: the problem must outlive the Placer.
    const PlacementProblem& p_;
    SeededRandom& random_;
    int slots_;
    int dayCount_;
    std::vector<int> classAt_;
    std::vector<int> teacherAt_;
    std::vector<int> roomAt_;
    std::vector<int> subjectDay_;
    // An unplaced block has Slot -1 and no rooms.
    std::vector<BlockPlacement> placed_;
    std::vector<int> placedAtStep_;
    std::vector<std::vector<int>> allowed_;
};

} // namespace

std::optional<std::vector<BlockPlacement>> PlaceLessons(const PlacementProblem& problem, SeededRandom& random)
{
    constexpr int Attempts = 8;
    // 100 blocks allow 60 * 100 + 5000 = 11000 steps per attempt.
    const long maxSteps = 60L * static_cast<long>(problem.Blocks.size()) + 5000;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        // The attempts share the random stream, so each starts from a different shuffle and noise,
        // and the outcome is still fixed by the stream's state.
        Placer placer(problem, random);
        if (placer.Run(maxSteps))
            return placer.Result();
    }
    return std::nullopt;
}
