/*
 * Keeps the only-empty-cells flag in the user's QSettings, opening a fresh store on each call; an
 * unset flag reads false.
 */
#include "app/ui/run_settings.h"

#include <QSettings>

namespace {

QSettings UserSettings() { return QSettings(QStringLiteral("kordat"), QStringLiteral("kordat")); }

const QString OnlyEmptyKey = QStringLiteral("plan-dyzurow/tylko-puste-komorki");

} // namespace

bool OnlyEmptyCellsSetting() { return UserSettings().value(OnlyEmptyKey, false).toBool(); }

void SetOnlyEmptyCellsSetting(bool on) { UserSettings().setValue(OnlyEmptyKey, on); }
