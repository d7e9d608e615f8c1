/*
 * Installs, once, a Qt accessibility factory that gives the error window an alert role whose
 * description is its message, and a KordatWindow a window role. For any other object it returns
 * nullptr, so Qt falls back to its own interfaces.
 */
#include "app/ui/window_accessibility.h"

#include "app/ui/error_window.h"
#include "app/ui/kordat_window.h"

#include <QAccessibleWidget>

namespace {

class ErrorWindowAccessible final : public QAccessibleWidget {
public:
    explicit ErrorWindowAccessible(Tffdyzerr* window) : QAccessibleWidget(window, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        // Only the description is replaced; the name and other texts stay Qt's defaults.
        if (t == QAccessible::Description)
            return static_cast<Tffdyzerr*>(widget())->Message();
        return QAccessibleWidget::text(t);
    }
};

// A KordatWindow is a plain QWidget, which Qt would show as a "filler".
QAccessibleInterface* WindowFactory(const QString&, QObject* object)
{
    if (auto* error = dynamic_cast<Tffdyzerr*>(object))
        return new ErrorWindowAccessible(error);
    if (auto* window = dynamic_cast<KordatWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    return nullptr;
}

} // namespace

void InstallWindowAccessibility()
{
    // The function-local static runs the install only on the first call, so repeated calls never
    // add the factory twice.
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
}
