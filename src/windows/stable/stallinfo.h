#pragma once
// TStallinfo: the window of one stable (TStall), an MDI child of the main window. It
// shows and edits the stable's name, owner, feed list, model-stable mark, meal times and
// notes, lists the stable's horses and opens, creates, deletes, imports and mails them,
// and shows the stable's reports (horses, feeding, treatments) and the report files of
// its horses. The rules it applies live in horses/stallinforules.h.

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "horses/stallinforules.h"
#include "windows/stable/stablewindow.h"

class QAction;
class QMenu;
class QMenuBar;
class QTreeWidgetItem;
class QTimeEdit;

namespace havrion {

class TReportView;
class TStall;
class THest;

using StallinfoServices = StableWindowServices;

class TStallinfo : public StableWindow {
    Q_OBJECT
public:
    TStallinfo(TStall &stall, const WindowServices &services, StallinfoServices windowServices = {},
               QWidget *parent = nullptr);
    ~TStallinfo() override;

    // Captions the window with the stable's name, places it at the top left and takes the
    // stable's start checksum.
    void opened() override;
    void activated() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void notesToControls(QTextDocument &document) override;
    void notesToStable(const QTextDocument &document) override;
    void nameToStable() override;
    void pcStallinfoChange() override;
    void formShown() override;
    void refreshed() override;
    void translated() override;
    void horsesShown(bool horses) override;
    void feedingPageEntered() override;
    void restoreStored() override;
    void stableReleased() override;

private:
    // ---- Frame and information page (stallinfo.cpp) ---------------------------------------
    void buildOwnMenu();
    // The name step when editing of eStallNavn ends; false when the name was refused.
    bool eStallNavnExit();
    void cbStallEierExit();
    void cbStallForModellhesterClick(bool checked);
    void btnVisForlisteClick();
    void btnNewFeedClick();
    void miFeedsFromNewListClick();
    void cbForlistevalgChange(int index);
    void btnNyHestClick();
    void btnSlettHestClick();
    void lbHorseNameListDblClick();
    void miStableImportHorseClick();
    void miStableExportHorseClick();
    void miStableDeleteClick();
    void miStableEmailClick();
    THest *selectedHorse() const;

    // ---- Reports and their outputs ----------------------------------------------------------
    // Writes stable report n and shows it in the view.
    void showStableReport(int n, TReportView *view);
    // The output buttons of a page: print, copy, store, mail of the page's report.
    void connectOutputs(const char *suffix, TReportView *view, std::function<int()> report, bool treatments);
    void storeReport(int report, bool treatments);

    // ---- Feeding (stallinfo_meals.cpp) ---------------------------------------------------------
    void connectFeeding();
    void showFeedingReport(int which);

    // ---- Reports tree, treatments (stallinfo_reports.cpp) -------------------------------------
    void connectReports();
    void tsOpplysningerShow();
    void lbRapportDblClick();
    void enterTreatmentsPage(bool fromSummary);
    void Generate_tvReports();
    void tvReportsClick();
    void tvReportsDblClick();
    void btnDeleteReportsClick();
    void Generate_tvStallbehandlinger(TVisningstype view, int type);
    // The horse's treatment list announces its changes to the treatment tree.
    void watchTreatments(const THest &horse);
    void tvStabletreatmentsDblClick();
    void btnPlanVaccinationsClick();
    // The selection of the reports tree: root, horse index and file index.
    bool reportSelection(bool &root, int &horse, int &file) const;

    QPointer<TStall> OS;  // the stable shown

    // ---- Window state (each window its own) -------------------------------------------------
    int ReportInwbStableFeedUse = 1;
    TVisningstype TreVisning = TVisningstype::PerHorse;
    // The treatment type the treatment tree was made for, and whether a horse's treatments
    // changed since (the tree is made again when its page shows).
    int m_treatmentType = 0;
    bool m_treatmentsChanged = false;
    StableReportTree m_reports;
};

// Registers the stable window (made with these services) with the window manager.
class WindowManager;
void RegisterStableWindow(WindowManager &windows, StallinfoServices services = {});
// The open window of the stable, nullptr when none.
TStallinfo *StableWindowOf(const TStall *stall);

}  // namespace havrion
