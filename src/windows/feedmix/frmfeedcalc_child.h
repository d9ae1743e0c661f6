#pragma once
// TfrmFeedCalc_Child: the feed-mixing window, an MDI child over the feed list it mixes from.
// The user picks feeds of any feed list into a working mix list, sets their kilos (or a
// total that rescales them all) and prices, sees the mix's price and analysis, and stores
// the mix as a feed of a feed list, as a mix list (a recipe of the separate feeds and their
// amounts) or as a feed of a horse, whose window then opens on its allocation page. The
// rules live in horses/feedmixing.h; the window shows and asks.
//
// The working mix list belongs to the window: it starts with the feeds of a mix list the
// window is opened for, is kept between page changes and goes when the window closes.
// Closing stores nothing and asks nothing.
//
// The window follows its objects: the mix (its feeds, kilos and prices, whoever changed
// them), the list whose feeds the tree shows (feeds added, removed, renamed; the list
// deleted empties the tree) and the tree's lists; the mix's feeds keep up with the feeds
// they were picked from (MixFeedOrigins). Every change shows through one refresh.

#include <QList>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "widgets/mdichildwindow.h"

class QTreeWidgetItem;

namespace Ui {
class TfrmFeedCalc_Child;
}

namespace havrion {

class ModelRegister;
class MixFeedOrigins;
class MixGridModel;
class TFor;
class TForListe;
class THest;
class WindowManager;

// What the window asks of the program around it.
struct FeedCalcServices {
    // The lists and horses found by name; without it only the window's own list is offered.
    ModelRegister *models = nullptr;
    // Opens a node of the main tree as its double-click does (the horse a mix went to);
    // left empty, the horse's window is opened directly.
    std::function<void(QObject &)> openNode;
};

class TfrmFeedCalc_Child : public MdiChildWindow {
    Q_OBJECT
public:
    TfrmFeedCalc_Child(TForListe &source, const WindowServices &services, FeedCalcServices windowServices = {},
                       QWidget *parent = nullptr);
    ~TfrmFeedCalc_Child() override;

    QObject *modelObject() const override;
    void opened() override;

    // The working mix list (the window tests and the picture program read it).
    TForListe &mixList() const { return *m_mix; }

protected:
    void firstShow() override;
    void refresh() override;
    bool isModified() const override { return false; }
    QString closeQuestionName() const override;
    bool saveOnClose() override { return true; }

private:
    void FormShow();
    // Shows the texts that follow the mix: its feed count, total kilos, price and the feed-type names.
    void Oversett();
    // Shows the amounts and saving tabs by the mix (after every change).
    void applyTabRule();
    // The names of the lists to mix from and to store in, the chosen ones kept.
    void fillListNames();
    // The tree shows the list's feeds from now on and follows the list (nullptr: none).
    void showList(TForListe *list);
    void fillFeedTree();
    // The tree's feed nodes show whether their feed is in the mix.
    void markMixFeedsInTree();
    // The mix feed's changes show in the window.
    void followMixFeed(TFor &feed);
    void fillMixNames();
    void tvFeedsDblClick(QTreeWidgetItem *item);
    void lbMixForDblClick();
    void btnFeedsOKClick();
    void pcFormChange();
    // After an edit or a change of the active cell: total, price, analysis, grid, tabs.
    void afterEdit();
    void showAnalysis();
    void nfTotalMengdeExit();
    void spin(bool up);
    void btnPrintClick();
    void btnSaveFeedClick();
    void btnSaveListClick();
    void addToHorse();
    void openHorseOnAllocation(THest &horse);
    TForListe *listNamed(const QString &name) const;

    std::unique_ptr<Ui::TfrmFeedCalc_Child> ui;
    QPointer<TForListe> m_source;
    FeedCalcServices m_services;
    std::unique_ptr<TForListe> m_mix;
    MixFeedOrigins *m_origins = nullptr;
    // The list the tree shows, and what the window hears of it.
    QPointer<TForListe> m_shown;
    QList<QMetaObject::Connection> m_shownLinks;
    bool m_treeStale = false;
    MixGridModel *m_grid = nullptr;
    double m_dx = 1.0;
};

// Registers the window for a feed list's feed-mixing kind (TForListe::OpprettfrmFeedCalc_Child,
// a mix list's node in the main tree).
void RegisterFeedCalcWindow(WindowManager &windows, FeedCalcServices services);

}  // namespace havrion
