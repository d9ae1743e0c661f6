// The feed tree of the feed-list window's information page and the selection commands.

#include <QSignalBlocker>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "feeds/feedtexts.h"
#include "feeds/feedtree.h"
#include "feeds/for.h"
#include "feeds/forlistecommands.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "foundation/foundationtexts.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/forlistesaving.h"
#include "horses/horsetexts.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "windows/feedlist/feedtreeitems.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feedlist/feedlistcommandcontrols.h"

namespace havrion {

namespace {

TFor *feedOf(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<TFor *>(item->data(0, FeedTreeItemRoles::Feed).value<quintptr>()) : nullptr;
}

QTreeWidgetItem *makeItem(const FeedListTreeNode &node)
{
    return MakeFeedTreeItem(node, [](const FeedListTreeNode &n) { return n.feed && n.feed->Valgt(); });
}

}  // namespace

void TForListeInfo::connectTree()
{
    ui->tvFeeds->setItemDelegate(new FeedTreeStateDelegate(ui->tvFeeds));
    connect(ui->tvFeeds, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { tvFeedsClick(item); });
    connect(ui->tvFeeds, &QTreeWidget::itemDoubleClicked, this, [this] { tvFeedsDblClick(); });
    connect(ui->tvFeeds, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem *item) { ui->tvFeeds->setCurrentItem(item); });
    connect(ui->tvFeeds, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem *item) { ui->tvFeeds->setCurrentItem(item); });
    connect(ui->btnNullstill, &QPushButton::clicked, this, [this] { btnNullstillClick(); });
    connect(ui->btnVisValgte, &QPushButton::clicked, this, [this] { tvFeedsDblClick(); });
    connect(ui->btnSlettValgte, &QPushButton::clicked, this, [this] { btnSlettValgteClick(); });
    connect(ui->btnSlettBrand, &QPushButton::clicked, this, [this] { btnSlettBrandClick(); });
}

void TForListeInfo::Generate_tvFeeds()
{
    QTreeWidget *tree = ui->tvFeeds;
    const QSignalBlocker block(tree);
    tree->setUpdatesEnabled(false);
    tree->clear();
    m_root = nullptr;
    if (m_list) {
        m_root = makeItem(BuildFeedListTree(*m_list));
        tree->addTopLevelItem(m_root);
        m_root->setExpanded(true);
        NoSelectedChildren(m_root);
    }
    tree->setUpdatesEnabled(true);
}

int TForListeInfo::NoSelectedChildren(QTreeWidgetItem *item)
{
    if (!item)
        return 0;
    if (TFor *feed = feedOf(item))
        return feed->Valgt() ? 1 : 0;
    int sum = 0;
    for (int i = 0; i < item->childCount(); ++i)
        sum += NoSelectedChildren(item->child(i));
    const QString text = CountedNodeText(item->text(0), sum);
    if (text != item->text(0))
        item->setText(0, text);
    return sum;
}

QTreeWidgetItem *TForListeInfo::FindFeedNodeByName(const QString &name) const
{
    QTreeWidgetItem *found = nullptr;
    for (QTreeWidgetItemIterator it(ui->tvFeeds); *it; ++it)
        if ((*it)->text(0) == name)
            found = *it;
    return found;
}

void TForListeInfo::tvFeedsClick(QTreeWidgetItem *item)
{
    if (!m_list || !item)
        return;
    if (TFor *feed = feedOf(item)) {
        feed->SetValgt(!feed->Valgt());
        SetFeedItemSelected(item, feed->Valgt());
        const int ticked = m_list->AntallValgteFor();
        const bool any = ticked > 0;
        ApplyFeedListCommand(ui->btnSlettValgte, FeedListNeed::TickedFeeds, ticked);
        ApplyFeedListCommand(ui->btnVisValgte, FeedListNeed::TickedFeeds, ticked);
        ApplyFeedListCommand(ui->btnNullstill, FeedListNeed::TickedFeeds, ticked);
        if (any)
            UpdatePageVisibility();
        NoSelectedChildren(m_root);
        ui->btnSlettBrand->setVisible(false);
        return;
    }
    if (item == m_root)
        return;
    QStringList brands;
    m_list->GetBrandsAsStringList(brands);
    if (!brands.contains(item->text(0))) {
        for (int i = 0; i < m_root->childCount(); ++i) {
            QTreeWidgetItem *group = m_root->child(i);
            group->setExpanded(group == item);
        }
        ui->tvFeeds->setCurrentItem(item);
    } else {
        ui->btnSlettBrand->setVisible(true);
    }
}

void TForListeInfo::tvFeedsDblClick()
{
    if (!m_list)
        return;
    QTreeWidgetItem *item = ui->tvFeeds->currentItem();
    TFor *feed = feedOf(item);
    if (!feed)
        return;
    if (!m_list->FinnForNodeFraNavn(item->text(0)) || !m_list->Liste().contains(feed)) {
        userMessages().information(feedtexts::VoederS + QLatin1Char(' ') + LowerFirst(feedtexts::NietGevonden));
        return;
    }
    openFeedInEditor(feed);
}

void TForListeInfo::btnNullstillClick()
{
    if (!m_list)
        return;
    m_list->SlettValg();
    for (QTreeWidgetItemIterator it(ui->tvFeeds); *it; ++it)
        if (feedOf(*it))
            SetFeedItemSelected(*it, false);
    ApplyFeedListCommand(ui->btnVisValgte, FeedListNeed::TickedFeeds, 0);
    ui->btnSlettBrand->setVisible(false);
    UpdatePageVisibility();
}

void TForListeInfo::btnSlettValgteClick()
{
    if (!m_list)
        return;
    if (m_list->AntallValgteFor() == 0) {
        userMessages().information(horsetexts::GeenSelectie);
        return;
    }
    const auto answer = userMessages().question(
        feedtexts::BevestigVerwijdering + QLatin1Char(' ') + SelectedFeedNamesText(*m_list), true);
    // Only a confirmed delete changes the list, so only then is it written.
    if (answer == UserMessages::Answer::Yes) {
        RemoveSelectedFeeds(*m_list);
        LagreForliste(*m_list);
    }
    ShowListInfo();
    SetProgramFunctions();
    Generate_tvFeeds();
    UpdatePageVisibility();
}

void TForListeInfo::btnSlettBrandClick()
{
    QTreeWidgetItem *item = ui->tvFeeds->currentItem();
    if (!m_list || !item)
        return;
    const QString shown = item->text(0);
    const QString brand = TBrands::TranslateToNationalBrandName(GenericBrand) == shown ? GenericBrand : shown;
    m_list->SlettValg();
    m_list->SelectBrandedFeeds(brand);
    const QString question = shown + QStringLiteral(": ") + QString::number(m_list->AntallValgteFor()) +
                             QLatin1Char(' ') + LowerFirst(feedtexts::VoederS) + QStringLiteral(".   ") +
                             foundationtexts::Verwijder + QLatin1Char('?');
    if (userMessages().question(question, true) == UserMessages::Answer::Yes) {
        RemoveSelectedFeeds(*m_list);
        Generate_tvFeeds();
        ShowListInfo();
    } else {
        Generate_tvFeeds();
    }
    ui->btnSlettBrand->setVisible(false);
}

}  // namespace havrion
