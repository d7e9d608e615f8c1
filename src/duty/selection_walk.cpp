#include "duty/selection_walk.h"

RectangleWalk::RectangleWalk(int firstArea, int lastArea, int firstMoment, int lastMoment)
    : firstArea_(firstArea), lastArea_(lastArea), firstMoment_(firstMoment), lastMoment_(lastMoment)
{
    Begin();
}

void RectangleWalk::Begin()
{
    area_ = firstArea_;
    moment_ = firstMoment_;
}

bool RectangleWalk::Next(int& x, int& y)
{
    if (moment_ > lastMoment_) {
        moment_ = firstMoment_;
        ++area_;
    }
    if (area_ > lastArea_ || firstMoment_ > lastMoment_)
        return false;
    x = area_ + 1;
    y = moment_ + 1;
    ++moment_;
    return true;
}
