// libFuzzer entry: any bytes read as a timetable over the sample plan through
// the new-plan wizard, which then rebuilds the duty data.
#include "input_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RebuildOverTimetable(data, size);
    return 0;
}
