/*
 * Builds the modal room picker: two list grids, with the chosen rooms on the left and the others
 * on the right, buttons that move the cursor room across, and a label showing the typed filter.
 * The dialog registers itself with the window hub and installs PickRooms as the hub's PickRooms
 * callback. The room logic lives in the RoomPicker member, and the grids are bound to it through
 * two RoomListTable views. Every key press on the dialog or on either grid passes through the
 * event filter, which turns it into a picker code and lets RoomPicker filter, move, accept or
 * cancel. After each picker action the label is refreshed from the picker.
 */
#include "app/ui/room_picker_dialog.h"

#include "app/dokument.h"
#include "app/ui/app_context.h"
#include "app/ui/tool_buttons.h"
#include "app/ui/window_hub.h"
#include "app/ui/help_key.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/cp1250.h"
#include "platform/input.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Bright green for the chosen list's cells. The green byte sits in the middle in both RGB and BGR
// order.
constexpr TColor Lime = 0x00FF00;

// A list grid: one data column 150 pixels wide, a 30-pixel left header and a
// vertical scroll bar only.
TCellEdiWidget* MakeListGrid(QWidget* parent, int width, TColor cells)
{
    auto* widget = new TCellEdiWidget(parent);
    TCellEdi& grid = widget->Grid();
    grid.SetIlx(1);
    grid.SetSzerInfo(30);
    grid.SetSzerIo(0, 150);
    grid.SetOczkoKolor(cells);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setFixedWidth(width);
    return widget;
}

// The picker's code of a key, as the grid would pass it typed (TypedChar);
// 0 for keys it leaves to the grids.
std::uint16_t PickerKey(const QKeyEvent& key)
{
    // Editing keys map to their TypedChar codes whatever modifiers are held.
    switch (key.key()) {
    case Qt::Key_Backspace:
        return TypedChar::Back;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TypedChar::Return;
    case Qt::Key_Escape:
        return TypedChar::Escape;
    case Qt::Key_Delete:
        return TypedChar::Delete;
    default:
        break;
    }
    // Ctrl and Alt chords are left to the grids, so Ctrl+C, for example, adds no letter to the
    // filter.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QString text = key.text();
    // Only text of exactly one non-control character counts. Empty text, several characters or a
    // control character give 0.
    if (text.size() != 1 || text[0].unicode() < 32)
        return 0;
    // The character becomes its CP1250 byte. Casting through unsigned char keeps bytes above 127
    // from turning negative when widened to 16 bits.
    return static_cast<unsigned char>(UnicodeToCp1250(text[0].unicode()));
}

} // namespace

// The two tables take picker_ by reference. picker_ is declared before them in the class, so it is
// built first.
Tffdodaj::Tffdodaj(AppContext& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      picker_(app.Doc.Szkola.Sale, app.Doc.Ogolne()),
      chosenTable_(picker_, RoomListTable::Side::Chosen),
      othersTable_(picker_, RoomListTable::Side::Others)
{
    setWindowTitle(QString::fromUtf8("Uzupełnianie zasobów"));
    setModal(true);
    resize(448, 343);
    InstallHelpKey(*this, app.Help, HelpContextId);
    // Through the registration and the callback, other windows can open the picker via the hub.
    // The lambda captures this, so the hub must not call it after the dialog is gone.
    app.Hub.Register(WindowId::RoomPicker, this);
    app.Hub.PickRooms = [this](TUCharWektor& rooms) { return PickRooms(rooms); };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* top = nullptr;
    layout->addWidget(MakeToolPanel(this, 36, top));
    // Zamknij accepts, the same as Enter, so the picks are kept.
    AddToolButton(*top, CloseGlyph(), "Zamknij", [this] { accept(); });
    filter_ = new QLabel(this);
    QFont bold = filter_->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    filter_->setFont(bold);
    top->addWidget(filter_);
    top->addStretch();

    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(6, 0, 6, 6);
    chosen_ = MakeListGrid(this, 201, Lime);
    others_ = MakeListGrid(this, 200, clWhite);
    auto* buttons = new QVBoxLayout;
    include_ = new QPushButton(QStringLiteral("<<"), this);
    include_->setToolTip(QString::fromUtf8("Dołącz do wybranych"));
    exclude_ = new QPushButton(QStringLiteral(">>"), this);
    exclude_->setToolTip(QStringLiteral("Wyklucz z wybranych"));
    // The buttons are not auto-default and take no focus, so Enter still reaches the picker and
    // the focus stays in a list.
    for (QPushButton* button : {include_, exclude_}) {
        button->setFixedWidth(30);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    lists->addWidget(chosen_);
    lists->addLayout(buttons);
    lists->addWidget(others_);
    lists->addStretch();
    // Stretch factor 1 gives the lists all the height below the tool panel.
    layout->addLayout(lists, 1);
    connect(include_, &QPushButton::clicked, this, [this] { Include(); });
    connect(exclude_, &QPushButton::clicked, this, [this] { Exclude(); });

    chosenTable_.Bind(chosen_->Grid());
    othersTable_.Bind(others_->Grid());
    // A left click on the cursor cell moves its room to the other list.
    chosen_->Grid().OnAkcja = [this](TCellEdi&, int, int, std::uint16_t&, int button, TShiftState) {
        if (button == GridButton::Left)
            Exclude();
    };
    others_->Grid().OnAkcja = [this](TCellEdi&, int, int, std::uint16_t&, int button, TShiftState) {
        if (button == GridButton::Left)
            Include();
    };
    // The picker sees every key first.
    for (QObject* watched : {static_cast<QObject*>(this), static_cast<QObject*>(chosen_), static_cast<QObject*>(others_)})
        watched->installEventFilter(this);
}

bool Tffdodaj::PickRooms(TUCharWektor& rooms)
{
    // Start takes `rooms` before Rebuild fills the grids from the picker. End runs after the modal
    // loop, however the dialog closed.
    picker_.Start(rooms);
    setWindowTitle(QStringLiteral("Sale"));
    Rebuild();
    // Focus starts in the right-hand list.
    others_->setFocus();
    exec();
    picker_.End();
    // The result comes from the picker's own cancelled flag, not from the value exec returns.
    return !picker_.Cancelled();
}

void Tffdodaj::Rebuild()
{
    picker_.Rebuild(chosen_->Grid(), others_->Grid());
    filter_->setText(ToQString(picker_.FilterLabel()));
}

void Tffdodaj::Include()
{
    picker_.Include(chosen_->Grid(), others_->Grid());
    filter_->setText(ToQString(picker_.FilterLabel()));
    // After a move the focus goes to the chosen list either way.
    chosen_->setFocus();
}

void Tffdodaj::Exclude()
{
    picker_.Exclude(chosen_->Grid(), others_->Grid());
    filter_->setText(ToQString(picker_.FilterLabel()));
    chosen_->setFocus();
}

bool Tffdodaj::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const std::uint16_t code = PickerKey(*static_cast<QKeyEvent*>(event));
    if (code == 0)
        return QDialog::eventFilter(watched, event);
    // The picker gets both grids, so one key can filter or move rooms in either list.
    const RoomPicker::KeyResult result = picker_.Key(chosen_->Grid(), others_->Grid(), code);
    filter_->setText(ToQString(picker_.FilterLabel()));
    if (result == RoomPicker::KeyResult::Accept)
        accept();
    else if (result == RoomPicker::KeyResult::Cancel)
        reject();
    // A handled key is consumed, so neither the grid nor QDialog sees it as well. Escape, for
    // example, is consumed after reject() and never reaches QDialog's own Escape handling.
    return result != RoomPicker::KeyResult::NotHandled;
}
