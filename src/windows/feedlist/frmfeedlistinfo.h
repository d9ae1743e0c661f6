#pragma once
// TfrmFeedListInfo: the feed-list window of the XML model, an MDI child over one keyed feed
// list (TFeedList) whose feeds live in the global feed collection. It shows the feed-list
// window's form (the captions and the feed tree items are shared with TForListeInfo): the
// list's information page with its feed tree, the copy page, the brand-list page and the
// feed editor over a copy of the chosen feed. The pages this model has no commands for show
// their controls disabled. The rules it follows live in feeds/feedlistinforules.h.
//
// The window is split over files: frmfeedlistinfo.cpp (frame, tree, copy and brand-list
// pages), frmfeedlistinfo_pages.cpp (the comparison and prices pages), frmfeedlistinfo_commands.cpp (saving, save as, a
// new list, deleting the list) and frmfeedlistinfo_editor.cpp (the feed editor and its grids),
// frmfeedlistinfo_newfeed.cpp (the new-feed page, editing by brands), frmfeedlistinfo_output.cpp (printing and mailing
// the analysis, feed mixing) and frmfeedlistinfo_download.cpp (the producer download page).

#include <QPointer>
#include <memory>

#include "feeds/feedlistinforules.h"
#include "horses_xml/horse.h"
#include "widgets/mdichildwindow.h"

class QTreeWidgetItem;

namespace Ui {
class TForListeInfo;
}

namespace havrion {

class FeedListNewFeedPage;
class FeedDownloadPage;
class KeyedAnalysisModel;
class ModelRegister;
class XmlNewFeedModel;
class TFeed;
class TFeedList;
class WindowManager;

// What the window asks of the program around it; each may be left empty.
struct FeedListInfoServices {
    // The program's tree: the donor lists of the copy page and the lists a brand list
    // joins or replaces. Left empty, the window offers its own list only.
    ModelRegister *models = nullptr;
};

class TfrmFeedListInfo : public MdiChildWindow {
    Q_OBJECT
public:
    // node: the register's node of the list (an XmlFeedListNode, or the XmlStableRows of a
    // stable's list), whose life the window follows.
    explicit TfrmFeedListInfo(QObject &node, const WindowServices &services, FeedListInfoServices windowServices = {},
                              QWidget *parent = nullptr);
    ~TfrmFeedListInfo() override;

    QObject *modelObject() const override;
    // Places the window at the top left, captions it and takes the list's start checksum.
    void opened() override;

protected:
    void firstShow() override;
    void refresh() override;
    bool isModified() const override;
    QString closeQuestionName() const override;
    bool saveOnClose() override;
    void windowClosing() override;

private:
    friend class KeyedAnalysisModel;
    friend class XmlNewFeedModel;
    TFeedList *OFL() const;
    // The list of a node of the register (a top list's node or a stable's rows).
    static TFeedList *listOf(QObject *node);
    // Listens to the node's list: each change it announces asks for a refresh. A stable that
    // reads its file again holds a new list, which the window then listens to.
    void followList();

    // ---- Frame, tree and pages (frmfeedlistinfo.cpp) ----------------------------------------
    void Oversett();
    void ShowListInfo();
    void SetProgramFunctions();
    void FormShow();
    void pcFormChange();
    void pcFeedlistChange();
    void disableUnbuilt();
    void showPage(QWidget *page);
    // Saves the list: a stable's list with its stable, any other list to its file in the
    // feeds folder. False when it could not be written.
    bool saveList();
    void Generate_tvFeeds();
    void UpdatePageVisibility();
    void tvFeedsClick(QTreeWidgetItem *item);
    void tvFeedsDblClick();
    // Opens the ticked feeds in the editor (btnVisValgte).
    void btnVisValgteClick();
    void btnNullstillClick();
    void btnSlettValgteClick();
    void btnSlettBrandClick();
    // Copy page.
    // The register's nodes of the XML model's lists, this one's left out.
    QList<QObject *> donorNodes() const;
    void prepareCopyPage();
    void cbFeedListsChange();
    void cbFeedCategoryChange();
    void copyCommand(int command);
    void refillCurrentFeeds();
    void btnSortFeedsClick();
    void btnClearTargetFeedListClick();
    // Brand-list page.
    void fillBrandsPage();
    void lbBrandsDblClick();
    void btnSaveListClick();
    void btnCancelBrandCopyClick();

    // ---- List commands (frmfeedlistinfo_commands.cpp) ---------------------------------------
    void connectListCommands();
    void setListCommandsEnabled();
    void miSaveListClick();
    void miSaveListAsClick();
    void miNyListeClick();
    void miDeleteFeedListClick();
    QString askListName(const QString &caption, const QString &proposed);
    bool writeAsNewList(std::unique_ptr<TFeedList> made);

    // ---- Comparison page (frmfeedlistinfo_pages.cpp) ----------------------------------------
    void connectComparison();
    void fillComparisonLists();
    void btnCompareClick();
    void btnToggleDM_PerKgClick();
    // Prices page.
    void connectPrices();
    QList<QObject *> priceTargetNodes() const;
    void preparePricesPage();
    void lbFeedListBrandsDblClick();
    void btnFinishedFeedPricesClick();
    void btnSelectAllClick(bool select);

    // ---- New-feed page and brands (frmfeedlistinfo_newfeed.cpp) ------------------------------
    void connectNewFeed();
    void enterNewFeedPage();
    // The register's nodes of the XML model's lists, this one's included.
    QList<QObject *> allListNodes() const;
    // Opens a new feed (not yet in the collection) in the editor.
    void openNewFeedInEditor(std::unique_ptr<TFeed> feed);
    // The editor's OK for a new feed: it joins the collection and the list.
    void storeNewFeed();
    void miEditBrandsClick();

    // ---- Feed editor (frmfeedlistinfo_editor.cpp) -------------------------------------------
    void setupGrids();
    void connectEditor();
    void openFeedInEditor(int feedNumber);
    void FeedToControls();
    void ControlsToFeed();
    void rgTorrstoffClick(int index);
    void ForTypeBoxChange(int index);
    void btnOKFeedEditorClick();
    void btnCancelFeedEditorClick();
    void leaveEditor();
    // Whether the grid may store a value for the nutrient (asks or tells the user).
    bool mayEditNutrient(const QString &key);
    void nutrientStored();

    // ---- Output and feed mixing (frmfeedlistinfo_output.cpp) --------------------------------
    void connectOutput();
    void btnPrintFeedClick();
    void btnEmailFeedanalysisClick();
    // The feed-mixing window over the list's feeds; the control that asked for it is the
    // new-feed page's entry mode.
    void openFeedMixing(const QObject *command);

    // ---- Download page (frmfeedlistinfo_download.cpp) ---------------------------------------
    void connectDownload();
    // A downloaded analysis, accepted by the user, becomes an own feed of the collection and
    // of the list, which are saved; the feed opens in the editor.
    void acceptDownloadedAnalysis(const QString &fileName);

    std::unique_ptr<Ui::TForListeInfo> ui;
    QPointer<QObject> m_node;
    // The list the window listens to.
    QPointer<TFeedList> m_followed;
    FeedListInfoServices m_services;
    QTreeWidgetItem *m_root = nullptr;

    // Feed editor: the number of the feed opened from the tree, and its copy under edit.
    int m_selFeed = 0;
    bool m_hasSelFeed = false;
    std::unique_ptr<TFeed> m_edFeed;
    QWidget *m_bestiller = nullptr;
    bool m_warningMessageShown = false;
    bool m_fullEditing = false;
    bool m_regnOm = true;
    QList<int> m_rows;
    KeyedAnalysisModel *m_analysisModel = nullptr;
    KeyedAnalysisModel *m_extraModel = nullptr;
    // Comparison page: whether the table shows values per kilo of dry matter.
    bool m_compareAsDM = false;
    // Prices page: the brand's rows as typed, and the nodes of the lists offered to pass
    // the prices on to (in the order of the check list).
    QList<KeyedPriceRow> m_priceRows;
    QList<QPointer<QObject>> m_priceTargets;
    // The horses of the window's stable that took a change from the list while they had
    // nothing else unsaved: the list's save writes them with it.
    QList<QPointer<const THorse>> m_passedHorses;
    // Copy page: the donor list's node.
    QPointer<QObject> m_donor;
    // New-feed page, a child of the window.
    FeedListNewFeedPage *m_newFeedPage = nullptr;
    // Download page (shared with the first-generation window).
    FeedDownloadPage *m_download = nullptr;
    // The feeds the open feed-mixing window mixes from (owned by that window).
    QPointer<QObject> m_mixSource;
};

// Registers the window for the XML model's feed lists (a top list's node and a stable's
// list rows) with the window manager.
void RegisterFeedListInfoWindow(WindowManager &windows, FeedListInfoServices services = {});

}  // namespace havrion
