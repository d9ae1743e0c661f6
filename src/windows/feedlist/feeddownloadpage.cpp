/*
 * Runs the download page on top of a form owned by the window. Showing the page while online reads
 * the catalogue into m_catalogue and builds a tree whose nodes store index positions into it
 * rather than pointers. A double-click turns those indices back into a producer and perhaps an
 * analysis, which fill the panels. A typed code and a chosen analysis both end in download(),
 * which passes the resulting file name to the window's callback. Tree and catalogue have to stay
 * in step, since the indices mean nothing without the list they were made from.
 */
#include "windows/feedlist/feeddownloadpage.h"

#include <QDir>
#include <QTreeWidget>

#include "feeds/feedtexts.h"
#include "feeds/newfeedrules.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/usermessages.h"
#include "foundation/webservice.h"
#include "platform/httpclient.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace {
constexpr int kCatalogueRole = Qt::UserRole + 1;  // "country,producer,analysis" indices

// Both pointers lead into the catalogue's own lists, so they hold only as long as that catalogue
// is neither replaced nor changed. An analysis is never set without its producer.
struct CatalogueRef {
    const FeedCompanyInfo *producer = nullptr;
    const FeedAnalysisInfo *analysis = nullptr;
};

// Turns a tree node back into catalogue entries. For example, {0, 2, -1} gives the third producer
// of the first country and no analysis, while {0, 2, 4} adds that producer's fifth analysis.
CatalogueRef refOf(const QList<FeedCatalogueCountry> *catalogue, const QTreeWidgetItem *item)
{
    CatalogueRef ref;
    if (!catalogue || !item)
        return ref;
    const QList<QVariant> at = item->data(0, kCatalogueRole).toList();
    // Country nodes store no indices, so their list is empty and they resolve to no producer, as
    // does a missing current item.
    if (at.size() != 3)
        return ref;
    const int c = at[0].toInt(), p = at[1].toInt(), a = at[2].toInt();
    if (c < 0 || c >= catalogue->size() || p < 0 || p >= catalogue->at(c).producers.size())
        return ref;
    ref.producer = &catalogue->at(c).producers[p];
    if (a >= 0 && a < ref.producer->analyses.size())
        ref.analysis = &ref.producer->analyses[a];
    return ref;
}
}  // namespace

FeedDownloadPage::FeedDownloadPage(const WindowServices &services, Ui::TForListeInfo &form,
                                   std::function<void(const QString &)> accept, QObject *parent)
    : QObject(parent), m_services(services), ui(form), m_accept(std::move(accept))
{
    connect(ui.tvFarmAnalysis, &QTreeWidget::itemDoubleClicked, this, [this] { showChoice(); });
    connect(ui.btnGetFeedByID, &QPushButton::clicked, this, [this] { btnGetFeedByIDClick(); });
    connect(ui.lblDownloadFeedAnalysis, &TClickLabel::doubleClicked, this,
            [this] { lblDownloadFeedAnalysisDblClick(); });
    connect(ui.lblFeedProducerEmail, &TClickLabel::doubleClicked, this, [this] {
        // Takes what follows the last blank, which drops the "Email: " that showChoice() puts in
        // front. The label's format and this line have to change together; the web label below
        // works the same way.
        const QString address = ui.lblFeedProducerEmail->text().section(QLatin1Char(' '), -1);
        Tell(m_services.messages(),
             SendMapi_RapWareMail(feedtexts::VoederAnalyse,
                                  QStringLiteral("(") + foundationtexts::ProductName + QStringLiteral(": )"), {},
                                  {address})
                 .notices);
    });
    connect(ui.lblFeedProducerURL, &TClickLabel::doubleClicked, this, [this] {
        VisHelpScreenURL(m_services, windowtexts::SamenwerkendeProducenten,
                         ui.lblFeedProducerURL->text().section(QLatin1Char(' '), -1));
    });
}

// Defined here because the header only forward-declares FeedCatalogueCountry, and destroying the
// unique_ptr's list needs the complete type.
FeedDownloadPage::~FeedDownloadPage() = default;

void FeedDownloadPage::pageShown()
{
    if (!shellState().online)
        return;
    loadCatalogue(false);
    // The panels are hidden on every online visit, even when the tree was already filled and keeps
    // its earlier selection.
    ui.pcFarmAnalysis->setVisible(false);
}

void FeedDownloadPage::loadCatalogue(bool allCountries)
{
    // A filled tree counts as loaded, whatever allCountries says, so the catalogue is not replaced
    // under existing nodes. After a failed read the tree is still empty and the next visit tries
    // again.
    if (ui.tvFarmAnalysis->topLevelItemCount() > 0)
        return;
    const QString file =
        QDir(m_services.preferences().TempDirectory()).filePath(QStringLiteral("FeedCompanyAnalyses.xml"));
    Result<QList<FeedCatalogueCountry>> read =
        ReadFeedCatalogue(file, m_services.preferences().GSpraakNr(), allCountries);
    if (!read) {
        m_services.messages().information(read.error());
        return;
    }
    m_catalogue = std::make_unique<QList<FeedCatalogueCountry>>(read.take());
    for (int c = 0; c < m_catalogue->size(); ++c) {
        const FeedCatalogueCountry &country = m_catalogue->at(c);
        auto *top = new QTreeWidgetItem(ui.tvFarmAnalysis, {CatalogueCountryText(country.id)});
        top->setIcon(0, TImageList::icon(52));
        for (int p = 0; p < country.producers.size(); ++p) {
            const FeedCompanyInfo &producer = country.producers[p];
            auto *node = new QTreeWidgetItem(top, {CatalogueProducerText(producer)});
            node->setIcon(0, TImageList::icon(10));
            // The -1 marks a producer node: it fails the range check in refOf(), which leaves the
            // analysis null.
            node->setData(0, kCatalogueRole, QList<QVariant>{c, p, -1});
            for (int a = 0; a < producer.analyses.size(); ++a) {
                auto *leaf = new QTreeWidgetItem(node, {CatalogueAnalysisText(producer.analyses[a])});
                leaf->setIcon(0, TImageList::icon(66));
                leaf->setData(0, kCatalogueRole, QList<QVariant>{c, p, a});
            }
        }
    }
    if (QTreeWidgetItem *first = ui.tvFarmAnalysis->topLevelItem(0))
        first->setExpanded(true);
}

void FeedDownloadPage::showChoice()
{
    // Works from the tree's current item, not from the item the double-click signal delivers.
    const CatalogueRef ref = refOf(m_catalogue.get(), ui.tvFarmAnalysis->currentItem());
    if (!ref.producer) {
        ui.pcFarmAnalysis->setVisible(false);
        return;
    }
    ui.pcFarmAnalysis->setVisible(true);
    ui.lblFeedProducer->setText(ProducerPanelText(*ref.producer));
    ui.lblFeedProducerEmail->setText(QStringLiteral("Email: ") + ref.producer->email);
    ui.lblFeedProducerURL->setText(QStringLiteral("Web: ") + ref.producer->url);
    const int analysisTab = ui.pcFarmAnalysis->indexOf(ui.tsFeedAnalysis);
    if (ref.analysis) {
        ui.lblFarmFeedInfo->setText(AnalysisPanelText(*ref.analysis));
        ui.lblDownloadFeedAnalysis->setText(AnalysisDownloadLabel(*ref.analysis));
        ui.pcFarmAnalysis->setTabVisible(analysisTab, true);
        ui.pcFarmAnalysis->setCurrentIndex(analysisTab);
    } else {
        // A producer without a chosen analysis has nothing for this tab, which stays hidden until
        // an analysis is picked.
        ui.pcFarmAnalysis->setTabVisible(analysisTab, false);
        ui.pcFarmAnalysis->setCurrentWidget(ui.tsProducer);
    }
}

void FeedDownloadPage::btnGetFeedByIDClick()
{
    const QString code = ui.edGiveFeedAnalysisID->text();
    if (code.isEmpty()) {
        m_services.messages().information(windowtexts::VoercodeInvoeren);
        ui.edGiveFeedAnalysisID->setFocus();
        return;
    }
    // A typed code is not looked up in the catalogue, so no producer goes with it.
    download(code, nullptr);
}

void FeedDownloadPage::lblDownloadFeedAnalysisDblClick()
{
    const CatalogueRef ref = refOf(m_catalogue.get(), ui.tvFarmAnalysis->currentItem());
    // On a producer or country node there is no analysis, and the double-click does nothing.
    if (ref.analysis)
        download(ref.analysis->id, ref.producer);
}

void FeedDownloadPage::download(const QString &code, const FeedCompanyInfo *producer)
{
    HttpClient http;
    ApplyWebServiceSettings(http);
    const Result<QString> file =
        DownloadAnalysisFile(http, shellState().userNumber, code, m_services.preferences().FeedsDirectory(), producer);
    if (!file) {
        m_services.messages().information(file.error());
        return;
    }
    // Calling an empty std::function would throw, so without a callback the file is downloaded and
    // nothing more happens.
    if (m_accept)
        m_accept(*file);
}

}  // namespace havrion
