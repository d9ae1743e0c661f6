#include "windows/horse_xml/frmviewhorsecontrol.h"

#include "windows/horse_xml/frmhorse.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

#include "foundation/usermessages.h"
#include "horses_xml/horse.h"
#include "widgets/windowmanager.h"
#include "windows/common/windowtexts.h"

#include "ui_frmviewhorsecontrol.h"

namespace havrion {

TfrmViewHorseControl::TfrmViewHorseControl(QWidget *AOwner, THorse *SP, const WindowServices &services)
    : QWidget(AOwner), HorsePtr(SP), ui(std::make_unique<Ui::TfrmViewHorseControl>()), m_services(services)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    connect(ui->edHorseName, &QLineEdit::textChanged, this, &TfrmViewHorseControl::edHorseNameChange);
    connect(ui->btnDefineHorse, &QPushButton::clicked, this,
            [this] { m_services.messages().information(windowtexts::DefineHorse); });
    connect(ui->btnHorsebreed, &QPushButton::clicked, this,
            [this] { m_services.messages().information(windowtexts::HorseBreed); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmViewHorseControl::btnCancelClick);
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);

    if (SP) {
        HorseControlData.emplace();
        HorseControlData->GetHorseData(*SP);
    }
    FormCreate();
}

TfrmViewHorseControl::~TfrmViewHorseControl() = default;

void TfrmViewHorseControl::FormCreate() { m_services.messages().information(windowtexts::FormCreate); }

void TfrmViewHorseControl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormShow();
}

void TfrmViewHorseControl::FormShow()
{
    if (!HorseControlData)
        return;
    ui->edHorseOwner->setText(HorseControlData->HorseOwner);
    ui->edHorseName->setText(HorseControlData->HorseName);
}

void TfrmViewHorseControl::edHorseNameChange(const QString &text) { ui->lblHorseName->setText(text); }

void TfrmViewHorseControl::formCloseStep() { m_services.messages().information(windowtexts::FormCloseStart); }

void TfrmViewHorseControl::btnCancelClick()
{
    HorseControlData.reset();
    m_services.messages().information(windowtexts::CancelClick);
    formCloseStep();
}

void TfrmViewHorseControl::closeEvent(QCloseEvent *event)
{
    if (HorseControlData && HorsePtr) {
        HorseControlData->HorseOwner = ui->edHorseOwner->text();
        HorseControlData->HorseName = ui->edHorseName->text();
        if (const QString problem = HorseControlData->Problem(); !problem.isEmpty()) {
            m_services.messages().error(problem);
            event->ignore();
            return;
        }
        HorseControlData->PutHorseData(*HorsePtr);
    }
    HorseControlData.reset();
    event->accept();
    // In the main window's area the frame goes with the window (closed from its own button,
    // the window alone would close and leave its frame empty).
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        QTimer::singleShot(0, frame, &QObject::deleteLater);
    m_services.messages().information(windowtexts::CloseQueryDone);
    formCloseStep();
}

void RegisterHorseXmlWindows(WindowManager &windows, std::function<void()> editTreatmentRegister)
{
    const WindowServices program = windows.services();
    // A window of the main window's area, as every window of a horse.
    windows.registerWindow<THorse>(WindowKind::ControlData, [program](THorse &horse) {
        return new TfrmViewHorseControl(nullptr, &horse, program);
    });
    RegisterHorseScreenWindow(windows, {std::move(editTreatmentRegister)});
}

}  // namespace havrion
