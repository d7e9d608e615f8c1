/*
 * Lets the user pick one cell's candidate from its ranked variant list in a modal window and
 * returns the cursor row. Choose builds a table from the list, binds it to the pane and hooks the
 * grid's action and cell-change events. It then runs the dialog's own event loop and unhooks the
 * events afterwards. TryTake accepts only when CanCloseWith allows the cursor row, and reject
 * marks the list cancelled so the caller can end its walk.
 */
#include "app/ui/variant_list_dialog.h"

#include "app/dokument.h"
#include "app/ui/help_key.h"
#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/input.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>

VariantListDialog::VariantListDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setWindowTitle(QString::fromUtf8("Lista wariantów"));
    setModal(true);
    InstallHelpKey(*this, app_.Help, HelpContextNumber);
    // Registered under WindowId::VariantList so the hub keeps its place and size, and set in the
    // hub's duty links so other windows can reach it.
    app_.Hub.Register(WindowId::VariantList, this);
    app_.Hub.Duty.Variants = this;
    resize(460, 360);

    pane_ = new TablePane(app_, WindowId::VariantList, *this);
    pane_->ShapePanel(0, QMargins(4, 2, 4, 2));
    QHBoxLayout& panel = pane_->Panel();
    AddToolButton(panel, ToolFace::Of(QStringLiteral("Wpisz"), QStringLiteral("Wpisz wariant i zamknij")), [this] { TryTake(); });
    AddToolButton(panel, ToolFace::Of(QStringLiteral("Zamknij"), QString::fromUtf8("Zamknij nie wpisując wariantu")),
                  [this] { reject(); });
    panel.addStretch();
}

TCellEdi& VariantListDialog::Grid() { return pane_->Grid(); }

TCellEdiWidget* VariantListDialog::GridWidget() const { return pane_->GridWidget(); }

std::size_t VariantListDialog::Choose(TListaWariantow& list)
{
    list_ = &list;
    // The table is rebuilt from the current document and list on every call; emplace destroys the
    // previous one first.
    table_.emplace(app_.Doc, list);
    setWindowTitle(ToQString(table_->Caption()));
    pane_->Bind(*table_, AppearanceScope{true, false, false, false}, [this](TCellEdi& grid) {
        // Enter, or a left click (key 0 with the left button), takes the row, and Esc cancels;
        // each handled key is cleared to 0 before acting.
        grid.OnAkcja = [this](TCellEdi&, int, int, std::uint16_t& key, int button, TShiftState) {
            if (key == VirtualKey::Return || (key == 0 && button == GridButton::Left)) {
                key = 0;
                TryTake();
            } else if (key == VirtualKey::Escape) {
                key = 0;
                reject();
            }
        };
        grid.OnZmianaKomorki = [this](TCellEdi&, int, int) { CursorMoved(); };
    });
    TCellEdi& grid = Grid();
    // The cursor starts on row 0, the best-ranked candidate, since the list is ranked before
    // Choose is called.
    grid.UstawKursor(0, 0);
    GridWidget()->setFocus();
    exec();
    // Both handlers capture this, so they are cleared once exec returns and later grid events no
    // longer call into the dialog.
    grid.OnAkcja = nullptr;
    grid.OnZmianaKomorki = nullptr;
    // A negative cursor row is clamped to 0; a cancel is reported through the list's Cancelled
    // flag, not through the row.
    return static_cast<std::size_t>(std::max(0, grid.Kury()));
}

void VariantListDialog::TryTake()
{
    // An excluded teacher is never entered: the window stays open.
    if (list_ && CanCloseWith(*list_, static_cast<std::size_t>(std::max(0, Grid().Kury()))))
        accept();
}

void VariantListDialog::CursorMoved()
{
    const int teacher = table_->CursorTeacher(Grid());
    ShowTeacherInOpenViews(app_.Hub, teacher, list_->Moment, list_->Moment);
    // Focus is taken back after the views update, so keys keep going to the list.
    GridWidget()->setFocus();
}

void VariantListDialog::reject()
{
    // Set before closing, so Esc, "Zamknij" and closing the window all make ChooseVariant stop the
    // walk.
    if (list_)
        list_->Cancelled = true;
    QDialog::reject();
}
