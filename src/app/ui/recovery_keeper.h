#pragma once

#include "app/recovery.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <optional>

class QWidget;
class TDokument;

// The run's recovery copy, on the window's side: the plan's bytes are made on
// the window's thread when a copy is due (a few milliseconds for a large
// school) and written by the RecoveryWriter's thread, so the window never
// waits for the disk. A copy is due at most Interval() after the first change
// not yet copied; a plan back at its saved state (saved, undone to it,
// reloaded) has its copy removed, and so has a normal end of the run.
class RecoveryKeeper final : public QObject {
public:
    // `planFileName` gives the plan's own file name (empty for a plan never
    // saved). The interval is 60 s, or KORDAT_RECOVERY_INTERVAL_MS when set
    // (the tests' short runs).
    RecoveryKeeper(TDokument& doc, std::function<QString()> planFileName,
                   std::filesystem::path folder = RecoveryFolder());
    // Finishes a write under way; the copy stays unless EndOfRun removed it,
    // so a run ended by an unexpected error keeps it for the next start.
    ~RecoveryKeeper() override;

    // The run ends normally (the plan saved or its changes given up): the
    // copy goes.
    void EndOfRun();

    // The document changed, was saved or was replaced (its AfterChange).
    void Changed();
    // Writes the copy now when the plan has unsaved changes.
    void WriteNow();
    // Waits until the writer is idle (tests).
    void Flush() { writer_.Flush(); }

    // At start: every copy no running process owns is offered in turn, in
    // Polish, with the plan's name and the copy's time ("Tak" restores it,
    // "Nie" removes it, "Anuluj" keeps it for a later start). A damaged copy
    // is reported and removed. `restore` receives the copy to open and
    // returns whether it did; once one is restored the others wait.
    void OfferLeftCopies(QWidget* parent, const std::function<bool(const RecoveryCopy&)>& restore);

    const RecoverySlot& Slot() const { return slot_; }
    int Interval() const { return timer_.interval(); }

private:
    TDokument& doc_;
    std::function<QString()> planFileName_;
    RecoverySlot slot_;
    RecoveryWriter writer_;
    RecoverySchedule schedule_;
    QTimer timer_;
};
