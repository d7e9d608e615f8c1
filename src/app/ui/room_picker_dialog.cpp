#include "app/ui/room_picker_dialog.h"

#include "app/dokument.h"
#include "app/ui/app_context.h"
#include "app/ui/editor_toolbar.h"
#include "app/ui/help_key.h"
#include "grid/ui/cell_edi_widget.h"
#include "model/cp1250.h"
#include "platform/qt/qt_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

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

// The picker's code of a key: Backspace 8, Enter 13, Esc 27, Delete "~", a
// typed character its Windows-1250 code; 0 for keys it leaves to the grids.
std::uint16_t PickerKey(const QKeyEvent& key)
{
    switch (key.key()) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Delete:
        return 126;
    default:
        break;
    }
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return 0;
    const QString text = key.text();
    if (text.size() != 1 || text[0].unicode() < 32)
        return 0;
    return static_cast<unsigned char>(UnicodeToCp1250(text[0].unicode()));
}

} // namespace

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

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    QHBoxLayout* top = nullptr;
    layout->addWidget(MakeToolPanel(this, 36, top));
    SpeedButton1 = AddToolButton(*top, CloseGlyph(), "Zamknij", [this] { accept(); });
    Label1 = new QLabel(this);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPixelSize(16);
    Label1->setFont(bold);
    top->addWidget(Label1);
    top->addStretch();

    auto* lists = new QHBoxLayout;
    lists->setContentsMargins(6, 0, 6, 6);
    CellEdi1 = MakeListGrid(this, 201, Lime);
    CellEdi2 = MakeListGrid(this, 200, clWhite);
    auto* buttons = new QVBoxLayout;
    Button1 = new QPushButton(QStringLiteral("<<"), this);
    Button1->setToolTip(QString::fromUtf8("Dołącz do wybranych"));
    Button2 = new QPushButton(QStringLiteral(">>"), this);
    Button2->setToolTip(QStringLiteral("Wyklucz z wybranych"));
    for (QPushButton* button : {Button1, Button2}) {
        button->setFixedWidth(30);
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    lists->addWidget(CellEdi1);
    lists->addLayout(buttons);
    lists->addWidget(CellEdi2);
    lists->addStretch();
    layout->addLayout(lists, 1);
    connect(Button1, &QPushButton::clicked, this, [this] { Include(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Exclude(); });

    chosenTable_.Bind(CellEdi1->Grid());
    othersTable_.Bind(CellEdi2->Grid());
    // A left click on the cursor cell moves its room to the other list.
    CellEdi1->Grid().OnAkcja = [this](TCellEdi&, int, int, std::uint16_t&, int button, TShiftState) {
        if (button == 1)
            Exclude();
    };
    CellEdi2->Grid().OnAkcja = [this](TCellEdi&, int, int, std::uint16_t&, int button, TShiftState) {
        if (button == 1)
            Include();
    };
    // The picker sees every key first.
    for (QObject* watched : {static_cast<QObject*>(this), static_cast<QObject*>(CellEdi1), static_cast<QObject*>(CellEdi2)})
        watched->installEventFilter(this);
}

bool Tffdodaj::PickRooms(TUCharWektor& rooms)
{
    picker_.Start(rooms);
    setWindowTitle(QStringLiteral("Sale"));
    Rebuild();
    CellEdi2->setFocus();
    exec();
    picker_.End();
    return !picker_.Cancelled();
}

void Tffdodaj::Rebuild()
{
    picker_.Rebuild(CellEdi1->Grid(), CellEdi2->Grid());
    Label1->setText(ToQString(picker_.FilterLabel()));
}

void Tffdodaj::Include()
{
    picker_.Include(CellEdi1->Grid(), CellEdi2->Grid());
    Label1->setText(ToQString(picker_.FilterLabel()));
    CellEdi1->setFocus();
}

void Tffdodaj::Exclude()
{
    picker_.Exclude(CellEdi1->Grid(), CellEdi2->Grid());
    Label1->setText(ToQString(picker_.FilterLabel()));
    CellEdi1->setFocus();
}

bool Tffdodaj::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const std::uint16_t code = PickerKey(*static_cast<QKeyEvent*>(event));
    if (code == 0)
        return QDialog::eventFilter(watched, event);
    const RoomPicker::KeyResult result = picker_.Key(CellEdi1->Grid(), CellEdi2->Grid(), code);
    Label1->setText(ToQString(picker_.FilterLabel()));
    if (result == RoomPicker::KeyResult::Accept)
        accept();
    else if (result == RoomPicker::KeyResult::Cancel)
        reject();
    return result != RoomPicker::KeyResult::NotHandled;
}
