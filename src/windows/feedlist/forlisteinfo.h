#pragma once
// TForListeInfo: the feed-list window, an MDI child (MdiChildWindow) over one TForListe. It shows the list's
// information page with the feed tree, and the feed editor with the analysis grids; the
// list commands of its menu save, save as and delete the list. The rules it follows live
// in feeds/feedtree.h, feeds/forlistecommands.h and horses/forlistesaving.h.
//
// The window is split over files by page: forlisteinfo.cpp (frame, life cycle, list
// commands), forlisteinfo_tree.cpp (feed tree and selection), forlisteinfo_editor.cpp
// (feed editor and analysis grids). The form's captions (forlisteinfocaptions.h) and the
// feed tree's items (feedtreeitems.h) are shared with the XML model's feed-list window.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>

#include "feeds/forliste.h"
#include "widgets/mdichildwindow.h"

class QModelIndex;
class QTreeView;

namespace Ui {
class TForListeInfo;
}

namespace havrion {

class AnalysisGridModel;
class FeedListNewFeedPage;
class ForListeNewFeedModel;
class ForListeTreeModel;
class ModelRegister;
class TFor;
class FeedDownloadPage;

// What the window asks of the program around it; each may be left empty.
struct ForListeInfoServices {
    // Takes a saved-as copy into the main tree.
    std::function<void(std::unique_ptr<TForListe>)> addGlobalFeedlist;
    // Deletes the list with its files and tree node (the window is closed first).
    std::function<void(TForListe &)> deleteFeedlist;
    // The main window's new-feed-list command.
    std::function<void()> newFeedlist;
    // Opens the preferences on the energy and protein setting of that index; left empty,
    // the window shows the setting read-only.
    std::function<void(int)> editEPSetting;
    // The program's tree of stables and feed lists: the donor lists of the copy page, the
    // template lists of a new feed and the lists a price is passed on to. Left empty, the
    // window offers its own list only.
    ModelRegister *models = nullptr;
};

class TForListeInfo : public MdiChildWindow {
    Q_OBJECT
public:
    TForListeInfo(TForListe &list, const WindowServices &services, ForListeInfoServices windowServices = {},
                  QWidget *parent = nullptr);
    ~TForListeInfo() override;

    QObject *modelObject() const override;
    // Captions the window (TForListe::WindowCaption), starts the list's editing and takes
    // the window's size.
    void opened() override;
    // The window's frame became the active one (FormActivate).
    void activated() override;
    // The list was made anew from outside the window (its stable chose its feed suppliers):
    // the window's show step runs again and the window comes to the front.
    void showAgain();

protected:
    void firstShow() override;
    // The feed tree and the list's information, after feeds were added or removed.
    void refresh() override;
    // Before the close question: a feed the editor only shows loses the tick its showing
    // gave it (an edit in the editor reaches the list only through OK).
    void prepareClose() override;
    bool isModified() const override;
    QString closeQuestionName() const override;
    bool saveOnClose() override;
    void discardOnClose() override;

private:
    // The editor's analysis grids read the rows and report a stored edit.
    friend class AnalysisGridModel;
    // pcForm shows tsFeeds and pcFeed shows tsFeedEdit.
    bool showsFeedEditor() const;
    // Before the window saves its list: the editor on view takes its fields into its feed
    // under edit and the list is dated.
    void dateTheChange();
    TForListe *OFL() const { return m_list; }
    TFor *EditFor() const { return m_editFor.get(); }
    TFor *VistFor() const { return m_vistFor; }
    void FormActivate();
    void miSaveListAsClick();
    void lbEPListeDblClick();
    void tvFeedsClick(const QModelIndex &item);
    void tvFeedsDblClick();
    void btnSlettValgteClick();
    const QList<int> &NutrientInRowNo() const { return m_rows; }
    // A grid edit was stored: the DCAB label and the grid follow.
    void analysisStored();

    // ---- Commands and steps of the frame, the feed tree and the feed editor ---------------
    // Writes the editor's values into the feed under edit (TFor::TakeEditorValues);
    // nothing when no feed is under edit.
    void ControlsToFeed();
    bool FullEditeringTillatt() const { return m_fullEditing; }

    // ---- Frame (forlisteinfo.cpp) ---------------------------------------------------------
    void Oversett();
    void ShowListInfo();
    void SetProgramFunctions();
    void pcFormChange();
    void pcFeedlistChange();
    void miSaveListClick();
    void miDeleteFeedListClick();
    // Opens the chosen energy and protein setting in the program's settings editor, or,
    // when the program has none, shows it to be read.
    void btnShowEPEditClick();
    void helpClick(QObject *button);

    // ---- Feed tree (forlisteinfo_tree.cpp) ---------------------------------------------------
    void Generate_tvFeeds();
    // Takes the counts of the selected feeds below the group rows again and shows them.
    void NoSelectedChildren();
    void btnNullstillClick();
    void btnSlettBrandClick();

    // ---- Feed editor (forlisteinfo_editor.cpp) -----------------------------------------------
    void UpdatePageVisibility();
    void FeedToControls();
    void ShowDCABText(const TFor &feed);
    void rgTorrstoffClick(int index);
    void btnOKFeedEditorClick();
    void btnCancelFeedEditorClick();
    void btnPrintFeedClick();
    void btnEmailFeedanalysisClick();
    void lblFeedURLClick();
    // Opens the list's feed in the editor (the tree's double click).
    void openFeedInEditor(TFor *feed);
    // Opens a new feed (owned by the editor) in the editor.
    void openNewFeedInEditor(std::unique_ptr<TFor> feed);

    // ---- Copy, brand-list, comparison, prices, new-feed and download pages
    // (forlisteinfo_pages.cpp) ------------------------------------------------------------
    void connectPages();
    QStringList feedListNames() const;
    TForListe *feedListNamed(const QString &name) const;
    void prepareCopyPage();
    void cbFeedListsChange();
    void cbFeedCategoryChange();
    void lbFeedChoicesClick();
    void copyCommand(int command);
    void showDuplicates(const QStringList &duplicates);
    void duplicateCommand(QObject *button);
    void RefreshDuplicateController();
    // The focus left the duplicate controller: back to it while a duplicate is undecided.
    void gbDuplicateControllerExit();
    void refillCurrentFeeds();
    void btnSortFeedsClick();
    void btnClearTargetFeedListClick();
    void fillBrandsPage();
    void lbBrandsDblClick();
    void btnSaveListClick();
    void btnCancelBrandListClick();
    void fillComparisonLists();
    void btnCompareClick();
    void btnToggleDM_PerKgClick();
    void FillPriceBrandList();
    void fillBroadcastList();
    void lbFeedListBrandsDblClick();
    void priceEdited(int row);
    void btnFinishedFeedPricesClick();
    void btnSelectAllClick(bool select);
    void btnOwnAnalysedFeedXMLClick();
    void AcceptAnalysedFeedFile(const QString &fileName);
    TForListe *guarantyList() const;

    void FormShow();
    void connectFrame();
    void connectTree();
    void connectEditor();
    void setupGrids();
    // Back to the information page. With the list unchanged by the editor its ticks are put
    // back as they were before the editor opened; else a list not fed to a horse loses them.
    void leaveEditor(bool listUnchanged);
    void keepTicksBeforeEditor();
    void saveSnapshot();
    void showPage(QWidget *page);

    std::unique_ptr<Ui::TForListeInfo> ui;
    QPointer<TForListe> m_list;
    ForListeInfoServices m_services;
    QByteArray m_snapshot;

    // Feed editor state.
    std::unique_ptr<TFor> m_editFor;
    QPointer<TFor> m_vistFor;
    QWidget *m_bestiller = nullptr;  // tsInfo, tsNewFeed or nullptr
    bool m_fullEditing = false;
    bool m_regnOm = true;
    QList<QPair<QPointer<TFor>, bool>> m_ticksBeforeEditor;  // each feed and its tick
    QList<int> m_rows;
    AnalysisGridModel *m_analysisModel = nullptr;
    AnalysisGridModel *m_extraModel = nullptr;
    // The feed tree: a view over a model of the list's feed tree, never an item per feed.
    QTreeView *m_tvFeeds = nullptr;
    ForListeTreeModel *m_feedTree = nullptr;

    // Copy page: the donor list.
    QPointer<TForListe> m_donor;
    // Brand-list page: the brand's list until it is saved or cancelled.
    std::unique_ptr<TForListe> m_brandList;
    // Prices page: copies of the chosen brand's feeds, and the lists a price can go to (in
    // the order of OvcCheckFeedlists).
    std::unique_ptr<TForListe> m_priceList;
    QList<QPointer<TForListe>> m_broadcastTargets;
    bool m_fillingPrices = false;
    // Comparison page: the table is per kilo of dry matter.
    bool m_compareAsDM = false;
    // New-feed page (shared with the XML model's window) and its view of this window's lists.
    friend class ForListeNewFeedModel;
    FeedListNewFeedPage *m_newFeedPage = nullptr;  // a child of the window
    // Download page (shared with the XML model's window).
    FeedDownloadPage *m_download = nullptr;
};

}  // namespace havrion
