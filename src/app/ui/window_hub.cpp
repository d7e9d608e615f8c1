#include "app/ui/window_hub.h"

#include "app/ui/kordat_window.h"

#include "grid/ui/print_preview.h"
#include "grid/ui/table_dialogs.h"
#include "platform/qt/qt_printer.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

// The shared dialogs have no parent of their own: while one is shown for a
// window it is that window's child, so it opens over it and stays above it.
class ShownOver {
public:
    ShownOver(QDialog& dialog, QWidget* parent) : dialog_(dialog)
    {
        if (parent)
            dialog_.setParent(parent->window(), dialog_.windowFlags());
    }
    ~ShownOver()
    {
        if (dialog_.parentWidget())
            dialog_.setParent(nullptr, dialog_.windowFlags());
    }
    ShownOver(const ShownOver&) = delete;
    ShownOver& operator=(const ShownOver&) = delete;

private:
    QDialog& dialog_;
};

} // namespace

WindowHub::WindowHub() = default;

WindowHub::~WindowHub() = default;

std::string WindowHub::ShowPreview(TCellEdi& grid, const std::string& title, QWidget* parent)
{
    Tffdruk& preview = GridDialogs().Preview();
    ShownOver over(preview, parent);
    return preview.ShowPreview(grid, title);
}

void WindowHub::ShowAppearance(TCellEdi& grid, const AppearanceScope& scope, QWidget* parent)
{
    Tffopcje& appearance = GridDialogs().Appearance();
    ShownOver over(appearance, parent);
    appearance.ShowForGrid(grid, scope);
}

TableDialogs& WindowHub::GridDialogs()
{
    if (!gridDialogs_) {
        gridDialogs_ = std::make_unique<TableDialogs>(Printer());
        if (GridDialogsMade)
            GridDialogsMade(*gridDialogs_);
    }
    return *gridDialogs_;
}

bool WindowHub::SetupPrinter(QWidget* parent) { return GridDialogs().SetupPrinter(parent); }

QPrinter& WindowHub::Printer()
{
    if (!printer_)
        printer_ = MakeDefaultPrinter();
    return *printer_;
}

void WindowHub::Register(WindowId id, QWidget* window) { windows_[Index(id)] = window; }

bool WindowHub::IsShowing(WindowId id) const
{
    const QWidget* window = windows_[Index(id)];
    return window && window->isVisible();
}

void WindowHub::CloseWindow(WindowId id)
{
    if (QWidget* window = windows_[Index(id)])
        window->close();
}

void WindowHub::AddPlanListener(KordatWindow* window) { listeners_.emplace_back(window); }

void WindowHub::PlanReplaced()
{
    for (const auto& window : listeners_)
        if (window)
            window->PlanReplaced();
}

std::vector<KordatWindow*> WindowHub::ShownWindows() const
{
    std::vector<KordatWindow*> shown;
    const auto add = [&shown](QWidget* w) {
        if (auto* window = dynamic_cast<KordatWindow*>(w); window && std::find(shown.begin(), shown.end(), window) == shown.end())
            shown.push_back(window);
    };
    for (const auto& window : windows_)
        add(window);
    for (const auto& window : listeners_)
        add(window);
    return shown;
}

void WindowHub::ShowChangedDataLater()
{
    if (changedDataDue_)
        return;
    changedDataDue_ = true;
    QTimer::singleShot(0, &changedDataContext_, [this] {
        if (changedDataDue_)
            ShowChangedData();
    });
}

void WindowHub::ShowChangedData()
{
    changedDataDue_ = false;
    for (KordatWindow* window : ShownWindows())
        window->DataChanged();
}

void WindowHub::DataChanged()
{
    ShowChangedData();
    RefreshLinkedViews();
}

void WindowHub::ApplyStates(const TStanyOkien& states)
{
    for (int i = 0; i < WindowCount; ++i) {
        QWidget* window = windows_[static_cast<std::size_t>(i)];
        const TStanOkna& state = states[static_cast<WindowId>(i)];
        if (!window || state.Width <= 0 || state.Height <= 0)
            continue;
        // The record holds the client rectangle, as StoreStates takes it: a
        // frame position would be read back as a client one by window
        // systems that place a window before they know its frame, and the
        // window would creep up by its title bar on every save.
        window->setGeometry(state.Left, state.Top, state.Width, state.Height);
    }
}

void WindowHub::StoreStates(TStanyOkien& states) const
{
    for (int i = 0; i < WindowCount; ++i) {
        const QWidget* window = windows_[static_cast<std::size_t>(i)];
        if (!window)
            continue;
        TStanOkna& state = states[static_cast<WindowId>(i)];
        const QRect client = window->geometry();
        state.Left = client.x();
        state.Top = client.y();
        state.Width = client.width();
        state.Height = client.height();
    }
}

TRect VirtualDesktop()
{
    QRect all;
    for (const QScreen* screen : QGuiApplication::screens())
        all = all.united(screen->geometry());
    // QRect's right edge is the last pixel; the record's is one past it.
    return {all.left(), all.top(), all.left() + all.width(), all.top() + all.height()};
}
