#include "model/klepsydr.h"

namespace {
BusyCursor* g_cursor = nullptr;
}

BusyCursor* SetBusyCursor(BusyCursor* cursor)
{
    BusyCursor* previous = g_cursor;
    g_cursor = cursor;
    return previous;
}

// The cursor installed at this moment is kept, so the destructor pops that same one even if
// another is installed meanwhile.
KlepsydrKursor::KlepsydrKursor() : cursor_(g_cursor)
{
    if (cursor_)
        cursor_->Push();
}

KlepsydrKursor::~KlepsydrKursor()
{
    if (cursor_)
        cursor_->Pop();
}
