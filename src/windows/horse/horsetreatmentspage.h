#pragma once
// The treatments page of the horse window: the horse's treatments as a tree (grouped by
// type or not, alternating at each rebuild), the treatment editor with its planned, done
// and OK-to-start dates, cost and notes, the treatment names of the register with their
// web links, and the list or one treatment as a report with its print, copy, store and
// mail buttons. The rules live in horses/treatmentediting.h; the page wires them, and
// reaches the horse through its source (horses/horsepagesources.h).

#include <QDate>
#include <QWidget>
#include <functional>
#include <memory>

#include "horses/horsepagesources.h"
#include "horses/treatmentediting.h"
#include "widgets/windowservices.h"

class QTreeWidgetItem;

namespace Ui {
class HorseTreatmentsPage;
}

namespace havrion {

class HorseTreatmentsPage : public QWidget {
    Q_OBJECT
public:
    explicit HorseTreatmentsPage(std::unique_ptr<HorseTreatmentsSource> source, const WindowServices &services,
                                 QWidget *parent = nullptr);
    ~HorseTreatmentsPage() override;

    // Opens the preferences on their treatment register (btnEditTreatments); the button
    // is disabled while none is given.
    void setEditRegister(std::function<void()> editRegister);

    // The tree's grouping: false when the window is shown; flips at every rebuild.
    bool showTreatmentDateMode() const { return ShowTreatmentDateMode; }
    void setShowTreatmentDateMode(bool mode) { ShowTreatmentDateMode = mode; }
    // 0: the browser shows the whole report, 1: one treatment.
    int shownReport() const { return wbTreatmentShown; }

    // The page entry step: the tree rebuilt (alternating grouping) and the buttons set.
    void btnGenerateTreeClick();
    void ControlTsTreatmentButtons();
    // Opens the editor on the selected node; with no sender on the list's SelectedTreatment
    // (as another window sets it).
    void tvTreatmentsDblClick(QObject *sender);
    void btnNewTreatmentClick();
    void btnControlsToTreatmentClick();
    void btnCancelTreatmentClick();
    void btnDeleteTreatmentClick();
    bool editorOpen() const;
    // Selects, in turn, every node whose text is the text given (the last one stays).
    void selectNodesWithText(const QString &text);

signals:
    // A treatment was saved or deleted: the window's start-ban mark follows.
    void startBanChanged();

private:
    bool alive() const { return m_source->horseObject() != nullptr; }
    TTreatmentList *list() const;
    TTreatmentObj *treatmentOf(const QTreeWidgetItem *item) const;
    int typeOf(const QTreeWidgetItem *item) const;
    void buildTree(bool groupedByType);
    void showEditor(TTreatmentObj &treatment);
    void ShowTreatmentDateControls();
    void setDoneButtonImage(int image);
    void cbTreatmenttypeChange();
    void cbTreatmentNameChange();
    void fillNames(int type);
    void TreatmentURLLabel();
    QString chosenComment() const;
    void btnUsertreatmentNameClick();
    void showReport(bool oneTreatment);
    void btnDeleteWbTreatmentClick();
    void btnPlanneddateClick();
    void dtpPlannedDateCloseUp();
    void btnDoneDateClick();
    void dtpDoneDateCloseUp();
    // Puts a date into the done-date picker as one checked already.
    void setDoneDate(const QDate &date);
    void btnOKToStartDateClick();
    void dtpOKToStartDateChange();
    void btnResetTreatmentClick();
    void lblTreatmentURLClick();
    void connectOutputs();

    std::unique_ptr<Ui::HorseTreatmentsPage> ui;
    std::unique_ptr<HorseTreatmentsSource> m_source;
    std::unique_ptr<TreatmentEditSession> m_session;
    std::function<void()> m_editRegister;
    bool ShowTreatmentDateMode = false;
    int wbTreatmentShown = 0;
    bool m_dateModeNew = false;  // the dates group in its new-treatment mode
    // The done date last checked (or put into the picker by the page itself).
    QDate m_doneDateChecked;
    QStringList m_names;         // the names and comments of the type in the name box
    QStringList m_comments;
    WindowServices m_services;
};

}  // namespace havrion
