#pragma once
// TfrmUttr_Child: the requirement editor, an MDI child (MdiChildWindow) over the program's
// requirement list, the one the start loaded. It shows one requirement object at a time
// with one expression per animal category, takes an edited expression only when it
// evaluates (horses/requirementeditorrules.h decides), tests one or all expressions for a
// horse of the tree, saves the list as the user's own copy and restores the shipped list.
// An edit lives in the list at once; open horse windows follow through the list's
// changed() signal.

#include <QPointer>
#include <memory>

#include "widgets/mdichildwindow.h"

namespace Ui {
class TfrmUttr_Child;
}

namespace havrion {

class ModelRegister;
class TBehovsListe;
class TBehovsobj;
class THest;
class UttrykkGridModel;

// What the window asks of the program around it.
struct UttrChildServices {
    // The stables and horses for the test horse; without it the tests use a plain horse.
    QPointer<ModelRegister> models;
};

class TfrmUttr_Child : public MdiChildWindow {
    Q_OBJECT
public:
    TfrmUttr_Child(TBehovsListe &list, const WindowServices &services, UttrChildServices windowServices = {},
                   QWidget *parent = nullptr);
    ~TfrmUttr_Child() override;

    QObject *modelObject() const override;
    void opened() override;
    void activated() override;

    // The index of the requirement object shown (AktivtObjNo).
    int AktivtObjNo() const { return m_aktivtObjNo; }
    // Shows the object at the index (VisBehovsobj); nothing for an index out of range.
    void VisBehovsobj(int index);

protected:
    void firstShow() override;
    void refresh() override;
    // An edit still open in the grid is stored (or refused) before the close question.
    void prepareClose() override;
    bool isModified() const override;
    QString closeQuestionName() const override;
    bool saveOnClose() override;
    void discardOnClose() override;

private:
    void FormShow();
    void fillNutrients();
    void fillHorses();
    void OvcSpinner1Click(int step);
    void endGridEdit();
    // The grid's edit of a category line; false when the expression was refused.
    bool otUttrykkDoneEdit(int row, const QString &text);
    void btnTestClick();
    void btnTestAllClick();
    void lbMessagesDblClick();
    bool btnSaveListClick();
    void btnRestoreListClick();
    // The horse of the horse choice's entry; nullptr when none.
    THest *testHorse() const;

    std::unique_ptr<Ui::TfrmUttr_Child> ui;
    QPointer<TBehovsListe> m_list;
    UttrChildServices m_services;
    UttrykkGridModel *m_grid = nullptr;
    int m_aktivtObjNo = 0;
    QByteArray m_savedChecksum;
};

// Registers the requirement editor with the window manager: opening the program's
// requirement list (OpenWindow(GlobalBehovsListe())) shows it as an MDI child.
class WindowManager;
void RegisterRequirementEditor(WindowManager &windows, UttrChildServices services = {});
// Opens (or raises) the editor over the program's requirement list.
TfrmUttr_Child *OpenRequirementEditor();

}  // namespace havrion
