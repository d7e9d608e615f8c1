#include "app/ui/variant_list_dialog.h"

#include "app/dokument.h"
#include "app/ui/help_key.h"
#include "app/ui/view_window_parts.h"
#include "app/ui/window_hub.h"
#include "grid/ui/cell_edi_widget.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr std::uint16_t KeyEnter = 13;
constexpr std::uint16_t KeyEscape = 27;
constexpr int LeftButton = 1;

} // namespace

VariantListDialog::VariantListDialog(AppContext& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setWindowTitle(QString::fromUtf8("Lista wariantów"));
    setModal(true);
    InstallHelpKey(*this, app_.Help, HelpContextNumber);
    app_.Hub.Register(WindowId::VariantList, this);
    app_.Hub.Duty.Variants = this;
    resize(460, 360);

    auto* panelWidget = new QWidget(this);
    auto* panel = new QHBoxLayout(panelWidget);
    panel->setContentsMargins(4, 2, 4, 2);
    QToolButton* take = AddFlatButton(*panel, this, QStringLiteral("Wpisz"), QStringLiteral("Wpisz wariant i zamknij"));
    QToolButton* close = AddFlatButton(*panel, this, QStringLiteral("Zamknij"), QString::fromUtf8("Zamknij nie wpisując wariantu"));
    panel->addStretch();

    grid_ = PanelOverGrid(*this, panelWidget, Grid());

    connect(take, &QToolButton::clicked, this, &VariantListDialog::TryTake);
    connect(close, &QToolButton::clicked, this, &QDialog::reject);
}

TCellEdi& VariantListDialog::Grid() { return app_.Doc.Okna[WindowId::VariantList].Grid; }

std::size_t VariantListDialog::Choose(TListaWariantow& list)
{
    list_ = &list;
    table_.emplace(app_.Doc, list);
    setWindowTitle(ToQString(table_->Caption()));
    TCellEdi& grid = Grid();
    grid_->GridReplaced();
    table_->Bind(grid);
    grid.OnAkcja = [this](TCellEdi&, int, int, std::uint16_t& key, int button, TShiftState) {
        if (key == KeyEnter || (key == 0 && button == LeftButton)) {
            key = 0;
            TryTake();
        } else if (key == KeyEscape) {
            key = 0;
            reject();
        }
    };
    grid.OnZmianaKomorki = [this](TCellEdi&, int, int) { CursorMoved(); };
    grid.OnLeftTopAkcja = [this](TCellEdi& sender, int, TShiftState) {
        CallSlot(app_.Hub.Grids.ShowForGrid, sender, GridAppearanceFlags{true, false, false, false}, this);
    };
    grid.UstawKursor(0, 0);
    grid_->setFocus();
    exec();
    grid.OnAkcja = nullptr;
    grid.OnZmianaKomorki = nullptr;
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
    grid_->setFocus();
}

void VariantListDialog::reject()
{
    if (list_)
        list_->Cancelled = true;
    QDialog::reject();
}
