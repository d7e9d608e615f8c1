/*
 * NewPlanDialog drives a NewPlanWizard through a fixed-size modal form with three numbered steps.
 * RunNewPlanWizard starts the wizard, shows its rescue offer in the check boxes and runs exec;
 * afterwards it lets wizard_.Close decide whether a plan was created. "Wskaż" and "Zapisz" call
 * hub slots through the wizard. Around each of those calls, TakeBoxes copies the ticks into the
 * offer and ShowBoxes copies them back, so the user's choices and the wizard's state stay in step.
 */
#include "app/ui/new_plan_dialog.h"

#include "app/ui/app_context.h"
#include "app/ui/help_key.h"
#include "app/ui/window_hub.h"
#include "model/plan_kind.h"
#include "platform/qt/window_placement.h"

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
    // The caller receives this inner layout, which sits to the right of the number, and adds its
    // step's controls there.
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

// Read-only and disabled, so the field only displays a file name that the code sets after a
// successful pick or save.
QLineEdit* FileNameEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    edit->setEnabled(false);
    return edit;
}

} // namespace

NewPlanDialog::NewPlanDialog(AppContext& app, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), app_(app)
{
    setWindowTitle(QString::fromUtf8("Nowy plik planu dyżurów"));
    setModal(true);
    // This height is the base. ShowBoxes resets it and adds room whenever a position warning is
    // shown.
    setFixedSize(418, 425);
    InstallHelpKey(*this, app.Help, HelpContextId);

    auto* layout = new QVBoxLayout(this);
    QVBoxLayout* step1 = AddStep(*layout, this, QStringLiteral("1"));
    stepOneText_ = WrappedLabel(QString::fromUtf8("Najpierw wskaż plik planu lekcji, w oparciu o który będzie układany plan "
                                            "dyżurów. Z pliku planu lekcji zostaną odczytane niektóre informacje ..."),
                          this);
    step1->addWidget(stepOneText_);
    auto* pick = new QHBoxLayout;
    pick_ = new QPushButton(QString::fromUtf8("Wskaż"), this);
    timetable_ = FileNameEdit(this);
    pick->addWidget(pick_);
    pick->addWidget(timetable_, 1);
    step1->addLayout(pick);

    QVBoxLayout* step2 = AddStep(*layout, this, QStringLiteral("2"));
    carryText_ = WrappedLabel(QString::fromUtf8("W tabelach Kordat masz dane. Czy próbować ocalić:"), this);
    step2->addWidget(carryText_);
    carryMoments_ = new QCheckBox(QString::fromUtf8("Brzmienia momentów dyżurowania?"), this);
    carryAreas_ = new QCheckBox(QString::fromUtf8("Listę rejonów?"), this);
    carryLimits_ = new QCheckBox(QString::fromUtf8("Limity dyżurowania?"), this);
    carryDuties_ = new QCheckBox(QString::fromUtf8("Plan dyżurów?"), this);
    for (QCheckBox* box : {carryMoments_, carryAreas_, carryLimits_, carryDuties_})
        step2->addWidget(box);
    positionWarning_ = WrappedLabel(QString(), this);
    positionWarning_->setStyleSheet(QStringLiteral("color: #800000;"));
    positionWarning_->hide();
    step2->addWidget(positionWarning_);

    QVBoxLayout* step3 = AddStep(*layout, this, QStringLiteral("3"));
    stepThreeText_ = WrappedLabel(QString::fromUtf8("Teraz po raz pierwszy zapisz nowo utworzony plik planu dyżurów ..."), this);
    step3->addWidget(stepThreeText_);
    auto* save = new QHBoxLayout;
    save_ = new QPushButton(QStringLiteral("Zapisz"), this);
    planFile_ = FileNameEdit(this);
    save->addWidget(save_);
    save->addWidget(planFile_, 1);
    step3->addLayout(save);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    close_ = new QPushButton(QStringLiteral("Zamknij"), this);
    bottom->addWidget(close_);
    layout->addLayout(bottom);
    // With auto-default off, pressing Enter does not trigger "Wskaż" or "Zapisz" just because one
    // of them has focus.
    for (QPushButton* button : {pick_, save_, close_})
        button->setAutoDefault(false);

    connect(pick_, &QPushButton::clicked, this, [this] { PickTimetable(); });
    connect(save_, &QPushButton::clicked, this, [this] { SaveNewPlan(); });
    // The exec result is ignored by RunNewPlanWizard, so the outcome comes only from the wizard's
    // state.
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

bool NewPlanDialog::RunNewPlanWizard()
{
    wizard_.Start();
    ShowBoxes();
    // "Wskaż" is usable only when the hub can open a plan file. "Zapisz" stays disabled until a
    // timetable has been read.
    pick_->setEnabled(static_cast<bool>(app_.Hub.OpenPlanFile));
    save_->setEnabled(false);
    CentreOnScreen(*this);
    exec();
    // The ticks from the moment the dialog closed are written into the offer before Close reads
    // it.
    TakeBoxes();
    const bool created = wizard_.Close(app_.Doc);
    if (created)
        app_.Hub.PlanReplaced();
    return created;
}

void NewPlanDialog::TakeBoxes()
{
    RescueOffer& offer = wizard_.Offer();
    offer.MomentNames.Ticked = carryMoments_->isChecked();
    offer.Areas.Ticked = carryAreas_->isChecked();
    offer.Limits.Ticked = carryLimits_->isChecked();
    offer.Plan.Ticked = carryDuties_->isChecked();
}

void NewPlanDialog::ShowBoxes()
{
    const RescueOffer& offer = wizard_.Offer();
    const std::pair<QCheckBox*, const RescueBox*> boxes[] = {
        {carryMoments_, &offer.MomentNames}, {carryAreas_, &offer.Areas}, {carryLimits_, &offer.Limits}, {carryDuties_, &offer.Plan}};
    for (const auto& [box, state] : boxes) {
        box->setEnabled(state->Enabled);
        box->setChecked(state->Ticked);
    }
    carryText_->setEnabled(offer.LabelEnabled);

    // The form's size, grown by the warning while there is one.
    const QString warning = QString::fromStdString(PositionMismatchWarning(wizard_.State()));
    positionWarning_->setText(warning);
    positionWarning_->setVisible(!warning.isEmpty());
    // The warning's wrapped height is measured at the width left inside the groups, 348 pixels.
    // For example, if it wraps to 32 pixels, extra is 38 and the form becomes 418 by 463. Without
    // a warning, the form returns to 425.
    const int extra = warning.isEmpty() ? 0 : positionWarning_->heightForWidth(418 - 70) + 6;
    setFixedSize(418, 425 + extra);
}

void NewPlanDialog::PickTimetable()
{
    if (!app_.Hub.OpenPlanFile)
        return;
    // The current ticks go into the offer first so that Indicate works with them. If the pick
    // fails, the boxes, the save button and the timetable field keep their old state.
    TakeBoxes();
    if (!wizard_.Indicate(app_.Doc, [this] { return app_.Hub.OpenPlanFile(TimetableFile); }))
        return;
    ShowBoxes();
    // Enabling "Zapisz" only when SavePlanFileAs exists is what keeps SaveNewPlan's unchecked call
    // to that slot reachable only when it is set.
    save_->setEnabled(wizard_.CanSave() && app_.Hub.SavePlanFileAs);
    if (app_.Hub.TimetableFileName)
        timetable_->setText(app_.Hub.TimetableFileName());
}

void NewPlanDialog::SaveNewPlan()
{
    TakeBoxes();
    // The plan file field changes only after a successful save and only if the hub can report the
    // new file name.
    if (wizard_.Save(app_.Doc, [this] { return app_.Hub.SavePlanFileAs(); }) && app_.Hub.PlanFileName)
        planFile_->setText(app_.Hub.PlanFileName());
}
