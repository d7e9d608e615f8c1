/*
 * Holds the single installed error reporter and the fixed message of each code. Every report goes
 * through whichever reporter is installed when it is made; with none installed, nothing is shown.
 */
#include "model/errors.h"

namespace {
ErrorReporter* g_reporter = nullptr;
}

std::string_view ErrorMessage(int code)
{
    switch (code) {
    case 0: return " Za mało pamięci w komputerze";
    case 1: return " Odczyt danych z archiwum nie powiódł się";
    case 2: return " Odczyt danych planu lekcji nie powiódł się";
    case 3: return " Zapis danych do archiwum nie powiódł się";
    case 4: return " Niewłaściwa wersja pliku z danymi o szkole";
    case 5: return " Program uszkodzony - zainstaluj ponownie";
    case 6: return " Wydruk nie powiódł się";
    // Code 7 has no case and falls to the empty text.
    case 8: return " Nieznany błąd (F1 - komentarz)";
    default: return {};
    }
}

ErrorReporter* SetErrorReporter(ErrorReporter* reporter)
{
    ErrorReporter* previous = g_reporter;
    g_reporter = reporter;
    return previous;
}

void ReportErrorDetail(int code, const std::string& detail)
{
    if (g_reporter)
        g_reporter->ShowErrorDetail(code, detail);
}

void ReportError(int code)
{
    if (g_reporter)
        g_reporter->ShowError(code);
}

// The report happens at construction, so it reaches the reporter even when the exception is later
// caught or never thrown.
EMerinError::EMerinError(int code) : code_(code) { ReportError(code); }
