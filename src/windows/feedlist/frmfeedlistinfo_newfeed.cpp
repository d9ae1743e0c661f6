// The new-feed page of the XML model's feed-list window: a new own feed without an
// analysis or from a template feed of one of the model's lists (the page itself is shared
// with the first model's window, feedlistnewfeedpage.h). The new feed opens in the feed
// editor; its OK adds it to the global feed collection under the first free own number and
// to the list. The rules live in feeds/keyednewfeedrules.h. Editing by brands rebuilds the
// list from the brands of another list of the model in the feed-list generator dialog
// (shared with the first model's window; rules in feeds/keyedlistgenerator.h).

#include <QAbstractButton>
#include <utility>

#include "feeds/keyedlistgenerator.h"
#include "feeds/keyednewfeedrules.h"
#include "feeds/templatechoice.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/usermessages.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "ui_forlisteinfo.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/feedlistnewfeedpage.h"
#include "windows/feedlist/frmfeedlistinfo.h"
#include "windows/feedmix/frmgenerateforliste.h"

namespace havrion {

// The keyed lists of the model as the new-feed page sees them, and the new feed in the making.
class XmlNewFeedModel : public NewFeedPageModel {
public:
    explicit XmlNewFeedModel(TfrmFeedListInfo &window) : m_window(window) {}

    QStringList templateListNames() const override
    {
        QStringList names;
        for (QObject *node : m_window.allListNodes())
            names << TfrmFeedListInfo::listOf(node)->FeedListName();
        return names;
    }
    QString ownListName() const override
    {
        const TFeedList *list = m_window.OFL();
        return list ? list->FeedListName() : QString();
    }
    int templateListFeedCount(const QString &listName) const override
    {
        const TFeedList *list = listNamed(listName);
        const TFeedCollection *collection = GlobalFeedCollection();
        if (!list || !collection)
            return -1;
        return int(KeyedTemplateFeedNumbers(*list, *collection, false, 0).size());
    }
    QStringList templateFeedNames(const QString &listName, bool sameClass, int categoryLine) const override
    {
        const TFeedList *list = listNamed(listName);
        const TFeedCollection *collection = GlobalFeedCollection();
        if (!list || !collection)
            return {};
        return KeyedTemplateFeedNames(*list, *collection, sameClass, categoryLine);
    }
    QString takeTemplate(const QString &listName, bool sameClass, int categoryLine, int row,
                         int *newCategoryLine) override
    {
        const TFeedList *list = listNamed(listName);
        const TFeedCollection *collection = GlobalFeedCollection();
        if (!list || !collection)
            return {};
        const QList<int> numbers = KeyedTemplateFeedNumbers(*list, *collection, sameClass, categoryLine);
        if (row < 0 || row >= numbers.size())
            return {};
        const FeedPtr templateFeed = collection->GetFeed(numbers.at(row));
        m_feed = KeyedFeedFromTemplate(*templateFeed);
        *newCategoryLine = KeyedTemplateCategoryLine(*templateFeed, categoryLine);
        return templateFeed->FeedName();
    }
    void startWithoutTemplate(bool keepStarted) override
    {
        if (!keepStarted || !m_feed)
            m_feed = NewKeyedFeedWithMissingAnalyses();
    }
    void openInEditor(const QString &name, int categoryLine) override
    {
        if (!m_feed)
            m_feed = NewKeyedFeedWithMissingAnalyses();
        ReadyKeyedNewFeed(*m_feed, name, categoryLine);
        m_window.openNewFeedInEditor(std::move(m_feed));
    }
    void discard() override { m_feed.reset(); }

private:
    // The first list of that name (the window's own list first).
    const TFeedList *listNamed(const QString &name) const
    {
        if (const TFeedList *own = m_window.OFL(); own && own->FeedListName() == name)
            return own;
        for (QObject *node : m_window.allListNodes())
            if (const TFeedList *list = TfrmFeedListInfo::listOf(node); list && list->FeedListName() == name)
                return list;
        return nullptr;
    }

    TfrmFeedListInfo &m_window;
    std::unique_ptr<TFeed> m_feed;
};

// The window's list as the generator's target, the model's other lists as its sources.
class XmlGeneratorLists : public GeneratorLists {
public:
    XmlGeneratorLists(TFeedList &target, QList<TFeedList *> sources, const TFeedCollection &collection)
        : m_target(target), m_sources(std::move(sources)), m_collection(collection)
    {}
    QStringList sourceNames() const
    {
        QStringList names;
        for (const TFeedList *list : m_sources)
            names << list->FeedListName();
        return names;
    }
    QString targetText() const override { return m_target.FeedListName(); }
    int targetCount() const override { return m_target.Count(); }
    bool chooseSource(const QString &name) override
    {
        m_source = nullptr;
        for (TFeedList *list : m_sources)
            if (list->FeedListName() == name) {
                m_source = list;
                break;
            }
        return m_source != nullptr;
    }
    QString sourceText() const override { return m_source ? m_source->FeedListName() : QString(); }
    QStringList sourceBrands() const override
    {
        return m_source ? KeyedGeneratorBrands(*m_source, m_collection) : QStringList();
    }
    QString brandCountText(const QStringList &tickedBrands) const override
    {
        return m_source ? KeyedGeneratorBrandCountText(*m_source, m_collection, tickedBrands) : QString();
    }
    void generate(const ForlisteGeneratorChoice &choice) override
    {
        if (m_source)
            GenerateKeyedFeedList(m_target, *m_source, m_collection, choice);
    }

private:
    TFeedList &m_target;
    QList<TFeedList *> m_sources;
    const TFeedCollection &m_collection;
    TFeedList *m_source = nullptr;
};

void TfrmFeedListInfo::connectNewFeed()
{
    // The entry modes this window has built: those left enabled after the unbuilt ones were
    // disabled.
    QList<QAbstractButton *> modes;
    for (QAbstractButton *button :
         {static_cast<QAbstractButton *>(ui->btnCreateFeedWithMissingAnalysis),
          static_cast<QAbstractButton *>(ui->btnOwnAnalysedFeedXML), static_cast<QAbstractButton *>(ui->btnFeedMix)})
        if (button->isEnabled())
            modes << button;
    m_newFeedPage = new FeedListNewFeedPage(services(), *ui, std::make_unique<XmlNewFeedModel>(*this), modes, this);
    connect(ui->miNyttFor, &QAction::triggered, this, [this] { enterNewFeedPage(); });
    connect(ui->miEditBrands, &QAction::triggered, this, [this] { miEditBrandsClick(); });
}

void TfrmFeedListInfo::miEditBrandsClick()
{
    TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection)
        return;
    QList<TFeedList *> sources;
    for (QObject *node : donorNodes())
        sources << listOf(node);
    XmlGeneratorLists lists(*list, sources, *collection);
    if (sources.isEmpty()) {
        services().messages().information(FeedListNotFoundMessage());
        return;
    }
    TfrmGenerateForliste dialog(m_services.models, this);
    dialog.prepare(windowtexts::SelecteerVoerleveranciers + QStringLiteral(": ") + list->FeedListName(), lists,
                   lists.sourceNames());
    if (dialog.exec() != QDialog::Accepted)
        return;
    ShowListInfo();
    Generate_tvFeeds();
    UpdatePageVisibility();
}

void TfrmFeedListInfo::enterNewFeedPage()
{
    showPage(ui->tsNewFeed);
    m_newFeedPage->enter();
}

QList<QObject *> TfrmFeedListInfo::allListNodes() const
{
    QList<QObject *> nodes;
    if (m_node)
        nodes << m_node.data();
    nodes << donorNodes();
    return nodes;
}

void TfrmFeedListInfo::openNewFeedInEditor(std::unique_ptr<TFeed> feed)
{
    if (!OFL() || !feed)
        return;
    m_hasSelFeed = false;
    m_selFeed = 0;
    m_bestiller = ui->tsNewFeed;
    m_edFeed = std::move(feed);
    UpdatePageVisibility();
    showPage(ui->tsFeedEdit);
    FeedToControls();
}

void TfrmFeedListInfo::storeNewFeed()
{
    TFeedList *list = OFL();
    TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection || !m_edFeed)
        return;
    ui->btnOKFeedEditor->setFocus();
    ControlsToFeed();
    if (AddNewKeyedFeed(*list, *collection, *m_edFeed, ui->PrisFelt->value()) == 0) {
        services().messages().error(m_edFeed->FeedName());
        return;
    }
    // The list names the feed by its number: the collection's file must hold it too, or the
    // list's entry finds no feed at the next start.
    if (const Outcome saved = SaveFeedCollection(*collection); !saved)
        services().messages().error(saved.error());
    saveList();
    leaveEditor();
}

}  // namespace havrion
