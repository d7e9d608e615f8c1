/*
 * Holds the installed dialogs in one pointer; without any, CurrentDialogs answers with a lazily
 * built QtDialogs.
 */
#include "platform/qt/dialogs.h"

#include "platform/qt/qt_dialogs.h"

namespace {
Dialogs* g_dialogs = nullptr;
}

Dialogs& CurrentDialogs()
{
    static QtDialogs qtDialogs;
    return g_dialogs ? *g_dialogs : qtDialogs;
}

Dialogs* SetDialogs(Dialogs* dialogs)
{
    Dialogs* previous = g_dialogs;
    g_dialogs = dialogs;
    return previous;
}
