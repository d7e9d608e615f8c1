/*
 * Keeps a recovery copy of unsaved plan changes on disk and offers the copies left by earlier runs
 * at start. Changed passes the document's modified flag to RecoverySchedule and arms a single-shot
 * timer for the time the schedule reports due. When the timer fires, WriteNow serialises the
 * document on this thread and hands the bytes to the RecoveryWriter. A return to the saved state,
 * or EndOfRun, stops the timer and discards the copy. OfferLeftCopies checks each leftover copy by
 * loading it into a scratch document before asking the user about it.
 */
#include "app/ui/recovery_keeper.h"

#include "app/dokument.h"
#include "model/errors.h"
#include "model/plan_kind.h"
#include "platform/qt/dialogs.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>

#include <chrono>
#include <cstdlib>

namespace {

// A missing, zero, negative or non-numeric value falls back to 60000 ms. atoi gives 0 for text
// such as "abc".
int IntervalMs()
{
    if (const char* text = std::getenv("KORDAT_RECOVERY_INTERVAL_MS")) {
        const int ms = std::atoi(text);
        if (ms > 0)
            return ms;
    }
    return 60'000;
}

QString Caption() { return QStringLiteral("Kordat - odzyskiwanie planu"); }

QString PlanName(const RecoveryCopy& copy)
{
    return copy.PlanFile.empty() ? QStringLiteral("bez nazwy") : QFile::decodeName(QByteArray::fromStdString(copy.PlanFile));
}

// Whether the bytes load as a duty plan, tried on a scratch document with no
// error window: a damaged copy is reported once, by the keeper.
bool Loads(const std::vector<std::uint8_t>& plan)
{
    ScopedErrorReporter quiet(nullptr);
    TDokument scratch;
    return scratch.LoadBytes(plan, DutyPlanFile, {0, 0, 100000, 100000});
}

} // namespace

// The schedule and the timer each read the same interval.
RecoveryKeeper::RecoveryKeeper(TDokument& doc, std::function<QString()> planFileName, std::filesystem::path folder)
    : doc_(doc), planFileName_(std::move(planFileName)), slot_(std::move(folder)), writer_(slot_),
      schedule_(std::chrono::milliseconds(IntervalMs()))
{
    // Single shot: after a write the timer is armed again only by a later Changed.
    timer_.setSingleShot(true);
    timer_.setInterval(IntervalMs());
    connect(&timer_, &QTimer::timeout, this, [this] { WriteNow(); });
}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::EndOfRun()
{
    // Stopping the timer first keeps WriteNow from submitting a new copy after the discard.
    timer_.stop();
    writer_.Discard();
    writer_.Flush();
}

void RecoveryKeeper::Changed()
{
    // Modified is nonzero while the document differs from its saved state.
    const bool unsaved = doc_.Ogolne().Modified != 0;
    const auto now = RecoverySchedule::Clock::now();
    schedule_.Changed(unsaved, now);
    if (!unsaved) {
        timer_.stop();
        writer_.Discard();
        return;
    }
    // A timer that is already running is left alone, so later changes never push the write back:
    // the first unsaved change sets the deadline. With the deadline 60 s after that change and a
    // new change at 45 s, nothing is restarted. If the deadline has passed, the negative remainder
    // becomes 0 and the timer fires at once.
    if (const auto due = schedule_.Due(); due && !timer_.isActive()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*due - now).count();
        timer_.start(static_cast<int>(std::max<long long>(0, left)));
    }
}

void RecoveryKeeper::WriteNow()
{
    // The schedule is told the write is done even when nothing is written below, so a later change
    // schedules a fresh one.
    schedule_.Done();
    if (!doc_.Ogolne().Modified || !slot_.Usable())
        return;
    RecoveryCopy copy;
    // Without a name callback the copy records an empty name, which PlanName later shows as "bez
    // nazwy".
    copy.PlanFile = QFile::encodeName(planFileName_ ? planFileName_() : QString()).toStdString();
    copy.SavedAt = QDateTime::currentSecsSinceEpoch();
    try {
        copy.Plan = doc_.SaveBytes();
    } catch (...) {
        return; // a plan too large for the format: nothing to copy
    }
    writer_.Submit(std::move(copy));
}

void RecoveryKeeper::OfferLeftCopies(QWidget* parent, const std::function<bool(const RecoveryCopy&)>& restore)
{
    std::vector<LeftCopy> left = FindLeftCopies(slot_.Folder());
    for (LeftCopy& copy : left) {
        const std::optional<RecoveryCopy> read = copy.Read();
        // A copy that cannot be read, or whose bytes do not load as a duty plan, is reported,
        // removed and skipped.
        if (!read || !Loads(read->Plan)) {
            CurrentDialogs().Inform(parent, Caption(),
                                    QStringLiteral("Kopia niezapisanych zmian z poprzedniego uruchomienia "
                                                   "programu jest uszkodzona i nie da się jej odczytać.\n"
                                                   "Kopia została usunięta.\n\n%1")
                                        .arg(QString::fromStdString(copy.Path().string())));
            copy.Discard();
            continue;
        }
        const QString time = QLocale(QLocale::Polish).toString(QDateTime::fromSecsSinceEpoch(read->SavedAt),
                                                              QStringLiteral("d MMMM yyyy, HH:mm:ss"));
        const QString question =
            QStringLiteral("Kordat nie został poprzednio zamknięty prawidłowo. Została kopia niezapisanych zmian "
                           "planu „%1” z %2.\n\nPrzywrócić plan z tej kopii?\n\n"
                           "Tak – przywróć plan (zapisz go potem poleceniem Zapisz),\n"
                           "Nie – usuń kopię,\nAnuluj – zostaw kopię do następnego uruchomienia.")
                .arg(PlanName(*read), time);
        // A Yes whose restore fails breaks out and goes on to the next copy, keeping this one. No
        // removes it. Cancel keeps it for a later start.
        switch (CurrentDialogs().AskYesNoCancel(parent, Caption(), question)) {
        case Answer::Yes:
            if (restore(*read)) {
                copy.Discard();
                // The restored plan is unsaved: its own copy is due from now.
                Changed();
                return;
            }
            break;
        case Answer::No:
            copy.Discard();
            break;
        case Answer::Cancel:
            break;
        }
    }
}
