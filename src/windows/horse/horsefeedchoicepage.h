#pragma once
// The feed-choice page of the horse window (tsSelectFeeds): the tree of the list shown for
// choosing (the stable's or another list), the horse's own feeds, the choice's buttons and
// the pasture box. The rules are FeedChoice's; the page shows them.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class HorseFeedChoicePage;
}

namespace havrion {

class FeedChoice;
struct FeedTreeNode;
class HorsePasturePanel;
class TForListe;
class THest;
class TStall;

class HorseFeedChoicePage : public QWidget {
    Q_OBJECT
public:
    // otherLists gives every feed list of the program that belongs to no horse.
    HorseFeedChoicePage(THest &horse, TStall *stall, std::function<std::vector<TForListe *>()> otherLists,
                        QWidget *parent = nullptr);
    ~HorseFeedChoicePage() override;

    // Entering the page: the choice is prepared and shown.
    void prepare();
    // Leaving the page: the choice closes as after Cancel, keeping the selections.
    void leave();
    bool choiceOpen() const;
    FeedChoice &choice() const { return *m_choice; }
    HorsePasturePanel *pasturePanel() const { return m_pasture; }

    // Toggles the feed of the shown list (the tree's double-click).
    void toggleFeed(QTreeWidgetItem *item);
    // OK (true) or Cancel (false) of the choice.
    void closeChoice(bool ok);
    // Removes the feed of the list box's current item after the user's consent.
    void removeCurrentHorseFeed();

    QGroupBox *grbForValg;
    QTreeWidget *tvFeeds;
    QListWidget *lbHestensForliste;
    QPushButton *btnForvalgOK;
    QPushButton *btnCancelForvalg;
    QPushButton *btnNullstill2;
    QPushButton *btnSelectfromStableFeedlist;
    QPushButton *btnSelectOtherFeedlist;
    QComboBox *cbFremmedliste;
    QPushButton *btnBeite;
    QPushButton *btnForvalgHjelp;
    QPushButton *btnSelectRoughage;

signals:
    // OK closed the choice: the window moves on to the allocation page.
    void choiceAccepted();
    // The choice closed (OK, Cancel or leaving): tabs and menus may need a refresh.
    void choiceClosed();
    // The user asked for the roughage dialog.
    void roughageRequested();

private:
    void fillFeedTree();
    void relabelTree();
    void fillHorseList();
    void showOtherLists();
    void showStableList();

    std::unique_ptr<Ui::HorseFeedChoicePage> ui;
    THest &m_horse;
    TStall *m_stall;
    std::function<std::vector<TForListe *>()> m_otherLists;
    std::unique_ptr<FeedChoice> m_choice;
    std::unique_ptr<FeedTreeNode> m_tree;
    HorsePasturePanel *m_pasture;
};

}  // namespace havrion
