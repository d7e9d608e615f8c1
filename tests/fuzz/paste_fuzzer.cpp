// libFuzzer entry: any spreadsheet text pasted into the moments, areas or
// limits editor of the sample plan.
#include "input_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    PasteIntoEditor(data, size);
    return 0;
}
