/*
 * Steps over timetable-program blocks by reading each block's entry count and skipping every
 * entry's fields, and turns a failed index conversion into an error.
 */
#include "model/timetable_blocks.h"

#include "model/errors.h"
#include "model/plan_reader.h"

#include <string>

void RequireIndex(bool converted)
{
    if (!converted)
        throw EMerinError(ErrorCode::Unknown);
}

void SkipBlockB1(TMerinOdczyt& r)
{
    // From version 96 each entry has four more bytes after its string.
    const bool withTail = r.Version() >= 96;
    const std::uint32_t m = r.ReadCount(withTail ? 9 : 5);
    std::string text;
    for (std::uint32_t i = 0; i < m; ++i) {
        r.SkipBytes(4);
        r.ReadShortString(text);
        if (withTail)
            r.SkipBytes(4);
    }
}

void SkipBlockB2(TMerinOdczyt& r)
{
    const std::uint32_t m = r.ReadCount(13);
    for (std::uint32_t i = 0; i < m; ++i) {
        r.SkipBytes(4);
        const std::uint32_t n = r.ReadCount(1);
        // Each entry ends with five fixed bytes after its counted run.
        r.SkipBytes(n);
        r.SkipBytes(1 + 4);
    }
}
