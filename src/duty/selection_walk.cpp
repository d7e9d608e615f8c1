#include "duty/selection_walk.h"

#include "duty/duty_queries.h"
#include "model/indices.h"

#include <climits>

RectangleWalk::RectangleWalk(int firstArea, int lastArea, int firstMoment, int lastMoment)
    : firstArea_(firstArea), lastArea_(lastArea), firstMoment_(firstMoment), lastMoment_(lastMoment)
{
    Begin();
}

void RectangleWalk::Begin()
{
    area_ = firstArea_;
    moment_ = firstMoment_;
    done_ = firstArea_ > lastArea_ || firstMoment_ > lastMoment_;
}

bool RectangleWalk::Next(int& x, int& y)
{
    // A cell whose grid coordinate would pass INT_MAX cannot be in any grid;
    // stopping there also keeps the counters from wrapping round.
    if (done_ || area_ == INT_MAX || moment_ == INT_MAX)
        return false;
    x = area_ + 1;
    y = moment_ + 1;
    if (moment_ < lastMoment_) {
        ++moment_;
    } else if (area_ < lastArea_) {
        moment_ = firstMoment_;
        ++area_;
    } else {
        done_ = true;
    }
    return true;
}

bool EmptyCellsWalk::Next(int& x, int& y)
{
    while (cells_.Next(x, y)) {
        if (TeacherAt(school_, duty_, x - 1, y - 1) == NoIndex)
            return true;
    }
    return false;
}
