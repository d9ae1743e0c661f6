// The category, birth date, age and reproduction-month fields of the XML model's horse
// window, the young horse's growth data (the young-horse dialog, today's weight and the
// daily gain, their help) and the developer's test report.

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsedefinition.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "horses/weighingrules.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsecategoryrules.h"
#include "horses_xml/horsescreenrules.h"
#include "widgets/radiogroup.h"
#include "windows/common/sharedwindows.h"
#include "windows/common/windowtexts.h"
#include "windows/feeds/frmteststringsinlistbox.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/younghorsecontrols.h"
#include "windows/horse_xml/frmhorse.h"

namespace havrion {

namespace {

QDate today() { return clock().today(); }

void showDate(QDateEdit *edit, const QDate &date)
{
    const QSignalBlocker quiet(edit);
    edit->setDate(date.isValid() ? date : edit->minimumDate());
}

void showNumber(QSpinBox *box, int value)
{
    const QSignalBlocker quiet(box);
    box->setValue(value);
}

}  // namespace

void TfrmHorse::connectYoungHorseControls()
{
    const auto step = [this](auto fn) {
        return [this, fn] {
            if (HO && !ExitControlstoHorse)
                (this->*fn)();
        };
    };
    connect(ui->rgHestetype, &TRadioGroup::itemIndexChanged, this, step(&TfrmHorse::rgHestetypeClick));
    // The birth date's step runs when the user changes the date (picked in the calendar,
    // stepped, or typed and ended), never for a date merely entered and left.
    ui->dtpFodselsDato->setKeyboardTracking(false);
    connect(ui->dtpFodselsDato, &QDateEdit::dateChanged, this, [this] {
        if (HO && !ExitControlstoHorse)
            dtpFodselsDatoChange(ui->dtpFodselsDato);
    });
    connect(ui->pfAlder, &QSpinBox::editingFinished, this, step(&TfrmHorse::pfAlderExit));
    connect(ui->eForventetVoksenVekt, &QLineEdit::editingFinished, this, step(&TfrmHorse::eForventetVoksenVektExit));
    ConnectGrowthKeys(ui->pfAlder, ui->dtpFodselsDato, ui->eForventetVoksenVekt, ui->eDagensTilvekst);
    connect(ui->pfDrektighetsMnd, &QSpinBox::editingFinished, this, [this] {
        if (HO && !ExitControlstoHorse)
            pfMonthsExit(ui->pfDrektighetsMnd, ui->dtpBedekkingsDato);
    });
    connect(ui->pfLaktasjonsMnd, &QSpinBox::editingFinished, this, [this] {
        if (HO && !ExitControlstoHorse)
            pfMonthsExit(ui->pfLaktasjonsMnd, ui->dtpPartusDato);
    });
    connect(ui->eVektIdag, &QLineEdit::editingFinished, this, step(&TfrmHorse::eVektIdagExit));
    connect(ui->eVektIdag, &QLineEdit::returnPressed, this, [this] { ui->eDagensTilvekst->setFocus(); });
    connect(ui->eDagensTilvekst, &QLineEdit::editingFinished, this, step(&TfrmHorse::eDagensTilvekstExit));
    ConnectGrowthHelpButtons(ui->btnOppdrettsHelp, ui->btnYoungHorseHelp, services());

    // The developer's button stands beside the close button.
    btnTest = new QPushButton(QStringLiteral("Test"), ui->paRow7);
    btnTest->setObjectName(QStringLiteral("btnTest"));
    ui->lay39->insertWidget(ui->lay39->indexOf(ui->btnClose), btnTest);
    connect(btnTest, &QPushButton::clicked, this, &TfrmHorse::btnTestClick);
}

void TfrmHorse::rgHestetypeClick()
{
    const int index = ui->rgHestetype->itemIndex();
    if (index < 0)
        return;
    ControlsToHorse();
    const auto category = TAnimalCategory(index);
    // The breed chosen in the list names its entry of the national breed table (the
    // program's breeds are that table; a breed of the user's own has none).
    const QString chosen = ui->cbbreed->currentIndex() >= 0 ? ui->cbbreed->currentText() : QString();
    const HorseCategoryStep step = ApplyHorseCategory(*HO, category, chosen, today());
    QWidget *focus = nullptr;
    if (category != TAnimalCategory::acYoung) {
        if (step.adultBirthDateReset) {
            services().messages().warning(AdultBirthYearMessage(HO->HorseName(), today()));
            focus = ui->dtpFodselsDato;
        }
        ungHestDefinert = false;
    } else {
        if (step.youngOutOfRange) {
            if (!ungHestDefinert)
                services().messages().warning(HO->HorseName() + QStringLiteral(": ") + YoungBirthDateMessage(today()));
            ui->dtpFodselsDato->hide();
            ui->pfAlder->hide();
            if (const std::optional<YoungHorseAnswer> answer =
                    AskYoungHorse(window(), services(), HO->HorseName(), QStringLiteral(" + "),
                                  HO->Data().ExpectedAdultWeight, HO->Data().BirthDate))
                TakeYoungHorseDefinition(*HO, answer->birthDate, answer->adultWeight, today());
            ui->dtpFodselsDato->show();
            ui->pfAlder->show();
        }
        CompleteYoungHorse(*HO, today());
        if (ungHestDefinert) {
            focus = ui->eVektIdag;
        } else {
            ungHestDefinert = true;
            focus = ui->eDagensTilvekst;
        }
    }
    HorseToControls();
    if (category == TAnimalCategory::acYoung)
        ShowTheoreticalGain();
    if (focus)
        focus->setFocus();
}

void TfrmHorse::youngHorseToControls()
{
    const bool young = HO->Data().AnimalCategory == TAnimalCategory::acYoung;
    ui->lblAge->setText(young ? horsetexts::Maand : horsetexts::Jaar);
    ui->lblSisteTilvekst->setText(HorseScreenLastGainText(*HO));
    if (!young)
        return;
    ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->BodyWeightNow()));
    ui->eVektIdag->setModified(false);
    const double t = HO->TheoreticalGain(today());
    const double last = HO->Data().LastWeightGain;
    if (t <= 0.001 && t == last && last == 0)
        ui->lblTeoretiskTilvekst->setText(QStringLiteral("*"));
    else
        ui->lblTeoretiskTilvekst->setText(FloatToFixedPadded(5, 2, t) + QLatin1Char(' ') + horsetexts::KgDag);
    ui->eDagensTilvekst->setText(FloatToFixedPadded(5, 2, last != 0 ? last : t));
    ui->eDagensTilvekst->setModified(false);
    ui->eForventetVoksenVekt->setToolTip(HorseScreenBreedWeightHint(*HO, ui->cbbreed->currentIndex() >= 0,
                                                                    services().preferencesOrDefaults().GSpraakNr()));
}

void TfrmHorse::ShowTheoreticalGain()
{
    ui->lblTeoretiskTilvekst->setText(ShownNumber(HO->TheoreticalGain(today()), 2) + QLatin1Char(' ') +
                                      horsetexts::KgDag);
    ui->eDagensTilvekst->setText(FloatToFixedPadded(5, 2, HO->Data().LastWeightGain));
}

void TfrmHorse::dtpFodselsDatoChange(QObject *sender)
{
    const QDate picked = ui->dtpFodselsDato->date();
    // An unset date that still shows as unset: nothing was picked.
    if (!HO->Data().BirthDate.isValid() && picked == ui->dtpFodselsDato->minimumDate() && sender == ui->dtpFodselsDato)
        return;
    const auto reset = [this] {
        showDate(ui->dtpFodselsDato, HO->Data().BirthDate);
        ui->dtpFodselsDato->setFocus();
    };
    if (picked > today()) {
        reset();
        return;
    }
    if (HO->Data().AnimalCategory != TAnimalCategory::acYoung) {
        if (picked.daysTo(today()) >= 1095) {
            HO->EditData([&](TAnimalData &data) { data.BirthDate = picked; });
            showNumber(ui->pfAlder, HO->AdultAgeInYears(HO->Data().BirthDate));
            FillHorseInfoList();
        } else {
            services().messages().warning(HO->HorseName() + QStringLiteral(":\r") + windowtexts::TeJong);
            reset();
        }
        return;
    }
    if (picked < OldestYoungBirthDate(today())) {
        services().messages().warning(HO->HorseName() + QStringLiteral(":\r") + YoungBirthDateMessage(today()));
        reset();
        return;
    }
    const QDate birth = sender == ui->pfAlder ? YoungBirthDateOfAgeInMonths(ui->pfAlder->value(), today()) : picked;
    SetYoungBirthDate(*HO, birth, today());
    if (sender == ui->dtpFodselsDato)
        showNumber(ui->pfAlder, YoungAgeInMonths(HO->Data().BirthDate, today()));
    youngHorseToControls();
    ShowTheoreticalGain();
    FillHorseInfoList();
}

void TfrmHorse::pfAlderExit()
{
    const int value = ui->pfAlder->value();
    // Only a new age moves the birth date: an age left as the birth date gives it would put
    // the date at the start of that age (a day or more away) and rewrite a young horse's growth.
    if (HO->Data().BirthDate.isValid() && value == HorseScreenAge(*HO))
        return;
    if (HO->Data().AnimalCategory != TAnimalCategory::acYoung) {
        if (AdultAgeInYearsAllowed(value)) {
            showDate(ui->dtpFodselsDato, AdultBirthDateOfAgeInYears(value, today()));
            dtpFodselsDatoChange(ui->pfAlder);
        } else {
            services().messages().warning(HO->HorseName() + QStringLiteral(":\r") + windowtexts::TeJong);
            showNumber(ui->pfAlder, HO->AdultAgeInYears(ui->dtpFodselsDato->date()));
            ui->pfAlder->setFocus();
        }
        return;
    }
    if (YoungAgeInMonthsAllowed(value)) {
        showDate(ui->dtpFodselsDato, BirthDateMonthsAgo(value, today()));
        dtpFodselsDatoChange(ui->pfAlder);
    } else {
        services().messages().warning(HO->HorseName() + QStringLiteral(":\r") + windowtexts::TeOud);
        showNumber(ui->pfAlder, YoungAgeInMonths(HO->Data().BirthDate, today()));
        ui->pfAlder->setFocus();
    }
}

void TfrmHorse::pfMonthsExit(QSpinBox *months, QDateEdit *date)
{
    // A month of pregnancy or lactation sets its date in the middle of that month; the
    // date's own step takes it.
    if (months->value() == 0)
        return;
    showDate(date, ReproductionDateMonthsAgo(months->value(), today()));
    date->setFocus();
    if (date == ui->dtpBedekkingsDato)
        dtpBedekkingsDatoExit();
    else
        dtpPartusDatoExit();
}

void TfrmHorse::eForventetVoksenVektExit()
{
    if (HO->Data().AnimalCategory != TAnimalCategory::acYoung)
        return;
    const AdultWeightStep step = EnterExpectedAdultWeight(*HO, ui->eForventetVoksenVekt->text());
    const auto showAdultWeight = [this](double kg) {
        ui->eForventetVoksenVekt->setText(FloatToFixedPadded(5, 0, kg));
    };
    const auto showGrowth = [this] {
        ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->TheoreticalBodyWeight(today())));
        ui->eVektIdag->setModified(false);
        const QString gain = ShownNumber(HO->TheoreticalGain(today()), 2);
        ui->lblTeoretiskTilvekst->setText(gain + QLatin1Char(' ') + horsetexts::KgDag);
        ui->eDagensTilvekst->setText(gain);
    };
    switch (step.entry) {
    case AdultWeightEntry::NotANumber:
        showAdultWeight(step.old);
        return;
    case AdultWeightEntry::Refused:
        services().messages().warning(step.problem);
        ui->eForventetVoksenVekt->setFocus();
        return;
    case AdultWeightEntry::Unchanged:
        return;
    case AdultWeightEntry::NewHorse:
        showGrowth();
        FillHorseInfoList();
        return;
    case AdultWeightEntry::AskToFollow:
        if (services().messages().question(windowtexts::OudeWaarden, false) == UserMessages::Answer::Yes) {
            FollowExpectedAdultWeight(*HO, today());
            showGrowth();
        } else {
            RestoreExpectedAdultWeight(*HO, step.old);
            showAdultWeight(step.old);
        }
        FillHorseInfoList();
        return;
    }
}

void TfrmHorse::eVektIdagExit()
{
    if (!ui->eVektIdag->isModified())
        return;
    ui->eVektIdag->setModified(false);
    double value = 0;
    if (!ReadUserNumber(ui->eVektIdag->text(), value))
        return;
    if (const QString problem = BodyWeightProblem(value); !problem.isEmpty()) {
        services().messages().warning(problem);
        ui->eVektIdag->setText(FloatToFixedPadded(5, 0, HO->BodyWeightNow()));
        return;
    }
    if (SetYoungWeightToday(*HO, value, today()))
        ShowTheoreticalGain();
    FillHorseInfoList();
}

void TfrmHorse::eDagensTilvekstExit()
{
    if (!ui->eDagensTilvekst->isModified())
        return;
    double value = 0;
    if (!ui->eDagensTilvekst->text().trimmed().isEmpty()) {
        if (!ReadUserNumber(ui->eDagensTilvekst->text(), value))
            return;
        if (const QString problem = DailyGainProblem(value); !problem.isEmpty()) {
            services().messages().warning(problem);
            ui->eDagensTilvekst->setFocus();
            return;
        }
        ui->eDagensTilvekst->setModified(false);
        HO->EditData([&](TAnimalData &data) { data.LastWeightGain = value; });
    }
    ControlsToHorse();
    FillHorseInfoList();
}

void TfrmHorse::btnTestClick()
{
    if (!HO || !HasSharedWindows())
        return;
    ControlsToHorse();
    QStringList lines;
    HO->TestReport(lines);
    frmTestStringsInListbox().ShowString(lines);
}

}  // namespace havrion
