#pragma once

#include "duty/cell_evaluation.h"

#include <bitset>
#include <cstdint>
#include <vector>

class TDyzurowanie;
class TSzkola;

// The evaluation of automatic assignment at a small constant cost per
// (teacher, cell): everything the rules ask of the timetable, the moments and
// the areas is taken once at construction, and the duty loads, the duties per
// moment and the long-break duties per day are kept up to date as cells
// change. Gives exactly what EvaluateCell gives on the same table.
//
// The school, the moments, the areas and the options must not change while it
// lives; every change of the table must reach CellChanged. Needs DutyDataFits.
class IncrementalEvaluation final : public CellEvaluation {
public:
    IncrementalEvaluation(const TSzkola& school, const TDyzurowanie& duty);

    void Evaluate(int area, int moment, EvaluationMode mode, TListaWariantow& list, TeacherLoad& load) override;
    void CellChanged(int area, int moment, std::uint8_t previous, std::uint8_t value) override;

    // The teacher automatic mode enters in the cell: the first candidate of
    // the list Evaluate gives, ranked by strength, when he is a full one;
    // -1 otherwise. Neither builds nor sorts the list.
    int BestFullCandidate(int area, int moment) const;

private:
    struct MomentFacts {
        int Minutes = 0;
        bool Long = false;
        int Day = 0;
        bool PreviousSameDay = false; // slot m-1 is a lesson of the same day
        bool NextSameDay = false; // moment m+1 exists on the same day
    };
    struct TeacherSlot {
        bool Banned = false;
        bool Lesson = false;
        std::uint8_t Room = 0; // LessonRoomAt
    };
    struct AreaFacts {
        bool HasRooms = false;
        std::bitset<256> Rooms;
    };
    class Facts;

    std::size_t SlotIndex(int moment, int teacher) const
    {
        return static_cast<std::size_t>(moment) * static_cast<std::size_t>(candidates_) + static_cast<std::size_t>(teacher);
    }
    int Presence(int teacher, int area, int moment) const;
    void AddDuty(int teacher, int moment, int sign);

    const TSzkola& school_;
    const TDyzurowanie& duty_;
    int teachers_ = 0; // every teacher, for the load
    int candidates_ = 0; // the teachers a cell can hold
    int days_ = 0;
    std::vector<MomentFacts> moments_;
    std::vector<AreaFacts> areas_;
    std::vector<TeacherSlot> slots_; // moment-major: [moment][teacher]
    std::vector<int> countLimit_; // the teachers' limits, read once
    std::vector<int> minutesLimit_;
    std::vector<int> dutyCount_;
    std::vector<int> dutyMinutes_;
    std::vector<int> dutiesAtMoment_; // [moment][teacher]: cells held in the moment's row
    std::vector<int> longDutiesOnDay_; // [teacher][day]: long moments with a duty
};
