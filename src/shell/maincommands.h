#pragma once
// MainCommands: the handlers of the main window's menus, tool-bar buttons and labels
// whose work lies in the main window itself: new stable, horse, feed list and mix list,
// saving and deleting a stable, saving the open windows, the feed-update switch, the
// mail commands, the web pages and the small dialogs that exist. The rules are the
// register commands' (horses/registercommands.h); this only wires them to the tree and
// the MDI area.

#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <QString>

#include "widgets/windowservices.h"

class QWidget;

namespace havrion {

class MainTree;
class ModelRegister;
class Tmainform;

// The texts of the main window's own commands.
namespace MainCommandTexts {
extern const QString NewVersionArticle;
}  // namespace MainCommandTexts

class MainCommands : public QObject {
    Q_OBJECT
public:
    // The web pages of miAboutClick.
    enum class Page { About, Norms, StartInformation, Digestion };

    MainCommands(ModelRegister &reg, const WindowServices &services, MainTree &tree, QMdiArea &mdi,
                 QObject *parent = nullptr);

    // ---- File -------------------------------------------------------------------------------------
    void miMainNewStableClick();
    void miMainNewFeedlistClick();
    void miNewFeedMixClick();
    void miSaveStableAndHorsesClick();
    void miMainDeleteStableClick();
    // The tool bar's new horse.
    void miOpprettHestClick();
    // Saves and closes every horse, stable and feed-list window, the last first.
    void btnSaveOpenWindowsDataClick();
    // File > backup: the active save folder into today's date folder of the default backup
    // folder or of a folder the user picks; the open windows are saved and closed first.
    void miBackupDataClick();
    // File > import stable: a stable file (with its horses when the user wants) joins the
    // tree under a name no stable has.
    void miImportStableClick();
    // File > import feed list: a feed-list or mix-list file joins the tree in the setting
    // in force.
    void miImportFeedlistClick();
    // File > import XML stable (miImportXmlStable): a stable file of the XML model goes into
    // the tree with its feed list and horses; the stable node is selected.
    void miImportXmlStableClick();

    // ---- Model horses ----------------------------------------------------------------------------
    void miOpprettModellStallClick();
    void miOpprettModellhesterClick();
    void miSlettModellhesterClick();

    // ---- Configurations ------------------------------------------------------------------------------
    // Inverts the feed update at start and tells the new state.
    void miDisableFeedUpdateFromVendrelClick();
    // The open-source feed list downloaded anew (PopOpenSource > download): diagnostics,
    // the question when the list is current, the download into the feeds folder and the
    // tree, the message, and the open-source state again.
    void miOpenSourceListDownloadClick(Tmainform &form);
    void miShowEPObjectClick();
    // The server dialog; when it stored an alternative root, programEndRequested follows
    // once it is closed.
    void miHavrionServerClick(QWidget *owner);

    // ---- Mail and windows ----------------------------------------------------------------------------
    void miEnkElepostClick();
    void miEpoststalloghesterClick();
    void miCascadeWindowsClick();

    // ---- Web pages -----------------------------------------------------------------------------------
    void miAboutClick(Page page);
    // The new-version article (File > update, lblGetNewVersion); the caption is miUpdate's.
    void showNewVersionArticle(const QString &caption);
    void btnMyPageClick(qint64 userNumber);
    void miOpenSourceInfoClick();
    void lblCurrentInfopageClick(const QString &caption);

signals:
    // The commands' state may have changed (a stable came or went): SetProgramFunctions.
    void programFunctionsChanged();
    // The feed-update switch changed (its caption and lblResetFeedDownload follow).
    void feedUpdateSwitched();
    // A command told the user that the program ends (a new feed-server root, which the
    // next start takes): the program closes.
    void programEndRequested();

private:
    ModelRegister &m_reg;
    WindowServices m_services;
    MainTree &m_tree;
    QPointer<QMdiArea> m_mdi;
};

}  // namespace havrion
