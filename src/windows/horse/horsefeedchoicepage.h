#pragma once
// The feed-choice page of the horse window (tsSelectFeeds): the tree of the list shown for
// choosing (the stable's or another list), the horse's own feeds, the choice's buttons and
// the pasture box. The rules are FeedChoice's; the page shows them.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "widgets/windowservices.h"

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

struct FeedTreeNode;
class HorseFeedChoiceSource;
class HorsePastureSource;
class HorsePasturePanel;
class TForListe;
class THest;
class THestFeedingSource;
class TStall;

class HorseFeedChoicePage : public QWidget {
    Q_OBJECT
public:
    // The page over a horse's feed choice and pasture, as its window gives them.
    HorseFeedChoicePage(HorseFeedChoiceSource &choice, HorsePastureSource &pasture, const WindowServices &services,
                        QWidget *parent = nullptr);
    // The page over a horse of the first model with its own source; otherLists gives every
    // feed list of the program that belongs to no horse.
    HorseFeedChoicePage(THest &horse, const WindowServices &services, TStall *stall,
                        std::function<std::vector<TForListe *>()> otherLists, QWidget *parent = nullptr);
    ~HorseFeedChoicePage() override;

    // Entering the page: the choice is prepared and shown.
    void prepare();
    // Leaving the page: the choice closes as after Cancel, keeping the selections.
    void leave();
    bool choiceOpen() const;
    HorsePasturePanel *pasturePanel() const { return m_pasture; }

    // Toggles the feed of the shown list (the tree's double-click).
    void toggleFeed(QTreeWidgetItem *item);
    // OK (true) or Cancel (false) of the choice.
    void closeChoice(bool ok);
    // Removes the feed of the list box's current item after the user's consent.
    void removeCurrentHorseFeed();

signals:
    // OK closed the choice: the window moves on to the allocation page.
    void choiceAccepted();
    // The choice closed (OK, Cancel or leaving): tabs and menus may need a refresh.
    void choiceClosed();
    // The user asked for the roughage dialog.
    void roughageRequested();

private:
    // The form's controls the page works with.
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

    HorseFeedChoicePage(std::unique_ptr<THestFeedingSource> own, const WindowServices &services, QWidget *parent);
    void setup(HorsePastureSource &pasture);
    void fillFeedTree();
    // The pasture button enabled, or disabled with the reason as its hint.
    void showPastureButton();
    void relabelTree();
    void fillHorseList();
    void showOtherLists();
    void showStableList();

    std::unique_ptr<Ui::HorseFeedChoicePage> ui;
    std::unique_ptr<THestFeedingSource> m_own;  // set when the page made its own source
    HorseFeedChoiceSource &m_choice;
    std::unique_ptr<FeedTreeNode> m_tree;
    HorsePasturePanel *m_pasture;
    WindowServices m_services;
};

}  // namespace havrion
