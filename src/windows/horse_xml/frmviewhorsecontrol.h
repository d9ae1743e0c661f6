#pragma once
// TfrmViewHorseControl: a small window over a horse of the XML model that edits its name and
// owner through a working copy and writes them back into the horse when it closes.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "horses_xml/horsecontroldata.h"
#include "widgets/windowservices.h"

namespace Ui {
class TfrmViewHorseControl;
}

namespace havrion {

class THorse;
class WindowManager;

class TfrmViewHorseControl : public QWidget {
    Q_OBJECT
public:
    TfrmViewHorseControl(QWidget *AOwner, THorse *SP, const WindowServices &services);
    ~TfrmViewHorseControl() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void edHorseNameChange(const QString &text);
    void btnCancelClick();
    void formCloseStep();

    QPointer<THorse> HorsePtr;
    std::unique_ptr<Ui::TfrmViewHorseControl> ui;
    // The working copy; none once it was discarded.
    std::optional<THorseControlData> HorseControlData;
    WindowServices m_services;
};

// Registers the windows of the XML horse with the window manager, both in the MDI area: its
// control-data window and its own horse window (TfrmHorse), whose treatments page opens the
// treatment register through editTreatmentRegister.
void RegisterHorseXmlWindows(WindowManager &windows, std::function<void()> editTreatmentRegister = {});

}  // namespace havrion
