#include "windows/horse/frmdefyounghorse.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "foundation/clock.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsetexts.h"
#include "horses/horsewindowrules.h"
#include "horses/weighingrules.h"
#include "widgets/clicklabel.h"
#include "windows/common/windowtexts.h"

namespace havrion {

TfrmDefYoungHorse::TfrmDefYoungHorse(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDefYoungHorse"));
    setModal(true);
    const QDate today = clock().today();

    lblFodselsDato = new QLabel(horsetexts::Geboortedatum, this);
    lblFodselsDato->setObjectName(QStringLiteral("lblFodselsDato"));
    dtpDato = new QDateEdit(this);
    dtpDato->setObjectName(QStringLiteral("dtpDato"));
    dtpDato->setCalendarPopup(true);
    dtpDato->setDisplayFormat(ShownDateFormat());
    lblForventetVoksenvekt = new QLabel(horsetexts::VerwachtVolwassenGewicht + QStringLiteral(", kg"), this);
    lblForventetVoksenvekt->setObjectName(QStringLiteral("lblForventetVoksenvekt"));
    edAdultWeight = new QLineEdit(this);
    edAdultWeight->setObjectName(QStringLiteral("edAdultWeight"));
    lblAge = new QLabel(this);
    lblAge->setObjectName(QStringLiteral("lblAge"));
    tbAge = new QSlider(Qt::Horizontal, this);
    tbAge->setObjectName(QStringLiteral("tbAge"));
    tbAge->setRange(0, 36);
    tbAge->setTickPosition(QSlider::TicksBelow);
    tbAge->setTickInterval(3);
    tbAge->setToolTip(windowtexts::DubbelklikBlauw);
    lblMnd = new QLabel(horsetexts::Maand, this);
    lblMnd->setObjectName(QStringLiteral("lblMnd"));
    lblMnd->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    lblBirthDate = new QLabel(horsetexts::JongPaardInterval + QLatin1Char(' ') + ShownDate(today.addMonths(-36)) +
                                  QStringLiteral(" - ") + ShownDate(today),
                              this);
    lblBirthDate->setObjectName(QStringLiteral("lblBirthDate"));
    lblBirthDate->setWordWrap(true);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Annuleren"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *marks = new QHBoxLayout;
    for (int months = 0; months <= 36; months += 3) {
        auto *label = new TClickLabel(QString::number(months), this);
        label->setObjectName(QStringLiteral("lbl%1").arg(months));
        label->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
        label->setToolTip(windowtexts::DubbelklikOmTeSelecteren);
        connect(label, &TClickLabel::clicked, this, [this, months] { lbl0Click(months); });
        connect(label, &TClickLabel::doubleClicked, this, [this, months] { lbl0Click(months); });
        lblMonths.append(label);
        marks->addWidget(label);
        if (months < 36)
            marks->addStretch();
    }
    marks->addWidget(lblMnd);

    auto *grid = new QGridLayout;
    grid->addWidget(lblFodselsDato, 0, 0);
    grid->addWidget(dtpDato, 0, 1);
    grid->addWidget(lblForventetVoksenvekt, 1, 0);
    grid->addWidget(edAdultWeight, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(lblAge);
    layout->addWidget(tbAge);
    layout->addLayout(marks);
    layout->addWidget(lblBirthDate);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(dtpDato, &QDateEdit::dateChanged, this, [this] { dtpDatoChange(dtpDato); });
    connect(tbAge, &QSlider::valueChanged, this, [this] { dtpDatoChange(tbAge); });
    setDate(today);
}

void TfrmDefYoungHorse::setDate(const QDate &date)
{
    {
        const QSignalBlocker quiet(dtpDato);
        dtpDato->setDate(date);
    }
    dtpDatoChange(this);
}

QDate TfrmDefYoungHorse::date() const { return dtpDato->date(); }

void TfrmDefYoungHorse::dtpDatoChange(QObject *sender)
{
    // Picker and track bar set each other with their signals blocked, so neither echoes.
    const QDate today = clock().today();
    if (sender == dtpDato) {
        const QDate limited = YoungHorseDialogDate(dtpDato->date(), today);
        if (limited != dtpDato->date()) {
            const QSignalBlocker quiet(dtpDato);
            dtpDato->setDate(limited);
        }
    } else if (sender == tbAge) {
        const QSignalBlocker quiet(dtpDato);
        dtpDato->setDate(today.addMonths(-tbAge->value()));
    }
    {
        const QSignalBlocker quiet(tbAge);
        tbAge->setValue(YoungAgeInMonths(dtpDato->date(), today));
    }
    showAge();
}

void TfrmDefYoungHorse::lbl0Click(int months) { tbAge->setValue(months); }

void TfrmDefYoungHorse::accept()
{
    double kg = 0;
    const QString problem = ReadUserNumber(edAdultWeight->text(), kg) ? BodyWeightProblem(kg) : horsetexts::FoutGewicht;
    if (!problem.isEmpty()) {
        userMessages().warning(problem);
        edAdultWeight->setFocus();
        edAdultWeight->selectAll();
        return;
    }
    QDialog::accept();
}

void TfrmDefYoungHorse::showAge()
{
    lblAge->setText(windowtexts::Leeftijd + QStringLiteral(": ") + QString::number(tbAge->value()) + QLatin1Char(' ') +
                    windowtexts::Maanden);
}

TfrmDefYoungHorse &frmDefYoungHorse(QWidget *mainWindow)
{
    static QPointer<TfrmDefYoungHorse> dialog;
    if (!dialog)
        dialog = new TfrmDefYoungHorse(mainWindow);
    return *dialog;
}

}  // namespace havrion
