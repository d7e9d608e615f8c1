/*
 * Moves the 16 option bytes between a duty-plan file and the options dialog's four boxes. Reading
 * goes byte by byte and writing in one block, while the dialog touches only its own bytes.
 */
#include "duty/opcje.h"

#include "model/plan_reader.h"
#include "model/plan_writer.h"

void TOpcje::Read(TMerinOdczyt& r)
{
    for (std::uint8_t& b : Bytes)
        r.Read(b);
}

void TOpcje::Write(TMerinZapis& w) const
{
    w.WriteBytes(Bytes.data(), Bytes.size());
}

OptionBoxes BoxesOf(const TOpcje& options)
{
    return {options.BeforeLessonsAllowed(), options.AfterLessonsAllowed(), options.OneLongBreakPerDay(),
        options.TeacherColourInPlan()};
}

void StoreBoxes(TOpcje& options, const OptionBoxes& boxes)
{
    // Only the four dialog bytes are written, so the unused bytes keep whatever the file held.
    options.Bytes[TOpcje::BeforeLessonsByte] = boxes.BeforeLessons ? 1 : 0;
    options.Bytes[TOpcje::AfterLessonsByte] = boxes.AfterLessons ? 1 : 0;
    options.Bytes[TOpcje::OneLongBreakByte] = boxes.OneLongBreak ? 1 : 0;
    options.Bytes[TOpcje::TeacherColourByte] = boxes.TeacherColour ? 1 : 0;
}
