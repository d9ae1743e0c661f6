#pragma once
// The program's main window `frmMain`: the MDI frame that holds the stable, horse and
// feed-list windows, with its menus, tool bar, navigation panel (version page and the
// tree tvAll) and the start of the program (FormCreate).
//
// Its controls are its form's (mainwindow.ui) and private: tests and other code find them by
// objectName. The constructor builds the controls only; FormCreate runs the start steps (the
// program's main block calls it once, right after creating the window). Commands whose
// window is not part of the program yet stay disabled.

#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "widgets/windowservices.h"

class QComboBox;
class QLabel;
class QMdiArea;
class QWidget;

namespace Ui {
class Tmainform;
}

namespace havrion {

class ForListeReadAhead;
class HttpClient;
class MainCommands;
class ModelRegister;
class ProgramStart;
class TfrmGlobalConfig;
class TfrmPreferences;
class TfrmWelcome_Child;
class TfrmShopKeeper;
class TfrmShopMealTimes;
class TfrmShopStart;
class TfrmShopTermination;
class TOpenSourceController;
class WindowManager;

class Tmainform : public QMainWindow {
    Q_OBJECT
public:
    explicit Tmainform(QWidget *parent = nullptr);
    ~Tmainform() override;

    QMdiArea *mdiArea() const;
    // The program's window manager over the MDI area (its window opening).
    WindowManager &windowManager() const { return *m_windows; }
    // The program's messages, settings and window manager, as its windows are given them.
    const WindowServices &services() const { return m_services; }
    // The one HTTP client of the program.
    HttpClient &Vendrelhttp() const;

    // The start steps (see ProgramStart), then Oversett and the guaranty list's name, which
    // run whatever a step met. False when the program must end (no energy and protein
    // list, or the partner-firm user chose to stop). Runs once.
    bool FormCreate();
    // The open-source index, names and buttons; again after an open-source download.
    void InitializeOpenSourceHandling();
    void SetGuarantyFeedListName();
    void SetOpenSourceForListeNavn();
    // The global configuration window, created on first use.
    TfrmGlobalConfig &globalConfigWindow();

    // The welcome window (start help), opened or raised in the MDI area.
    TfrmWelcome_Child *ShowWelcomeWindow();
    // The open welcome window, nullptr when none.
    TfrmWelcome_Child *welcomeWindow() const;
    // The start's end: the welcome window with the start's error list when there is one,
    // and the welcome window when the new-version flag or ShowWelcomeScreen is set.
    void VisWelcomescreen(const QStringList &errors);
    // The preferences dialog, created (hidden) on first use.
    TfrmPreferences &preferencesDialog();
    // The preferences dialog shown on the page of that objectName.
    void ShowPreferencesPage(const QString &pageName);
    // Makes the folder the active save folder: the open windows are closed first (each asks
    // about its unsaved changes; one that stays open stops the switch), then the folder is
    // loaded and only then taken into use. False when the old folder stays in use.
    bool SwitchSaveFolder(const QString &folder);

    // The captions that follow the program's state (the title by the feed server, the version,
    // the month, the feed-update switch), then SetProgramFunctions.
    void Oversett();
    // Shows and enables the commands by the program's state.
    void SetProgramFunctions();
    // Centres the window on its screen.
    void centreOnScreen();

    // The stables and feed lists of the run, which the tree shows.
    ModelRegister &Register() const { return *m_register; }
    // The read of the guaranty list's feeds after the start (nullptr before the start).
    const ForListeReadAhead *guarantyReadAhead() const { return m_readAhead.get(); }
    // The start command's loading of the user's data into the register (startcommand.h);
    // fills and shows lblFeedlistInfo.
    void InitialiserMain2();
    // The new-version notice, shown modally; its OK tells that the program ends, opens the
    // maker's download page and ends the program (when every open window let itself be
    // closed).
    void ExitForHavrionDownload();
    // The program's closing (the close button, File > Sluiten, the window's close box and the
    // end of the desktop session): every open window asks about its changes, the last
    // first, then every stable and horse never stored or changed without a window (an XML
    // stable as one, with its horses and feed list); Yes saves, No drops, Cancel stops
    // the closing with the program open. Then the address book when it changed, the
    // preferences file, the clean-up of stale folders in the default save folder, the
    // exchange's temporary files and the new-version notice. False when the program stays.
    bool FormClose();
    // The end of the desktop session, once the session manager lets the program ask: the
    // program closes as its close box does. False when it stays open (a Cancel, or a save
    // that failed): the session must not end then.
    bool EndSession();
    // The find window, made when there is none, shown with the tree as it is now.
    void btnFindHorseClick();

    // The commands of the menus and buttons.
    MainCommands &Commands() const { return *m_commands; }
    // The run's open-source lists (made by FormCreate; nullptr before it).
    TOpenSourceController *openSourceController() const { return m_openSourceController.get(); }
    // The start's verdict for the open-source download command: a newer list is there.
    bool openSourceDownloadAllowed() const { return m_openSourceDownloadAllowed; }

    // ---- Shop mode (mainwindow_shop.cpp) -----------------------------------------------------
    // The start command's shop step (instead of the welcome window): the staff's set-up when
    // the shop is not set up (the stables of the shop's save folder are removed only after
    // the staff agreed), the shop stable, the customer start window minimized. False when
    // the staff refused and the program ends.
    bool StartShopMode();
    // The close the system asks for (a logout, a shutdown, a signal): as the close box's,
    // the open windows and unsaved changes asked about, but a shop's run closes without the
    // staff's password.
    void CloseAsTheSystemAsks();
    // Makes sure the shop stable exists and sets the shop's commands.
    void InitializeShopVersion();
    // A new customer: a fresh horse in the shop stable, opened on its shop page.
    void ResetShopVersion();
    // The staff's button: the password, then the set-up window.
    void btnShopKeeperClick();
    // In shop mode, the set-up window's OK.
    void btnExtraClick();
    // The shop windows of the run (the set-up, termination and meal-times windows made on
    // first use; the customer start window only in shop mode, else nullptr).
    TfrmShopKeeper &frmShopKeeper();
    TfrmShopTermination &frmShopTermination();
    TfrmShopMealTimes &frmShopMealTimes();
    TfrmShopStart *frmShopStart() const;

signals:
    // The main window's empty area was clicked (hides the splash).
    void FormClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The captions, icons and tool-bar buttons the form leaves to the program.
    void dressForm();
    // Every menu item, button and link of the window connected to its command, in one place.
    void wireCommands();
    // The Window menu's list of the open windows (below its own items), made anew each time
    // the menu opens: the active one ticked; choosing one brings it forward.
    void fillWindowList();
    // The window manager with the program's windows, installed as its window opening.
    void installWindows();
    // The welcome window, opened through the window manager.
    void registerWelcomeWindow();
    // The welcome window on its page of the save folders (File > folders, lblShowWelcomepage).
    void showSaveFolderPage();
    // ---- Shop mode (mainwindow_shop.cpp) ----
    // Wires the customer's horse windows and the shop's closing.
    void installShopMode();
    void hideTreeForCustomers();
    // The shop mode's part of SetProgramFunctions.
    void SetShopFunctions();
    class ShopWindows;
    ShopWindows *m_shop = nullptr;

    class StartHooks;
    std::unique_ptr<Ui::Tmainform> ui;
    QComboBox *m_language = nullptr;  // cbLanguage, the tool bar's language box
    QLabel *m_offline = nullptr;      // lblOffline, in the status bar
    WindowServices m_services;
    std::unique_ptr<ModelRegister> m_register;
    std::unique_ptr<StartHooks> m_hooks;
    std::unique_ptr<ProgramStart> m_start;
    // The guaranty list's feeds, read after the start while the program waits for the user.
    std::unique_ptr<ForListeReadAhead> m_readAhead;
    QPointer<TfrmGlobalConfig> m_globalConfig;
    QPointer<TfrmPreferences> m_preferences;
    MainCommands *m_commands = nullptr;
    WindowManager *m_windows = nullptr;
    bool m_closing = false;  // FormClose is running
    bool m_closed = false;   // FormClose finished: the window may go
    std::unique_ptr<TOpenSourceController> m_openSourceController;
    bool m_openSourceDownloadAllowed = false;
};

// The older name of the main window.
using MainWindow = Tmainform;

}  // namespace havrion
