// The feed-choice page of the horse window.

#include "windows/horse/horsefeedchoicepage.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forrapporter.h"
#include "foundation/preferences.h"
#include "foundation/sharedtexts.h"
#include "foundation/usermessages.h"
#include "horses/forvalg.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "ui_horsefeedchoicepage.h"
#include "widgets/imagelist.h"
#include "windows/common/info_child.h"
#include "windows/horse/horsepasturepanel.h"

namespace havrion {
namespace {

constexpr int kNodeRole = Qt::UserRole + 1;

FeedTreeNode *nodeOf(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<FeedTreeNode *>(item->data(0, kNodeRole).value<quintptr>()) : nullptr;
}

void labelItem(QTreeWidgetItem *item, const FeedTreeNode &node)
{
    item->setText(0, node.text());
    if (node.kind == FeedTreeNode::Feed)
        item->setData(0, Qt::CheckStateRole, node.stateIcon() == 1 ? Qt::Checked : Qt::Unchecked);
}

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

void relabel(QTreeWidgetItem *item)
{
    if (const FeedTreeNode *node = nodeOf(item))
        labelItem(item, *node);
    for (int i = 0; i < item->childCount(); ++i)
        relabel(item->child(i));
}

}  // namespace

HorseFeedChoicePage::HorseFeedChoicePage(THest &horse, TStall *stall,
                                         std::function<std::vector<TForListe *>()> otherLists, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::HorseFeedChoicePage>()), m_horse(horse), m_stall(stall),
      m_otherLists(std::move(otherLists)), m_choice(std::make_unique<FeedChoice>(horse, stall))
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
    m_pasture = new HorsePasturePanel(horse, this);
    m_pasture->hide();
    ui->layFeedChoiceRight->addWidget(m_pasture);

    connect(tvFeeds, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { toggleFeed(item); });
    connect(tvFeeds, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { tvFeeds->setCurrentItem(item); });
    connect(btnNullstill2, &QPushButton::clicked, this, [this] {
        m_choice->Reset();
        relabelTree();
    });
    connect(btnForvalgOK, &QPushButton::clicked, this, [this] { closeChoice(true); });
    connect(btnCancelForvalg, &QPushButton::clicked, this, [this] { closeChoice(false); });
    connect(btnSelectfromStableFeedlist, &QPushButton::clicked, this, [this] { showStableList(); });
    connect(btnSelectOtherFeedlist, &QPushButton::clicked, this, [this] { showOtherLists(); });
    connect(cbFremmedliste, &QComboBox::activated, this, [this](int index) {
        const QString name = cbFremmedliste->itemText(index);
        for (TForListe *list : m_otherLists ? m_otherLists() : std::vector<TForListe *>{})
            if (list && list->ForlisteNavn() == name) {
                m_choice->ShowListForChoice(list, true);
                grbForValg->setTitle(list->ForlisteNavn());
                m_pasture->setShownList(list);
                fillFeedTree();
                grbForValg->show();
                return;
            }
    });
    connect(btnBeite, &QPushButton::clicked, this, [this] { m_pasture->open(grbForValg->isVisible()); });
    connect(m_pasture, &HorsePasturePanel::pastureMissing, this, [this] {
        // Points at the first generic roughage, where pasture grasses are found.
        if (QTreeWidgetItem *root = tvFeeds->topLevelItem(0))
            for (int c = 0; c < root->childCount(); ++c) {
                const FeedTreeNode *cat = nodeOf(root->child(c));
                if (!cat || cat->groupWeight != 0)
                    continue;
                for (int b = 0; b < root->child(c)->childCount(); ++b) {
                    QTreeWidgetItem *brand = root->child(c)->child(b);
                    if (nodeOf(brand) && nodeOf(brand)->base == QString(sharedtexts::AlgemeenVoeder) &&
                        brand->childCount() > 0) {
                        tvFeeds->setCurrentItem(brand->child(0));
                        return;
                    }
                }
            }
    });
    connect(btnForvalgHjelp, &QPushButton::clicked, this, [] {
        if (HasPreferences())
            VisHelpScreenURL(QStringLiteral("Help"), preferences().LocalInfofilePath() + QStringLiteral("/rations"));
    });
    connect(btnSelectRoughage, &QPushButton::clicked, this, &HorseFeedChoicePage::roughageRequested);
    connect(lbHestensForliste, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint &) { removeCurrentHorseFeed(); });
    connect(lbHestensForliste, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        if (!m_stall || !item)
            return;
        const TFor *feed = m_stall->ForListe()->FinnForNodeFraNavn(item->text());
        if (!feed) {
            userMessages().information(forvalgtekster::NietOpStallijst);
            return;
        }
        VisHTMLText(GetAnalyserCompleteAsHTML(*feed), feed->Fornavn(), 0, false);
    });
    fillHorseList();
}

HorseFeedChoicePage::~HorseFeedChoicePage() = default;

// Open while a list is shown and the choice box is not hidden, whether or not the page is
// on screen (the window asks when its page has just been left).
bool HorseFeedChoicePage::choiceOpen() const { return m_choice->shownList() && grbForValg->isVisibleTo(this); }

void HorseFeedChoicePage::prepare()
{
    grbForValg->hide();
    m_choice->Prepare();
    fillHorseList();
    TForListe *shown = m_choice->shownList();
    m_pasture->setShownList(shown);
    grbForValg->setTitle(shown ? shown->ForlisteNavn() : QString());
    grbForValg->show();
    if (m_horse.BrukerBeite())
        m_pasture->open(true);
    else
        m_pasture->hide();
    fillFeedTree();
}

void HorseFeedChoicePage::leave()
{
    if (!m_choice->shownList() && !grbForValg->isVisible())
        return;
    m_choice->Close(false);
    cbFremmedliste->hide();
    grbForValg->hide();
    m_pasture->setShownList(nullptr);
    emit choiceClosed();
}

void HorseFeedChoicePage::toggleFeed(QTreeWidgetItem *item)
{
    FeedTreeNode *node = nodeOf(item);
    if (!node || node->kind != FeedTreeNode::Feed)
        return;
    m_choice->Toggle(node->feed);
    fillHorseList();
    relabelTree();
}

void HorseFeedChoicePage::closeChoice(bool ok)
{
    if (ok) {
        bool askHours = false;
        const bool closed = m_choice->Ok(m_pasture->isVisible(), m_pasture->hours(), &askHours);
        m_pasture->setShownList(m_choice->shownList());
        fillHorseList();
        if (!closed) {
            if (askHours)
                m_pasture->nfBeitetimer->setFocus();
            return;
        }
    }
    m_choice->Close(!ok);
    cbFremmedliste->hide();
    grbForValg->hide();
    m_pasture->setShownList(nullptr);
    relabelTree();
    emit choiceClosed();
    if (ok)
        emit choiceAccepted();
}

void HorseFeedChoicePage::removeCurrentHorseFeed()
{
    grbForValg->hide();
    const int row = lbHestensForliste->currentRow();
    if (row < 0 || !lbHestensForliste->currentItem()->isSelected()) {
        userMessages().information(forvalgtekster::SelecteerVoeders);
        return;
    }
    if (m_horse.ForListe()->AntallFor() == 0)
        return;  // the placeholder
    if (m_choice->RemoveHorseFeed(row)) {
        fillHorseList();
        lbHestensForliste->setCurrentRow(-1);
        relabelTree();
        emit choiceClosed();
    }
}

void HorseFeedChoicePage::fillFeedTree()
{
    tvFeeds->clear();
    m_tree.reset();
    TForListe *shown = m_choice->shownList();
    if (!shown) {
        btnBeite->setEnabled(false);
        return;
    }
    m_tree = std::make_unique<FeedTreeNode>(BuildFeedTree(*shown));
    QTreeWidgetItem *root = makeItem(*m_tree);
    tvFeeds->addTopLevelItem(root);
    root->setExpanded(true);
    for (int i = 0; i < root->childCount(); ++i)
        root->child(i)->setExpanded(true);
    btnBeite->setEnabled(m_choice->ShownHasSelectedPasture());
}

void HorseFeedChoicePage::relabelTree()
{
    if (!m_tree)
        return;
    CountSelectedFeeds(*m_tree);
    if (QTreeWidgetItem *root = tvFeeds->topLevelItem(0))
        relabel(root);
    btnBeite->setEnabled(m_choice->ShownHasSelectedPasture());
}

void HorseFeedChoicePage::fillHorseList()
{
    lbHestensForliste->clear();
    lbHestensForliste->addItems(m_choice->HorseFeedNames());
}

void HorseFeedChoicePage::showStableList()
{
    cbFremmedliste->hide();
    TForListe *list = m_stall ? m_stall->ForListe() : nullptr;
    m_choice->ShowListForChoice(list, false);
    m_pasture->setShownList(list);
    grbForValg->setTitle(list ? list->ForlisteNavn() : QString());
    fillFeedTree();
    grbForValg->show();
}

void HorseFeedChoicePage::showOtherLists()
{
    grbForValg->hide();
    std::vector<TForListe *> lists = m_otherLists ? m_otherLists() : std::vector<TForListe *>{};
    const QStringList names = OtherListNames(lists, m_stall ? m_stall->ForListe() : nullptr);
    cbFremmedliste->clear();
    cbFremmedliste->addItems(names);
    if (names.isEmpty()) {
        grbForValg->show();
        return;
    }
    cbFremmedliste->setCurrentIndex(0);
    cbFremmedliste->show();
    grbForValg->show();
    emit cbFremmedliste->activated(0);
}

}  // namespace havrion
