/*
 * Holds the generator's fixed table of subjects and lets other code read it by position: the whole
 * list, its size, one entry, and the positions of religion and of ethics. Counting both ethics and
 * religion, grade 1 has 16 + 1 + 2 + 3 + 2 = 24 weekly hours.
 */
#include "schoolgen/curriculum.h"

#include <algorithm>

namespace {

using enum RoomKind;
using enum Staffing;

// Weekly hours close to the framework plan of a Polish primary school:
// grades 1-3 about 23 hours, grade 8 about 32.
constexpr std::array<SubjectPlan, 21> Subjects = {{
    {"edukacja wczesnoszkolna", {16, 16, 16, 0, 0, 0, 0, 0}, Home},
    {"język polski", {0, 0, 0, 5, 5, 5, 4, 4}, Home},
    {"historia", {0, 0, 0, 1, 2, 2, 2, 2}, Home},
    {"wiedza o społeczeństwie", {0, 0, 0, 0, 0, 0, 0, 2}, Home},
    {"etyka", {1, 1, 1, 1, 1, 1, 1, 1}, Spare, 0, true, PartTime},
    {"matematyka", {0, 0, 0, 4, 4, 4, 4, 4}, Home},
    {"fizyka", {0, 0, 0, 0, 0, 0, 2, 2}, Lab},
    {"informatyka", {0, 0, 0, 1, 1, 1, 1, 1}, Computers, 0, false, PartTime},
    {"technika", {0, 0, 0, 1, 1, 1, 0, 0}, Home, 0, false, PartTime},
    {"przyroda", {0, 0, 0, 2, 0, 0, 0, 0}, Lab},
    {"biologia", {0, 0, 0, 0, 1, 1, 2, 1}, Lab},
    {"geografia", {0, 0, 0, 0, 1, 1, 2, 1}, Home},
    {"chemia", {0, 0, 0, 0, 0, 0, 2, 2}, Lab},
    {"edukacja dla bezpieczeństwa", {0, 0, 0, 0, 0, 0, 0, 1}, Home},
    {"język angielski", {2, 2, 2, 3, 3, 3, 3, 3}, Home},
    {"język niemiecki", {0, 0, 0, 0, 0, 0, 2, 2}, Home, 7, false, PartTime},
    {"plastyka", {0, 0, 0, 1, 1, 1, 1, 0}, Home, 0, false, PartTime},
    {"muzyka", {0, 0, 0, 1, 1, 1, 1, 0}, Home, 0, false, PartTime},
    {"godzina wychowawcza", {0, 0, 0, 1, 1, 1, 1, 1}, Home},
    {"wychowanie fizyczne", {3, 3, 3, 4, 4, 4, 4, 4}, Gym, 4},
    {"religia", {2, 2, 2, 2, 2, 2, 2, 2}, Home, 0, false, PartTime},
}};

} // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const SubjectPlan> Curriculum() { return Subjects; }

int SubjectCount() { return static_cast<int>(Subjects.size()); }

// subject must lie in 0 to SubjectCount() - 1; there is no range check.
const SubjectPlan& Plan(int subject) { return Subjects[static_cast<std::size_t>(subject)]; }

int ReligionSubject()
{
    // Religion is found by its name, at position 20 of the 21 entries.
    const auto religion = std::find_if(Subjects.begin(), Subjects.end(), [](const SubjectPlan& s) { return s.Name == "religia"; });
    return static_cast<int>(religion - Subjects.begin());
}

int EthicsSubject()
{
    // Ethics is the first entry marked AlongsideReligion, at position 4; no name is compared.
    const auto ethics = std::find_if(Subjects.begin(), Subjects.end(), [](const SubjectPlan& s) { return s.AlongsideReligion; });
    return static_cast<int>(ethics - Subjects.begin());
}
