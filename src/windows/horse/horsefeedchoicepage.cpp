// The feed-choice page of the horse window.

#include "windows/horse/horsefeedchoicepage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <algorithm>

#include "feeds/feedtexts.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "horses/forvalg.h"
#include "horses/hestfeedingsource.h"
#include "horses/horsepagehints.h"
#include "horses/horsetexts.h"
#include "ui_horsefeedchoicepage.h"
#include "widgets/controlreason.h"
#include "widgets/imagelist.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/feedtreeitems.h"
#include "windows/horse/horsepasturepanel.h"

namespace havrion {
namespace {

// Beside the roles of the feed tree items (feedtreeitems.h).
constexpr int kNodeRole = Qt::UserRole + 16;

// The item holds only the node's address, so the node must stay where it is in memory for as long
// as the item exists. A null item gives nullptr.
FeedTreeNode *nodeOf(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<FeedTreeNode *>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

// Writes the node's present text, and for a feed also its chosen mark, which is on when
// stateIcon() is 1. Other kinds of node get no mark. Used both for new items and for relabelling,
// so the two cannot differ.
void labelItem(QTreeWidgetItem *item, const FeedTreeNode &node)
{
    item->setText(0, node.text());
    if (node.kind == FeedTreeNode::Feed)
        SetFeedItemSelected(item, node.stateIcon() == 1);
}

// Builds the item and, by recursion, the items of its children. The reference matters: each item
// stores the address of its node, so a node passed as a copy would leave a dangling pointer. The
// caller owns the returned item until it is added to the tree.
QTreeWidgetItem *makeItem(FeedTreeNode &node)
{
    auto *item = new QTreeWidgetItem;
    item->setData(0, kNodeRole, QVariant::fromValue(quintptr(&node)));
    item->setIcon(0, TImageList::icon(node.icon));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    labelItem(item, node);
    for (FeedTreeNode &child : node.children)
        item->addChild(makeItem(child));
    return item;
}

// Refreshes the item and everything below it from the nodes. The counts in the nodes must be up to
// date first, which is why relabelTree calls countSelected before this.
void relabel(QTreeWidgetItem *item)
{
    if (const FeedTreeNode *node = nodeOf(item))
        labelItem(item, *node);
    for (int i = 0; i < item->childCount(); ++i)
        relabel(item->child(i));
}

}  // namespace

HorseFeedChoicePage::HorseFeedChoicePage(HorseFeedChoiceSource &choice, HorsePastureSource &pasture,
                                         const WindowServices &services, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseFeedChoicePage>()), m_choice(choice), m_services(services)
{
    setup(pasture);
}

HorseFeedChoicePage::HorseFeedChoicePage(THest &horse, const WindowServices &services, TStall *stall,
                                         std::function<std::vector<TForListe *>()> otherLists, QWidget *parent)
    : HorseFeedChoicePage(std::make_unique<THestFeedingSource>(horse, stall, std::move(otherLists)), services, parent)
{}

// m_own is declared before m_choice in the class, so it is filled first and m_choice can refer to
// what it points at. Swapping the two members would bind the reference through an empty pointer.
HorseFeedChoicePage::HorseFeedChoicePage(std::unique_ptr<THestFeedingSource> own, const WindowServices &services,
                                         QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseFeedChoicePage>()), m_own(std::move(own)), m_choice(*m_own),
      m_services(services)
{
    setup(*m_own);
}

// Shared by the constructors and run once, after m_services is set, because the pasture panel
// receives it here. Only the horse's own feeds are filled in at the end; the tree stays empty
// until prepare() or one of the list buttons fills it.
void HorseFeedChoicePage::setup(HorsePastureSource &pasture)
{
    ui->setupUi(this);
    grbForValg = ui->grbForValg;
    tvFeeds = ui->tvFeeds;
    lbHestensForliste = ui->lbHestensForliste;
    btnForvalgOK = ui->btnForvalgOK;
    btnCancelForvalg = ui->btnCancelForvalg;
    btnNullstill2 = ui->btnNullstill2;
    btnSelectfromStableFeedlist = ui->btnSelectfromStableFeedlist;
    btnSelectOtherFeedlist = ui->btnSelectOtherFeedlist;
    cbFremmedliste = ui->cbFremmedliste;
    btnBeite = ui->btnBeite;
    btnForvalgHjelp = ui->btnForvalgHjelp;
    btnSelectRoughage = ui->btnSelectRoughage;
    // The pasture box below the horse's feeds, opened by btnBeite.
    m_pasture = new HorsePasturePanel(pasture, m_services, this);
    m_pasture->hide();
    ui->layFeedChoiceRight->addWidget(m_pasture);

    // A chosen feed shows the chosen mark in front of its picture; a double-click toggles it.
    tvFeeds->setItemDelegate(new FeedTreeStateDelegate(tvFeeds));
    connect(tvFeeds, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { toggleFeed(item); });
    // Expanding an item also makes it current. This fires for setExpanded calls from code too, so
    // the current item moves along while fillFeedTree opens the tree.
    connect(tvFeeds, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { tvFeeds->setCurrentItem(item); });
    connect(btnNullstill2, &QPushButton::clicked, this, [this] {
        m_choice.resetChoice();
        relabelTree();
    });
    connect(btnForvalgOK, &QPushButton::clicked, this, [this] { closeChoice(true); });
    connect(btnCancelForvalg, &QPushButton::clicked, this, [this] { closeChoice(false); });
    connect(btnSelectfromStableFeedlist, &QPushButton::clicked, this, [this] { showStableList(); });
    connect(btnSelectOtherFeedlist, &QPushButton::clicked, this, [this] { showOtherLists(); });
    // Runs on the user's pick and also when showOtherLists emits the signal itself. If the source
    // cannot show the list, title and tree stay as they were.
    connect(cbFremmedliste, &QComboBox::activated, this, [this](int index) {
        const QString name = cbFremmedliste->itemText(index);
        if (!m_choice.showOtherList(name))
            return;
        grbForValg->setTitle(name);
        fillFeedTree();
        grbForValg->show();
    });
    connect(btnBeite, &QPushButton::clicked, this, [this] { m_pasture->open(grbForValg->isVisible()); });
    // The tree has the levels root, category, brand and feed. The search takes the first category
    // with group weight 0 that has a non-empty brand named AlgemeenVoeder, and makes that brand's
    // first feed current. Without a match the current item does not change.
    connect(m_pasture, &HorsePasturePanel::pastureMissing, this, [this] {
        // Points at the first generic roughage, where pasture grasses are found.
        if (QTreeWidgetItem *root = tvFeeds->topLevelItem(0))
            for (int c = 0; c < root->childCount(); ++c) {
                const FeedTreeNode *cat = nodeOf(root->child(c));
                if (!cat || cat->groupWeight != 0)
                    continue;
                for (int b = 0; b < root->child(c)->childCount(); ++b) {
                    QTreeWidgetItem *brand = root->child(c)->child(b);
                    if (nodeOf(brand) && nodeOf(brand)->base == feedxmltexts::AlgemeenVoeder &&
                        brand->childCount() > 0) {
                        tvFeeds->setCurrentItem(brand->child(0));
                        return;
                    }
                }
            }
    });
    connect(btnForvalgHjelp, &QPushButton::clicked, this, [this] {
        if (m_services.hasPreferences())
            VisHelpScreenURL(m_services, windowtexts::Help,
                             m_services.preferences().LocalInfofilePath() + QStringLiteral("/rations"));
    });
    connect(btnSelectRoughage, &QPushButton::clicked, this, &HorseFeedChoicePage::roughageRequested);
    // The position of the click is ignored: the removal works on the list's current row, not on
    // the row under the pointer.
    connect(lbHestensForliste, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint &) { removeCurrentHorseFeed(); });
    connect(lbHestensForliste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (!item)
            return;
        // A failure with an empty error text is passed over in silence; only a reason with words
        // is shown.
        if (const Result<QString> report = m_choice.stableFeedReport(item->text()); report)
            VisHTMLText(m_services, report.value(), item->text(), 0, false);
        else if (!report.error().isEmpty())
            m_services.messages().information(report.error());
    });
    fillHorseList();
}

HorseFeedChoicePage::~HorseFeedChoicePage()
{
    // The widgets read the page's source to the end: they go before it.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

// Open while a list is shown and the choice box is not hidden, whether or not the page is
// on screen (the window asks when its page has just been left).
bool HorseFeedChoicePage::choiceOpen() const { return m_choice.hasShownList() && grbForValg->isVisibleTo(this); }

// The choice box is hidden first, so choiceOpen() is false while the question about missing feeds
// is on screen. The horse's list is filled after that answer, because including the missing feeds
// can change it, and the tree is built last from the list the source now shows.
void HorseFeedChoicePage::prepare()
{
    grbForValg->hide();
    if (const QString offer = m_choice.prepareChoice(); !offer.isEmpty())
        if (m_services.messages().question(offer, false) == UserMessages::Answer::Yes)
            if (const Outcome included = m_choice.includeMissingFeeds(); !included)
                m_services.messages().error(included.error());
    fillHorseList();
    grbForValg->setTitle(m_choice.shownListName());
    grbForValg->show();
    if (m_choice.grazes())
        m_pasture->open(true);
    else
        m_pasture->hide();
    fillFeedTree();
    EnableOrSayWhy(btnSelectOtherFeedlist, OtherListsHint(int(m_choice.otherListNames().size())));
}

// Does nothing when no list is shown and the box is not visible, so repeated calls emit no extra
// choiceClosed. The source gets false here, the value that OK gives it and Cancel does not. The
// checks of OK are skipped and choiceAccepted is not emitted.
void HorseFeedChoicePage::leave()
{
    if (!m_choice.hasShownList() && !grbForValg->isVisible())
        return;
    m_choice.closeChoice(false);
    cbFremmedliste->hide();
    grbForValg->hide();
    emit choiceClosed();
}

// Double-clicks on the root, a category or a brand end here without effect, because only nodes of
// kind Feed can be chosen. The tree is relabelled rather than rebuilt, so the branches the user
// opened stay open.
void HorseFeedChoicePage::toggleFeed(QTreeWidgetItem *item)
{
    FeedTreeNode *node = nodeOf(item);
    if (!node || node->kind != FeedTreeNode::Feed)
        return;
    m_choice.toggleFeed(*node);
    fillHorseList();
    relabelTree();
}

// OK can stop at two points and leave the choice open: at the grazing hours, when the user wants
// to enter them, and after okChoice(), when there is a warning or the user answers Yes to its
// question. Cancel skips all of this and goes straight to closing.
void HorseFeedChoicePage::closeChoice(bool ok)
{
    if (ok) {
        if (m_choice.grazingHoursWanted(m_pasture->isVisible(), m_pasture->hours()) &&
            m_services.messages().question(GrazingHoursQuestion(), false) == UserMessages::Answer::Yes) {
            fillHorseList();
            m_pasture->focusHours();
            return;
        }
        // A warning always keeps the choice open and hides any question that came with it. With a
        // question, Yes keeps it open and No lets it close; with neither text it closes.
        const FeedChoiceCheck check = m_choice.okChoice();
        bool keepOpen = false;
        if (!check.warning.isEmpty()) {
            m_services.messages().warning(check.warning);
            keepOpen = true;
        } else if (!check.question.isEmpty()) {
            keepOpen = m_services.messages().question(check.question, false) == UserMessages::Answer::Yes;
        }
        // Filled before the decision to stay, so the list box shows the feeds as okChoice() left
        // them in both cases.
        fillHorseList();
        if (keepOpen)
            return;
    }
    m_choice.closeChoice(!ok);
    cbFremmedliste->hide();
    grbForValg->hide();
    relabelTree();
    // choiceClosed goes out before choiceAccepted, so tabs and menus can be refreshed before the
    // window moves to the allocation page.
    emit choiceClosed();
    if (ok)
        emit choiceAccepted();
}

void HorseFeedChoicePage::removeCurrentHorseFeed()
{
    grbForValg->hide();
    const int row = lbHestensForliste->currentRow();
    // A row can be current without being selected, and then nothing is removed. The row test must
    // come first, since without a current row currentItem() is null.
    if (row < 0 || !lbHestensForliste->currentItem()->isSelected()) {
        m_services.messages().information(horsetexts::SelecteerVoeders);
        return;
    }
    // The row number is passed on as the feed's position, so the list box must keep the same order
    // as the source's horseFeedNames(). That is why it is refilled after a removal.
    const Result<QString> feed = m_choice.horseFeedToRemove(row);
    if (!feed) {
        if (!feed.error().isEmpty())
            m_services.messages().information(feed.error());
        return;
    }
    if (m_services.messages().question(RemoveFeedQuestion(*feed), false) != UserMessages::Answer::Yes)
        return;
    if (m_choice.removeHorseFeed(row)) {
        fillHorseList();
        // With no current row, a second removal needs a new pick by the user.
        lbHestensForliste->setCurrentRow(-1);
        relabelTree();
        emit choiceClosed();
    }
}

void HorseFeedChoicePage::fillFeedTree()
{
    // The items go before the nodes, because they hold addresses into m_tree. The same order is
    // needed wherever the tree is replaced.
    tvFeeds->clear();
    m_tree.reset();
    if (!m_choice.hasShownList()) {
        showPastureButton();
        return;
    }
    m_tree = std::make_unique<FeedTreeNode>(m_choice.buildShownTree());
    QTreeWidgetItem *root = makeItem(*m_tree);
    tvFeeds->addTopLevelItem(root);
    root->setExpanded(true);
    // Opens the categories, so the brands can be seen while their feeds stay folded.
    for (int i = 0; i < root->childCount(); ++i)
        root->child(i)->setExpanded(true);
    showPastureButton();
}

void HorseFeedChoicePage::showPastureButton()
{
    EnableOrSayWhy(btnBeite, PastureButtonHint(m_choice.hasShownList(), m_choice.pastureOffered()));
}

// Recounts the chosen feeds and rewrites the labels in place, which keeps the open branches and
// the current item. Before a tree has been built there is nothing to do.
void HorseFeedChoicePage::relabelTree()
{
    if (!m_tree)
        return;
    m_choice.countSelected(*m_tree);
    if (QTreeWidgetItem *root = tvFeeds->topLevelItem(0))
        relabel(root);
    showPastureButton();
}

void HorseFeedChoicePage::fillHorseList()
{
    lbHestensForliste->clear();
    lbHestensForliste->addItems(m_choice.horseFeedNames());
}

void HorseFeedChoicePage::showStableList()
{
    cbFremmedliste->hide();
    m_choice.showStableList();
    // Read only after showStableList(), which changes the list this name comes from.
    grbForValg->setTitle(m_choice.shownListName());
    fillFeedTree();
    grbForValg->show();
}

// Offers the other lists in the combo box and opens one at once. With no other list the box comes
// back with the tree it had.
void HorseFeedChoicePage::showOtherLists()
{
    grbForValg->hide();
    const QStringList names = m_choice.otherListNames();
    cbFremmedliste->clear();
    cbFremmedliste->addItems(names);
    if (names.isEmpty()) {
        grbForValg->show();
        return;
    }
    // A negative preselection falls back to the first list: -1 gives 0, while 2 stays 2.
    const int first = std::max(0, m_choice.preselectedOtherList());
    cbFremmedliste->setCurrentIndex(first);
    cbFremmedliste->show();
    grbForValg->show();
    // setCurrentIndex does not emit activated, so it is emitted here; the handler from setup()
    // then loads the list, sets the title and fills the tree.
    emit cbFremmedliste->activated(first);
}

}  // namespace havrion
