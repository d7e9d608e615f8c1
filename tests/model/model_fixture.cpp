/*
 * Builds the shared test school and places lessons in it. AddLesson writes one lesson into four
 * lists for the same slot: the teacher's and the room's availability get the class, and the
 * class's subject and room lists get the subject and room. Because of this, a class's subject and
 * room lists stay aligned by position. SmallSchool gives every section non-default values, so any
 * field lost on a save and load shows up as a difference.
 */
#include "model_fixture.h"

#include "model/dates.h"
#include "model/indices.h"

void AddLesson(TSzkola& school, int t, int c, int j, int r, int s)
{
    // The slot index is converted once and used for all four lists.
    const auto slot = static_cast<std::size_t>(s);
    school.Nauczle[static_cast<std::size_t>(t)].Availability[slot].List.Append(static_cast<std::uint8_t>(c));
    TOddz& cls = school.Oddzialy[static_cast<std::size_t>(c)];
    cls.Subjects[slot].List.Append(static_cast<std::uint8_t>(j));
    cls.Rooms[slot].List.Append(static_cast<std::uint8_t>(r));
    school.Sale[static_cast<std::size_t>(r)].Availability[slot].List.Append(static_cast<std::uint8_t>(c));
}

TSzkola SmallSchool()
{
    TSzkola school;
    TDni& week = school.Dni;
    // Day 1 gets no hours, so the three days give 3 + 0 + 2 = 5 slots.
    week.Days.Resize(3);
    week.Days[0].Hours.Resize(3);
    week.Days[2].Hours.Resize(2);
    const char* labels[] = {"1", "2", "3"};
    for (int h = 0; h < 3; ++h)
        week.Days[0].Hours[static_cast<std::size_t>(h)].Label = labels[h];
    week.Days[2].Hours[0].Label = "1";
    week.Days[2].Hours[1].Label = "2";
    week.Days[1].Colour = 0x123456;
    week.StartDate = EncodeDate(2026, 9, 7); // a Monday
    week.ByteA = 4;
    week.ByteB = 5;
    week.FirstDay = 0;
    week.LastDay = 1;
    // Recompute derives the slot layout from the hour counts and the day range, so it must run
    // before SlotCount is read and before the per-slot lists below are sized.
    week.Recompute();
    const int slots = week.SlotCount();

    const char* names[][2] = {{"Kowalska", "Anna"}, {"W\xF3jcik", "\xA3ukasz"}, {"Nowak", "Ewa"}}; // surname, first name
    for (int t = 0; t < 3; ++t) {
        // Each teacher, class and room is built with one availability entry per slot.
        TNaucz teacher(slots);
        teacher.Name = names[t][0];
        teacher.SecondName = names[t][1];
        // Limits and colours differ per teacher, so a load that mixes teachers up fails the
        // comparison.
        teacher.DutyCountLimit = 3 + t;
        teacher.DutyMinutesLimit = 40 + t;
        teacher.Colour = 0x010203 * (t + 1);
        school.Nauczle.Append(teacher);
    }
    for (const char* name : {"1a", "1b"}) {
        TOddz c(slots);
        c.Name = name;
        c.Colour = 0x00FF00;
        school.Oddzialy.Append(c);
    }
    for (const char* name : {"s1", "s2", "sg"}) {
        TSala room(slots);
        room.Name = name;
        // NoIndex in the last index byte covers the no-value case, which index writers store
        // specially.
        room.IndexBytes = {1, 2, NoIndex};
        room.ExtraBytes = {4, 5, 6};
        school.Sale.Append(room);
    }
    TPrzedm polski(2);
    polski.Name = "polski";
    polski.IndexByte = 7;
    // TeachingRow is indexed by class, and each entry holds the weekly hours and then the teacher.
    // Here polski has 4 hours with teacher 0 in 1a and 5 hours with teacher 1 in 1b.
    polski.TeachingRow[0] = {4, 0};
    polski.TeachingRow[1] = {5, 1};
    TPrzedm wf(2);
    wf.Name = "wf";
    wf.TeachingRow[0] = {3, 2};
    wf.TeachingRow[1] = {4, 2};
    // The group {0, 1} makes wf one lesson shared by both classes.
    wf.Groups.Append(TUCharWektor{0, 1});
    school.Przedmioty.Append(polski);
    school.Przedmioty.Append(wf);

    AddLesson(school, 0, 0, 0, 0, 0); // slot 0: Anna, 1a, polski, s1
    AddLesson(school, 1, 1, 0, 1, 0); // slot 0: Łukasz, 1b, polski, s2
    AddLesson(school, 2, 0, 1, 2, 1); // slot 1: Ewa, 1a + 1b, wf, sg
    // AddLesson handles one class at a time, so the second class of the shared wf lesson is added
    // by hand. The teacher's and room's slot 1 lists also get class 1, and 1b's lists get wf and
    // sg.
    school.Nauczle[2].Availability[1].List.Append(1);
    school.Oddzialy[1].Subjects[1].List.Append(1);
    school.Oddzialy[1].Rooms[1].List.Append(2);
    school.Sale[2].Availability[1].List.Append(1);
    // Slot 3 is the first hour of the third day because the second day has no slots.
    AddLesson(school, 1, 1, 0, 1, 3); // slot 3 (Wednesday 1): Łukasz, 1b, polski, s2
    // Mark and Extra are set so that the loads that clear them (timetable files, and versions
    // below 89) differ from the source.
    school.Nauczle[1].Availability[4].Mark = 1; // a duty ban
    school.Nauczle[0].Availability[2].Extra = 9;
    return school;
}
