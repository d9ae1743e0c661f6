// The feed tree of the feed-list window's information page (a model over the list's feed
// tree, forlistetreemodel.h) and the selection commands.

#include <QLayout>
#include <QSignalBlocker>
#include <QTreeView>
#include <QTreeWidget>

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
#include "windows/feedlist/feedlistcommandcontrols.h"
#include "windows/feedlist/feedtreeitems.h"
#include "windows/feedlist/forlisteinfo.h"
#include "windows/feedlist/forlistetreemodel.h"

namespace havrion {

void TForListeInfo::connectTree()
{
    // The form (shared with the XML model's window) holds an item tree; this window shows
    // its feeds through a view over a model of the list in its place, under its name.
    QTreeWidget *formTree = ui->tvFeeds;
    m_tvFeeds = new QTreeView(formTree->parentWidget());
    m_tvFeeds->setHeaderHidden(formTree->isHeaderHidden());
    m_tvFeeds->setUniformRowHeights(formTree->uniformRowHeights());
    m_tvFeeds->setSizePolicy(formTree->sizePolicy());
    delete ui->layoutFeeds->replaceWidget(formTree, m_tvFeeds);
    formTree->hide();
    formTree->setObjectName(QStringLiteral("tvFeedsOfForm"));
    m_tvFeeds->setObjectName(QStringLiteral("tvFeeds"));
    m_feedTree = new ForListeTreeModel(this);
    m_tvFeeds->setModel(m_feedTree);
    m_tvFeeds->setItemDelegate(new FeedTreeStateDelegate(m_tvFeeds));
    connect(m_tvFeeds, &QTreeView::clicked, this, [this](const QModelIndex &item) { tvFeedsClick(item); });
    connect(m_tvFeeds, &QTreeView::doubleClicked, this, [this] { tvFeedsDblClick(); });
    connect(m_tvFeeds, &QTreeView::expanded, this,
            [this](const QModelIndex &item) { m_tvFeeds->setCurrentIndex(item); });
    connect(m_tvFeeds, &QTreeView::collapsed, this,
            [this](const QModelIndex &item) { m_tvFeeds->setCurrentIndex(item); });
    connect(ui->btnNullstill, &QPushButton::clicked, this, [this] { btnNullstillClick(); });
    connect(ui->btnVisValgte, &QPushButton::clicked, this, [this] { tvFeedsDblClick(); });
    connect(ui->btnSlettValgte, &QPushButton::clicked, this, [this] { btnSlettValgteClick(); });
    connect(ui->btnSlettBrand, &QPushButton::clicked, this, [this] { btnSlettBrandClick(); });
}

void TForListeInfo::Generate_tvFeeds()
{
    QTreeView *tree = m_tvFeeds;
    const QSignalBlocker block(tree);
    if (!m_list) {
        m_feedTree->clear();
        return;
    }
    m_feedTree->setTree(BuildFeedListTree(*m_list));
    tree->expand(m_feedTree->rootIndex());
}

void TForListeInfo::NoSelectedChildren() { m_feedTree->selectionChanged(); }

void TForListeInfo::tvFeedsClick(const QModelIndex &item)
{
    if (!m_list || !item.isValid())
        return;
    if (TFor *feed = m_feedTree->feedAt(item)) {
        feed->SetValgt(!feed->Valgt());
        const int ticked = m_list->AntallValgteFor();
        const bool any = ticked > 0;
        ApplyFeedListCommand(ui->btnSlettValgte, FeedListNeed::TickedFeeds, ticked);
        ApplyFeedListCommand(ui->btnVisValgte, FeedListNeed::TickedFeeds, ticked);
        ApplyFeedListCommand(ui->btnNullstill, FeedListNeed::TickedFeeds, ticked);
        if (any)
            UpdatePageVisibility();
        NoSelectedChildren();
        ui->btnSlettBrand->setVisible(false);
        return;
    }
    const QModelIndex root = m_feedTree->rootIndex();
    if (item == root)
        return;
    QStringList brands;
    m_list->GetBrandsAsStringList(brands);
    if (!brands.contains(m_feedTree->textAt(item))) {
        for (int i = 0; i < m_feedTree->rowCount(root); ++i) {
            const QModelIndex group = m_feedTree->index(i, 0, root);
            m_tvFeeds->setExpanded(group, group == item);
        }
        m_tvFeeds->setCurrentIndex(item);
    } else {
        ui->btnSlettBrand->setVisible(true);
    }
}

void TForListeInfo::tvFeedsDblClick()
{
    if (!m_list)
        return;
    const QModelIndex item = m_tvFeeds->currentIndex();
    TFor *feed = m_feedTree->feedAt(item);
    if (!feed)
        return;
    if (!m_list->FinnForNodeFraNavn(m_feedTree->textAt(item)) || !m_list->Liste().contains(feed)) {
        services().messages().information(feedtexts::VoederS + QLatin1Char(' ') + LowerFirst(feedtexts::NietGevonden));
        return;
    }
    openFeedInEditor(feed);
}

void TForListeInfo::btnNullstillClick()
{
    if (!m_list)
        return;
    m_list->SlettValg();
    NoSelectedChildren();
    ApplyFeedListCommand(ui->btnVisValgte, FeedListNeed::TickedFeeds, 0);
    ui->btnSlettBrand->setVisible(false);
    UpdatePageVisibility();
}

void TForListeInfo::btnSlettValgteClick()
{
    if (!m_list)
        return;
    if (m_list->AntallValgteFor() == 0) {
        services().messages().information(horsetexts::GeenSelectie);
        return;
    }
    const auto answer = services().messages().question(
        feedtexts::BevestigVerwijdering + QLatin1Char(' ') + SelectedFeedNamesText(*m_list), true);
    // Only a confirmed delete changes the list, so only then is it written.
    if (answer == UserMessages::Answer::Yes) {
        RemoveSelectedFeeds(*m_list);
        if (const Outcome saved = LagreForliste(*m_list); !saved)
            services().messages().error(saved.error());
    }
    ShowListInfo();
    SetProgramFunctions();
    Generate_tvFeeds();
    UpdatePageVisibility();
}

void TForListeInfo::btnSlettBrandClick()
{
    const QModelIndex item = m_tvFeeds->currentIndex();
    if (!m_list || !item.isValid())
        return;
    const QString shown = m_feedTree->textAt(item);
    const QString brand = TBrands::TranslateToNationalBrandName(GenericBrand) == shown ? GenericBrand : shown;
    m_list->SlettValg();
    m_list->SelectBrandedFeeds(brand);
    const QString question = shown + QStringLiteral(": ") + QString::number(m_list->AntallValgteFor()) +
                             QLatin1Char(' ') + LowerFirst(feedtexts::VoederS) + QStringLiteral(".   ") +
                             foundationtexts::Verwijder + QLatin1Char('?');
    if (services().messages().question(question, true) == UserMessages::Answer::Yes) {
        RemoveSelectedFeeds(*m_list);
        Generate_tvFeeds();
        ShowListInfo();
    } else {
        Generate_tvFeeds();
    }
    ui->btnSlettBrand->setVisible(false);
}

}  // namespace havrion
