#include "windows/horse_xml/frmviewhorsecontrol.h"

#include "windows/horse_xml/frmhorse.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/usermessages.h"
#include "horses_xml/horse.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"

namespace havrion {

TfrmViewHorseControl::TfrmViewHorseControl(QWidget *AOwner, THorse *SP) : QWidget(AOwner, Qt::Window), HorsePtr(SP)
{
    setObjectName(QStringLiteral("frmViewHorseControl"));
    setWindowTitle(QStringLiteral("frmViewHorseControl"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(369, 243);

    lblHorseName = new QLabel(this);
    lblHorseName->setObjectName(QStringLiteral("lblHorseName"));
    QFont bold = lblHorseName->font();
    bold.setBold(true);
    bold.setPointSize(10);
    lblHorseName->setFont(bold);
    edHorseName = new QLineEdit(this);
    edHorseName->setObjectName(QStringLiteral("edHorseName"));
    edHorseOwner = new QLineEdit(this);
    edHorseOwner->setObjectName(QStringLiteral("edHorseOwner"));
    btnDefineHorse = new QPushButton(QStringLiteral("btnDefineHorse"), this);
    btnDefineHorse->setObjectName(QStringLiteral("btnDefineHorse"));
    btnHorsebreed = new QPushButton(QStringLiteral("btnHorsebreed"), this);
    btnHorsebreed->setObjectName(QStringLiteral("btnHorsebreed"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto *fields = new QFormLayout;
    fields->addRow(QStringLiteral("edHorseName"), edHorseName);
    fields->addRow(QStringLiteral("edHorseOwner"), edHorseOwner);
    auto *side = new QVBoxLayout;
    side->addWidget(btnClose);
    side->addWidget(btnCancel);
    side->addStretch();
    auto *layout = new QGridLayout(this);
    layout->addWidget(lblHorseName, 0, 0);
    layout->addLayout(fields, 1, 0);
    layout->addWidget(btnDefineHorse, 2, 0);
    layout->addWidget(btnHorsebreed, 3, 0);
    layout->addLayout(side, 0, 1, 4, 1);

    connect(edHorseName, &QLineEdit::textChanged, this, &TfrmViewHorseControl::edHorseNameChange);
    connect(btnDefineHorse, &QPushButton::clicked, this, [] { userMessages().information(windowtexts::DefineHorse); });
    connect(btnHorsebreed, &QPushButton::clicked, this, [] { userMessages().information(windowtexts::HorseBreed); });
    connect(btnCancel, &QPushButton::clicked, this, &TfrmViewHorseControl::btnCancelClick);
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);

    if (SP) {
        HorseControlData.emplace();
        HorseControlData->GetHorseData(*SP);
    }
    FormCreate();
}

void TfrmViewHorseControl::FormCreate() { userMessages().information(windowtexts::FormCreate); }

void TfrmViewHorseControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TfrmViewHorseControl::FormShow()
{
    if (!HorseControlData)
        return;
    edHorseOwner->setText(HorseControlData->HorseOwner);
    edHorseName->setText(HorseControlData->HorseName);
}

void TfrmViewHorseControl::edHorseNameChange(const QString &text) { lblHorseName->setText(text); }

void TfrmViewHorseControl::formCloseStep() { userMessages().information(windowtexts::FormCloseStart); }

void TfrmViewHorseControl::btnCancelClick()
{
    HorseControlData.reset();
    userMessages().information(windowtexts::CancelClick);
    formCloseStep();
}

void TfrmViewHorseControl::closeEvent(QCloseEvent *event)
{
    if (HorseControlData && HorsePtr) {
        HorseControlData->HorseOwner = edHorseOwner->text();
        HorseControlData->HorseName = edHorseName->text();
        if (const QString problem = HorseControlData->Problem(); !problem.isEmpty()) {
            userMessages().error(problem);
            event->ignore();
            return;
        }
        HorseControlData->PutHorseData(*HorsePtr);
    }
    HorseControlData.reset();
    event->accept();
    userMessages().information(windowtexts::CloseQueryDone);
    formCloseStep();
}

void RegisterHorseXmlWindows(WindowManager &windows, QWidget *mainWindow, std::function<void()> editTreatmentRegister)
{
    QPointer<QWidget> owner(mainWindow);
    windows.registerWindow<THorse>(
        WindowKind::ControlData, [owner](THorse &horse) { return new TfrmViewHorseControl(owner.data(), &horse); },
        WindowManager::Place::Own);
    RegisterHorseScreenWindow(windows, {std::move(editTreatmentRegister)});
}

}  // namespace havrion
