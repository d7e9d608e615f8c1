/*
 * Implements the teacher choice dialog. It registers itself in the hub as Duty.Choices so the duty
 * plan's assignment can call Show. Show builds a fresh ChoiceListTable over the given list and
 * installs key and cursor handlers. It runs the modal loop, removes the handlers, and returns the
 * cursor row. Keys go to the table's Edit, which decides whether to take, cancel or refilter. Each
 * cursor move shows its teacher in the open teacher views.
 */
#include "app/ui/choice_list_dialog.h"

#include "app/dokument.h"
#include "app/ui/help_key.h"
#include "app/ui/table_pane.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/indices.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QLabel>

ChoiceListDialog::ChoiceListDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setWindowTitle(QStringLiteral(" Wybierz"));
    setModal(true);
    InstallHelpKey(*this, app_.Help, HelpContextNumber);
    // Registered at construction, so the hub can reach the dialog before it is ever shown.
    app_.Hub.Register(WindowId::ChoiceList, this);
    app_.Hub.Duty.Choices = this;
    resize(300, 360);

    pane_ = new TablePane(app_, WindowId::ChoiceList, *this);
    pane_->ShapePanel(0, QMargins(4, 2, 4, 2));
    QHBoxLayout& panel = pane_->Panel();
    AddToolButton(panel, ToolFace::Of(QStringLiteral("Wpisz"), QStringLiteral("Wpisz wariant i zamknij")), [this] { accept(); });
    AddToolButton(panel, ToolFace::Of(QStringLiteral("Zamknij"), QStringLiteral("Zamknij")), [this] { reject(); });
    count_ = new QLabel(this);
    count_->setToolTip(QStringLiteral("Ile pozycji?"));
    filter_ = new QLabel(this);
    filter_->setToolTip(QStringLiteral("Filtr"));
    filter_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    filter_->setMinimumWidth(48);
    count_->setMinimumWidth(32);
    panel.addStretch();
    panel.addWidget(filter_);
    panel.addSpacing(12);
    panel.addWidget(count_);
}

TCellEdi& ChoiceListDialog::Grid() { return pane_->Grid(); }

TCellEdiWidget* ChoiceListDialog::GridWidget() const { return pane_->GridWidget(); }

std::size_t ChoiceListDialog::Show(TListaWyboru& list)
{
    list_ = &list;
    // Replaces any table from an earlier Show, so each call works on the list it is given.
    table_.emplace(app_.Doc, list);
    pane_->Bind(*table_, AppearanceScope{}, [this](TCellEdi& grid) {
        grid.OnAkcjaEdit = [this](TCellEdi& sender, int, int, std::uint16_t& key, int button) {
            switch (table_->Edit(sender, key, button)) {
            case ChoiceAction::Take: accept(); break;
            // Cancel goes straight to QDialog::reject, bypassing this class's reject and so not
            // setting Cancelled on this path.
            case ChoiceAction::Cancel: QDialog::reject(); break;
            case ChoiceAction::FilterChanged: UpdateLabels(); break;
            case ChoiceAction::None: break;
            }
        };
        grid.OnZmianaKomorki = [this](TCellEdi&, int, int) { CursorMoved(); };
    });
    TCellEdi& grid = Grid();
    // The cursor starts on the first row for each list.
    grid.UstawKursor(0, 0);
    UpdateLabels();
    GridWidget()->setFocus();
    // Blocks until accept or reject.
    exec();
    // The handlers capture this and table_, so they are cleared once the modal loop ends.
    grid.OnAkcjaEdit = nullptr;
    grid.OnZmianaKomorki = nullptr;
    // A cursor row of -1 is clamped to 0, so the result always indexes a row.
    return static_cast<std::size_t>(std::max(0, grid.Kury()));
}

void ChoiceListDialog::UpdateLabels()
{
    count_->setText(ToQString(list_->CountText()));
    filter_->setText(ToQString(list_->Filter));
}

void ChoiceListDialog::CursorMoved()
{
    // The teacher micro plans get NoSlot; the teachers' duty plan gets the list's own moment.
    ShowTeacherInOpenViews(app_.Hub, table_->CursorTeacher(Grid()), NoSlot, list_->Moment);
    GridWidget()->setFocus();
}

void ChoiceListDialog::reject()
{
    // list_ is still null before the first Show.
    if (list_)
        list_->Cancelled = true;
    QDialog::reject();
}
