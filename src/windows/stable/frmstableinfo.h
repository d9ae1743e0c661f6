#pragma once
// TfrmStableInfo: the window of a stable of the XML model (TStable), an MDI child of the
// main window. It is the stable window's frame (StableWindow) over this model: it edits the
// stable's name, owner (registered through the person register), model-stable mark, meal
// times and diary, lists the stable's horses, empties the stable's feed list and saves the
// stable, and shows the treatments of its horses. The commands this model does not have are
// disabled and say so. The rules it
// applies live in horses_xml/stableinforules.h.

#include <QPointer>
#include <QString>

#include "windows/stable/stablewindow.h"

namespace havrion {

class TStable;

using StableInfoServices = StableWindowServices;

class TfrmStableInfo : public StableWindow {
    Q_OBJECT
public:
    TfrmStableInfo(TStable &stable, const WindowServices &services, StableInfoServices windowServices = {},
                   QWidget *parent = nullptr);
    ~TfrmStableInfo() override;

    // Places the window at the top left, takes the stable's start checksum and fills the
    // name, owner, caption and diary from the stable.
    void opened() override;
    // A double click on the stable's node while the window is open: every control is filled
    // from the stable again.
    void reopened() override;

protected:
    void notesToControls(QTextDocument &document) override;
    void notesToStable(const QTextDocument &document) override;
    void nameToStable() override;
    void pcStallinfoChange() override;
    void formShown() override;
    void translated() override;
    void saved() override;
    void restoreStored() override;
    void stableReleased() override;
    void horsesShown(bool horses) override;

private:
    void disableWhatThisModelLacks();
    // The treatments page: the tree of the horses' treatments, each horse first.
    void enterTreatmentsPage();
    // A double click on a horse or a treatment opens the horse's window on its treatments.
    void tvStabletreatmentsDblClick();

    QPointer<TStable> OS;  // the stable shown
    // The stable's file as stored (what No on closing takes back).
    QString m_storedFile;
};

// Registers the window of the XML model's stables with the window manager.
void RegisterXmlStableWindow(WindowManager &windows, StableInfoServices services = {});

}  // namespace havrion
