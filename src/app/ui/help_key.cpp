#include "app/ui/help_key.h"

#include "platform/qt/help_topics.h"

#include <QDialog>
#include <QKeySequence>
#include <QTextBrowser>
#include <QShortcut>
#include <QWidget>

void InstallHelpKey(QWidget& window, HelpTopics& help, int context)
{
    // A window shortcut fires before the focused widget sees the key, so a
    // grid that would take F1 for itself cannot swallow it.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F1), &window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &window,
                     [&help, &window, context] { help.Show(context, &window); });
}
