// libFuzzer entry: any bytes as a timetable file and as a duty-plan file.
// A load may fail; it must never crash, hang or allocate out of proportion.
#include "plan_file_target.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LoadAsEveryKind(data, size);
    return 0;
}
