#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

// Runs `steps` once the modal dialog's own event loop is running; a dialog
// the steps leave open is closed afterwards, so the test goes on.
inline void WhileShown(QDialog& dialog, std::function<void()> steps)
{
    QTimer::singleShot(0, &dialog, [&dialog, steps = std::move(steps)] {
        steps();
        if (dialog.isVisible())
            dialog.reject();
    });
}
