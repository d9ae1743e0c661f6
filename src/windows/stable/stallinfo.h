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
#include "widgets/mdichildwindow.h"

class QAction;
class QMenu;
class QMenuBar;
class QTreeWidgetItem;
class QTimeEdit;

namespace Ui {
class TStallinfo;
}

namespace havrion {

class ModelRegister;
class TReportView;
class TStall;
class THest;

// What the stable window asks of the program around it; each may be left empty.
struct StallinfoServices {
    // The register of stables and feed lists: the other stables' names, the feed lists to
    // copy from, deleting the stable.
    ModelRegister *models = nullptr;
    // The main window's step after the horses or the stables changed (its commands).
    std::function<void()> programFunctionsChanged;
};

class TStallinfo : public MdiChildWindow {
    Q_OBJECT
public:
    TStallinfo(TStall &stall, StallinfoServices services = {}, QWidget *parent = nullptr);
    ~TStallinfo() override;

    QObject *modelObject() const override;
    // Captions the window with the stable's name, places it at the top left and takes the
    // stable's start checksum.
    void opened() override;
    void activated() override;

protected:
    void firstShow() override;
    void refresh() override;
    void prepareClose() override;
    bool isModified() const override;
    QString closeQuestionName() const override;
    bool saveOnClose() override;
    void discardOnClose() override;
    void windowClosing() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- Frame and information page (stallinfo.cpp) ---------------------------------------
    void buildMenu();
    void oversett();
    void FormShow();
    void StallToControls();
    void ControlsToStall();
    void UpdateVisibleTabs();
    void pcStallinfoChange();
    void fillHorseList();
    // The name step when editing of eStallNavn ends; false when the name was refused.
    bool eStallNavnExit();
    void cbStallEierActivated(int index);
    void cbStallEierExit();
    void cbStallEierDblClick();
    void cbStallForModellhesterClick(bool checked);
    void btnVisForlisteClick();
    void btnNewFeedClick();
    void miDeleteAllfeedsClick();
    void miFeedsFromNewListClick();
    void cbForlistevalgChange(int index);
    void updateFeedListCaption(const QString &prefix = QString());
    void btnNyHestClick();
    void btnSlettHestClick();
    void lbHorseNameListDblClick();
    void miStableImportHorseClick();
    void miStableExportHorseClick();
    void miStableSaveClick();
    void miStableDeleteClick();
    void miStableEmailClick();
    void showHelp(const QString &page);
    THest *selectedHorse() const;
    // The stable's name (empty once the stable is gone): the window's one read of it.
    QString stableName() const;

    // ---- Reports and their outputs ----------------------------------------------------------
    // Writes stable report n and shows it in the view.
    void showStableReport(int n, TReportView *view);
    // The output buttons of a page: print, copy, store, mail of the page's report.
    void connectOutputs(const char *suffix, TReportView *view, std::function<int()> report, bool treatments);
    void storeReport(int report, bool treatments);

    // ---- Meal times, diary, feeding (stallinfo_meals.cpp) ------------------------------------
    void connectMealTimes();
    void fillMealTable();
    void nfNoMealsChange(int value);
    void mealTimeEdited(int row, int seconds);
    void otMealTimesEnter();
    void otMealTimesExit();
    // Copies the meal times to the horses when they changed (with the message).
    void syncMealTimes(bool closing);
    void focusChanged(QWidget *old, QWidget *now);
    bool insideMealTimes(const QWidget *widget) const;
    void connectDiary();
    void reDivOpplysningerSelectionChange();
    void connectFeeding();
    void enterFeedingPage();
    void showFeedingReport(int which);
    void updateFeedingCaption();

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
    void tvStabletreatmentsDblClick();
    void btnPlanVaccinationsClick();
    // The selection of the reports tree: root, horse index and file index.
    bool reportSelection(bool &root, int &horse, int &file) const;

    std::unique_ptr<Ui::TStallinfo> ui;
    QPointer<TStall> OS;  // the stable shown
    StallinfoServices m_services;

    // ---- Window state (each window its own) -------------------------------------------------
    bool FUpdating = false;
    bool HesteSynkKreves = false;
    bool m_inMealTimes = false;
    QStringList HuskSFTider;
    int ReportInwbStableFeedUse = 1;
    TVisningstype TreVisning = TVisningstype::PerHorse;
    StableReportTree m_reports;
    bool m_filling = false;
    bool m_discard = false;
    QList<QTimeEdit *> m_timeEdits;
    QMenuBar *MenuStable = nullptr;
    QAction *miStable = nullptr;
    QAction *miStableSave = nullptr;
    QAction *miStableSaveAs = nullptr;
    QAction *miStableDelete = nullptr;
    QAction *miStableEmail = nullptr;
    QAction *miStableHelp = nullptr;
    QMenu *miStableFeedlist = nullptr;
    QAction *miStableShowFeedlist = nullptr;
    QAction *miDeleteAllfeeds = nullptr;
    QAction *miFeedsFromNewList = nullptr;
    QAction *miBrands = nullptr;
    QAction *miStableCreateHorse = nullptr;
    QAction *miStableImportHorse = nullptr;
    QAction *miStableExportHorse = nullptr;
};

// Registers the stable window (made with these services) with the window manager.
class WindowManager;
void RegisterStableWindow(WindowManager &windows, StallinfoServices services = {});
// The open window of the stable, nullptr when none.
TStallinfo *StableWindowOf(const TStall *stall);

}  // namespace havrion
