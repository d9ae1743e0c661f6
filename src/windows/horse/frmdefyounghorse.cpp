/*
 * Asks for a young horse's birth date and expected adult weight, with the date shown both in a
 * picker and as an age in months on a track bar. Changes from the picker, the bar or the caller
 * meet in dtpDatoChange, where the picker's date is settled first and the age is then derived from
 * it. One dialog is shared by the program, so callers set date and weight before showing it.
 */
#include "windows/horse/frmdefyounghorse.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "foundation/clock.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "horses/weighingrules.h"
#include "ui_frmdefyounghorse.h"
#include "widgets/clicklabel.h"
#include "widgets/datefields.h"
#include "windows/common/windowtexts.h"

namespace havrion {

TfrmDefYoungHorse::TfrmDefYoungHorse(const WindowServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDefYoungHorse>()), m_services(services)
{
    ui->setupUi(this);
    ShowDatesInUserFormat(ui->dtpDato);
    const QDate today = clock().today();
    ui->lblFodselsDato->setText(horsetexts::Geboortedatum);
    ui->lblForventetVoksenvekt->setText(horsetexts::VerwachtVolwassenGewicht + QStringLiteral(", kg"));
    ui->tbAge->setToolTip(windowtexts::DubbelklikBlauw);
    ui->lblMnd->setText(horsetexts::Maand);
    ui->lblMnd->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    ui->lblBirthDate->setText(horsetexts::JongPaardInterval + QLatin1Char(' ') + ShownDate(today.addMonths(-36)) +
                              QStringLiteral(" - ") + ShownDate(today));

    // The month marks under the track bar, lbl0, lbl3, ... lbl36.
    for (int months = 0; months <= 36; months += 3) {
        // The form has to supply a label for each of the thirteen names, from lbl0 to lbl36 in
        // steps of three.
        auto *label = findChild<TClickLabel *>(QStringLiteral("lbl%1").arg(months));
        label->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
        label->setToolTip(windowtexts::DubbelklikOmTeSelecteren);
        // Captures months by value, as the loop variable is gone when a label is clicked. Setting
        // the bar to a new value then moves the picker through valueChanged.
        const auto pick = [this, months] { ui->tbAge->setValue(months); };
        connect(label, &TClickLabel::clicked, this, pick);
        connect(label, &TClickLabel::doubleClicked, this, pick);
    }

    // accept is virtual, so the weight check of the override below runs although the base class is
    // named here.
    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->dtpDato, &QDateEdit::dateChanged, this, [this] { dtpDatoChange(ui->dtpDato); });
    connect(ui->tbAge, &QSlider::valueChanged, this, [this] { dtpDatoChange(ui->tbAge); });
    setDate(today);
}

TfrmDefYoungHorse::~TfrmDefYoungHorse() = default;

void TfrmDefYoungHorse::setDate(const QDate &date)
{
    {
        const QSignalBlocker quiet(ui->dtpDato);
        ui->dtpDato->setDate(date);
    }
    // Passing the dialog as sender skips both branches that alter the picker, so the caller's date
    // is not limited; the bar and the age text still follow.
    dtpDatoChange(this);
}

QDate TfrmDefYoungHorse::date() const { return ui->dtpDato->date(); }

void TfrmDefYoungHorse::setAdultWeightText(const QString &text) { ui->edAdultWeight->setText(text); }

QString TfrmDefYoungHorse::adultWeightText() const { return ui->edAdultWeight->text(); }

void TfrmDefYoungHorse::dtpDatoChange(QObject *sender)
{
    // Picker and track bar set each other with their signals blocked, so neither echoes.
    const QDate today = clock().today();
    if (sender == ui->dtpDato) {
        // A date picked by the user is brought within the allowed range, and the picker is
        // rewritten only when that changed it.
        const QDate limited = YoungHorseDialogDate(ui->dtpDato->date(), today);
        if (limited != ui->dtpDato->date()) {
            const QSignalBlocker quiet(ui->dtpDato);
            ui->dtpDato->setDate(limited);
        }
    } else if (sender == ui->tbAge) {
        const QSignalBlocker quiet(ui->dtpDato);
        // addMonths falls back to the last day of a shorter month: on 31 March a bar value of 1
        // gives 28 February, or 29 in a leap year.
        ui->dtpDato->setDate(today.addMonths(-ui->tbAge->value()));
    }
    {
        const QSignalBlocker quiet(ui->tbAge);
        // The age is worked out from the picker's date whoever the sender was, and the bar keeps
        // it within its own range. showAge reads the bar, so it has to come after this.
        ui->tbAge->setValue(YoungAgeInMonths(ui->dtpDato->date(), today));
    }
    showAge();
}

void TfrmDefYoungHorse::accept()
{
    double kg = 0;
    // The number is read first because BodyWeightProblem needs kg filled in; text that is no
    // number gets the general weight message. An empty problem text means the weight is accepted.
    const QString problem =
        ReadUserNumber(ui->edAdultWeight->text(), kg) ? BodyWeightProblem(kg) : horsetexts::FoutGewicht;
    if (!problem.isEmpty()) {
        m_services.messages().warning(problem);
        ui->edAdultWeight->setFocus();
        ui->edAdultWeight->selectAll();
        return;
    }
    QDialog::accept();
}

void TfrmDefYoungHorse::showAge()
{
    ui->lblAge->setText(windowtexts::Leeftijd + QStringLiteral(": ") + QString::number(ui->tbAge->value()) +
                        QLatin1Char(' ') + windowtexts::Maanden);
}

TfrmDefYoungHorse &frmDefYoungHorse(QWidget *mainWindow, const WindowServices &services)
{
    // The main window owns the dialog as its parent. When it deletes the dialog the QPointer turns
    // null, and the next call creates a new one.
    static QPointer<TfrmDefYoungHorse> dialog;
    if (!dialog)
        dialog = new TfrmDefYoungHorse(services, mainWindow);
    // Replaced on every call, since the dialog lives on between callers and would otherwise give
    // its warnings through the services of an earlier one.
    dialog->m_services = services;
    return *dialog;
}

}  // namespace havrion
