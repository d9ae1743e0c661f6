// The XML model's feed-list window: the producer download page (shared with the
// first-generation window, feeddownloadpage.h). An analysis downloaded from the feed
// server and accepted by the user becomes an own feed of the global collection and an
// entry of this list; both are saved at once, so the feed is there at the next start.

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/keyedlistoutput.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "register/modelregister.h"
#include "ui_forlisteinfo.h"
#include "windows/feedlist/feeddownloadpage.h"
#include "windows/feedlist/frmfeedlistinfo.h"
#include "windows/feeds/frmacceptxmlfeed.h"

namespace havrion {

void TfrmFeedListInfo::connectDownload()
{
    m_download = new FeedDownloadPage(
        services(), *ui, [this](const QString &file) { acceptDownloadedAnalysis(file); }, this);
}

void TfrmFeedListInfo::acceptDownloadedAnalysis(const QString &fileName)
{
    TFeedList *list = OFL();
    TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection)
        return;
    // The template feeds a missing nutrient may come from: the guaranty list of the tree.
    const TForListe *guaranty = nullptr;
    if (m_services.models)
        for (const TForListe *candidate : m_services.models->GlobaleForlister())
            if (candidate->ErGarantiForliste()) {
                guaranty = candidate;
                break;
            }
    std::unique_ptr<TFor> analysed = AcceptAnalysedFeedFile(services(), fileName, m_services.models, guaranty, this);
    if (!analysed)
        return;
    analysed->SetOrigin(services().preferences().GSpraakNr());
    analysed->SynkTForInnlesteVerdierTilFFeedVerdier();
    TFeed &feed = analysed->Feed();
    feed.SetFeedName(analysed->Fornavn());
    feed.SetOrigin(services().preferences().GSpraakNr());
    const int number = AddDownloadedOwnFeed(*list, *collection, feed, analysed->Pris());
    if (number == 0)
        return;
    if (const Outcome saved = SaveFeedCollection(*collection); !saved)
        services().messages().error(saved.error());
    saveList();
    refresh();
    m_bestiller = ui->tsInfo;
    openFeedInEditor(number);
}

}  // namespace havrion
