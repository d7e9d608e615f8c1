#include "app/ui/new_plan_dialog.h"

#include "app/ui/app_context.h"
#include "app/ui/help_key.h"
#include "app/ui/window_hub.h"
#include "model/plan_kind.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A numbered step: its number large, bold and maroon at the left, its
// controls beside it.
QVBoxLayout* AddStep(QVBoxLayout& dialog, QWidget* parent, const QString& number)
{
    auto* group = new QGroupBox(parent);
    auto* row = new QHBoxLayout(group);
    auto* caption = new QLabel(number, group);
    QFont font = caption->font();
    font.setBold(true);
    font.setPixelSize(23);
    caption->setFont(font);
    caption->setStyleSheet(QStringLiteral("color: #800000;"));
    caption->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    caption->setFixedWidth(24);
    row->addWidget(caption);
    auto* controls = new QVBoxLayout;
    row->addLayout(controls, 1);
    dialog.addWidget(group);
    return controls;
}

QLabel* WrappedLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLineEdit* FileNameEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setEnabled(false);
    return edit;
}

} // namespace

Tffdnowy::Tffdnowy(AppContext& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app)
{
    setWindowTitle(QString::fromUtf8("Nowy plik planu dyżurów"));
    setModal(true);
    setFixedSize(418, 425);
    InstallHelpKey(*this, app.Help, HelpContextId);

    auto* layout = new QVBoxLayout(this);
    QVBoxLayout* step1 = AddStep(*layout, this, QStringLiteral("1"));
    Label1 = WrappedLabel(QString::fromUtf8("Najpierw wskaż plik planu lekcji, w oparciu o który będzie układany plan "
                                            "dyżurów. Z pliku planu lekcji zostaną odczytane niektóre informacje ..."),
                          this);
    step1->addWidget(Label1);
    auto* pick = new QHBoxLayout;
    Button1 = new QPushButton(QString::fromUtf8("Wskaż"), this);
    Edit1 = FileNameEdit(this);
    pick->addWidget(Button1);
    pick->addWidget(Edit1, 1);
    step1->addLayout(pick);

    QVBoxLayout* step2 = AddStep(*layout, this, QStringLiteral("2"));
    Label2 = WrappedLabel(QString::fromUtf8("W tabelach Kordat masz dane. Czy próbować ocalić:"), this);
    step2->addWidget(Label2);
    CheckBox1 = new QCheckBox(QString::fromUtf8("Brzmienia momentów dyżurowania?"), this);
    CheckBox2 = new QCheckBox(QString::fromUtf8("Listę rejonów?"), this);
    CheckBox3 = new QCheckBox(QString::fromUtf8("Limity dyżurowania?"), this);
    CheckBox4 = new QCheckBox(QString::fromUtf8("Plan dyżurów?"), this);
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4})
        step2->addWidget(box);
    PositionWarning = WrappedLabel(QString(), this);
    PositionWarning->setStyleSheet(QStringLiteral("color: #800000;"));
    PositionWarning->hide();
    step2->addWidget(PositionWarning);

    QVBoxLayout* step3 = AddStep(*layout, this, QStringLiteral("3"));
    Label3 = WrappedLabel(QString::fromUtf8("Teraz po raz pierwszy zapisz nowo utworzony plik planu dyżurów ..."), this);
    step3->addWidget(Label3);
    auto* save = new QHBoxLayout;
    Button2 = new QPushButton(QStringLiteral("Zapisz"), this);
    Edit2 = FileNameEdit(this);
    save->addWidget(Button2);
    save->addWidget(Edit2, 1);
    step3->addLayout(save);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    Button3 = new QPushButton(QStringLiteral("Zamknij"), this);
    bottom->addWidget(Button3);
    layout->addLayout(bottom);
    for (QPushButton* button : {Button1, Button2, Button3})
        button->setAutoDefault(false);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, &QDialog::accept);
}

bool Tffdnowy::RunNewPlanWizard()
{
    wizard_.Start();
    ShowBoxes();
    Button1->setEnabled(static_cast<bool>(app_.Hub.OpenPlanFile));
    Button2->setEnabled(false);
    exec();
    TakeBoxes();
    const bool created = wizard_.Close(app_.Doc);
    if (created)
        app_.Hub.PlanReplaced();
    return created;
}

void Tffdnowy::TakeBoxes()
{
    RescueOffer& offer = wizard_.Offer();
    offer.MomentNames.Ticked = CheckBox1->isChecked();
    offer.Areas.Ticked = CheckBox2->isChecked();
    offer.Limits.Ticked = CheckBox3->isChecked();
    offer.Plan.Ticked = CheckBox4->isChecked();
}

void Tffdnowy::ShowBoxes()
{
    const RescueOffer& offer = wizard_.Offer();
    const std::pair<QCheckBox*, const RescueBox*> boxes[] = {
        {CheckBox1, &offer.MomentNames}, {CheckBox2, &offer.Areas}, {CheckBox3, &offer.Limits}, {CheckBox4, &offer.Plan}};
    for (const auto& [box, state] : boxes) {
        box->setEnabled(state->Enabled);
        box->setChecked(state->Ticked);
    }
    Label2->setEnabled(offer.LabelEnabled);

    // The form's size, grown by the warning while there is one.
    const QString warning = QString::fromStdString(PositionMismatchWarning(wizard_.State()));
    PositionWarning->setText(warning);
    PositionWarning->setVisible(!warning.isEmpty());
    const int extra = warning.isEmpty() ? 0 : PositionWarning->heightForWidth(418 - 70) + 6;
    setFixedSize(418, 425 + extra);
}

void Tffdnowy::Button1Click()
{
    if (!app_.Hub.OpenPlanFile)
        return;
    TakeBoxes();
    if (!wizard_.Indicate(app_.Doc, [this] { return app_.Hub.OpenPlanFile(TimetableFile); }))
        return;
    ShowBoxes();
    Button2->setEnabled(wizard_.CanSave() && app_.Hub.SavePlanFileAs);
    if (app_.Hub.TimetableFileName)
        Edit1->setText(app_.Hub.TimetableFileName());
}

void Tffdnowy::Button2Click()
{
    TakeBoxes();
    if (wizard_.Save(app_.Doc, [this] { return app_.Hub.SavePlanFileAs(); }) && app_.Hub.PlanFileName)
        Edit2->setText(app_.Hub.PlanFileName());
}
