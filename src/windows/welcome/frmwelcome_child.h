#pragma once
// The welcome window TfrmWelcome_Child: the start help of the main window. It picks the
// stables, feed lists and horses of the main tree, makes a new stable or feed list, lists
// the horses whose data the start found faulty (tsErrors) and manages the list of save
// folders (tsAlternativeSavePaths), one of which is the active one.
//
// The rules (the list file, new folder paths, what may be deleted, the faulty-horse lines)
// live in foundation/savefolderlist.h; the switch of the active folder is the main
// window's (given as a service), which asks about unsaved changes first.

#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

#include "foundation/savefolderlist.h"
#include "widgets/mdichildwindow.h"

namespace Ui {
class TfrmWelcome_Child;
class TfrmWelcome_SaveFolders;
class TfrmWelcome_Errors;
}

namespace havrion {

class ModelRegister;
class THest;

struct WelcomeServices {
    // The main window's new-stable and new-feed-list commands.
    std::function<void()> newStable;
    std::function<void()> newFeedlist;
    // Selects the object's node in the main tree and opens it as a double-click would.
    std::function<void(QObject &)> openNode;
    // Deletes the horse through the main tree.
    std::function<void(THest &)> deleteHorse;
    // Makes the folder the active save folder (asking about unsaved changes first); false
    // when the old folder stays in use.
    std::function<bool(const QString &)> switchSaveFolder;
    // The main window's update command.
    std::function<void()> updateCommand;
    // Enables or disables the main window's "show start help" item.
    std::function<void(bool)> setShowItemEnabled;
    // Shows a help page in a viewer (caption, address).
    std::function<void(const QString &, const QString &)> showHelp;
};

class TfrmWelcome_Child : public MdiChildWindow {
    Q_OBJECT
public:
    TfrmWelcome_Child(ModelRegister &reg, const WindowServices &services, WelcomeServices welcome = {},
                      QWidget *parent = nullptr);
    ~TfrmWelcome_Child() override;

    QObject *modelObject() const override;
    QSize openingFrameSize(const QSize &area) const override;
    void opened() override;
    void activated() override;

    // All texts and the three pickers.
    void Oversett();
    // The start's error list: lbErrors filled, the first line selected, tsErrors shown and active.
    void SetStartErrors(const QStringList &errors);
    // The save-folder page shown and made active.
    void ShowSaveFolderPage();
    // The save-folder list as the editor holds it.
    QList<SaveFolderEntry> saveFolders();

protected:
    bool isModified() const override { return false; }
    QString closeQuestionName() const override { return QString(); }
    bool saveOnClose() override { return true; }
    void windowClosing() override;
    void refresh() override;

private:
    void SetProgramFunctions();
    // The save-folder page's controls, made and filled on first use (the page is not shown
    // when the window opens).
    Ui::TfrmWelcome_SaveFolders &saveFolderPage();
    // The errors page's controls, made on first use (the page is shown only when the start
    // has errors to show).
    Ui::TfrmWelcome_Errors &errorsPage();
    QString activeFolderLabel() const;
    // The help window on the page at url, when the program gives one.
    void help(const QString &caption, const QString &url);
    void fillPickers();
    void fillSaveFolders();
    void setErrorButtons();
    void setSaveReminder(bool shown);
    void pickerChosen(int which);

    void btnNewFeedlistClick();
    void btnEditSelectedClick();
    void btnDeleteSelectedClick();
    void btnAcceptAllChangesClick();
    void btnCancelClick();
    void btnSelectNewSavedirClick();
    void btnSaveSettingsClick();
    void btnDeleteRowClick();
    void vlSaveFoldersDblClick(int row);

    THest *horseOfLine(const QString &line) const;
    void showErrorsPage(bool shown);

    std::unique_ptr<Ui::TfrmWelcome_Child> ui;
    std::unique_ptr<Ui::TfrmWelcome_SaveFolders> m_folders;
    std::unique_ptr<Ui::TfrmWelcome_Errors> m_errors;
    QPointer<ModelRegister> m_reg;
    WelcomeServices m_services;
    // The errors page stands outside the page control until the start has errors to show: a
    // hidden page still counts in the window's size, and its long wrapped text is measured.
    QString m_errorsTitle;
    bool m_filling = false;
    // Set once the window manager's opening steps are done.
    bool m_opened = false;
};

}  // namespace havrion
