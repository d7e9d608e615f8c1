/*
 * Checks that a school size can be built, and derives sizes scaled from the sample school.
 */
#include "schoolgen/school_size.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

void Require(bool ok, const std::string& what)
{
    if (!ok)
        throw std::invalid_argument("school size: " + what);
}

} // namespace

SchoolSize SchoolSize::LikeTheSample(int teachers, int classes)
{
    const SchoolSize sample = Standard();
    SchoolSize size = sample;
    size.Teachers = teachers;
    size.Classes = classes;
    // Integer scaling: 100 teachers give 100 * 13 / 40 = 32 part-timers and 100 * 3 / 40 = 7
    // without lessons.
    size.PartTimers = teachers * sample.PartTimers / sample.Teachers;
    size.WithoutLessons = teachers * sample.WithoutLessons / sample.Teachers;
    // 24 classes give 24 + max(14, 21) = 45 rooms; 8 classes give 8 + 14 = 22; the total never
    // exceeds 251.
    size.Rooms = classes == sample.Classes ? sample.Rooms : std::min(251, classes + std::max(14, classes * 7 / 8));
    return size;
}

void SchoolSize::Validate() const
{
    // References between records are one byte, and 251 means none.
    Require(Teachers >= 1 && Teachers <= 251, "teachers must be 1 to 251");
    Require(Classes >= 1 && Classes <= 208, "classes must be 1 to 208 (26 a grade)");
    Require(Rooms <= 251, "rooms must be at most 251");
    // Leaves PlanRooms at least one room beyond the home rooms, which goes to a gym first.
    Require(Rooms > Classes, "rooms must outnumber classes (a home room each and a gym)");
    Require(Days >= 1 && Days <= 7, "days must be 1 to 7");
    Require(MinHours >= 1 && MinHours <= MaxHours && MaxHours <= 16, "hours a day must be 1 to 16, the least first");
    Require(PartTimers >= 0 && WithoutLessons >= 0 && PartTimers + WithoutLessons < Teachers,
            "part-timers and staff without lessons must leave a full-time teacher");
    Require(Areas >= 0 && Areas <= 251, "areas must be 0 to 251");
}
