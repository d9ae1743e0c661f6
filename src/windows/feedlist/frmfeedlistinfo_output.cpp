// The XML model's feed-list window: printing and mailing the analysis of the feed in the
// editor (shared with the first-generation window, feedanalysisoutput.h), and the
// feed-mixing window over the list's feeds.

#include <QPushButton>
#include <QToolButton>

#include "feeds/forliste.h"
#include "feeds/keyedlistoutput.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "foundation/windowopening.h"
#include "ui_forlisteinfo.h"
#include "windows/feedlist/feedanalysisoutput.h"
#include "windows/feedlist/feedlistnewfeedpage.h"
#include "windows/feedlist/frmfeedlistinfo.h"

namespace havrion {

void TfrmFeedListInfo::connectOutput()
{
    connect(ui->btnPrintFeed, &QPushButton::clicked, this, [this] { btnPrintFeedClick(); });
    connect(ui->btnEmail_Feedanalysis, &QToolButton::clicked, this, [this] { btnEmailFeedanalysisClick(); });
    // The mixing window is a way of making a new feed: its button leaves the new-feed page's
    // other ways disabled.
    connect(ui->miFeedCalculator, &QAction::triggered, this, [this] { openFeedMixing(ui->miFeedCalculator); });
    connect(ui->btnFeedMix, &QPushButton::clicked, this, [this] { openFeedMixing(ui->btnFeedMix); });
}

// The analysis as the editor shows it (a name or dry matter typed and not yet stored
// included), from the copy under edit: the list and the collection stay as they are.
void TfrmFeedListInfo::btnPrintFeedClick()
{
    ControlsToFeed();
    if (m_edFeed)
        ShowFeedAnalysis(services(), m_edFeed->ReportComplete_NutrientValuesAsHTML(), m_edFeed->FeedName());
}

void TfrmFeedListInfo::btnEmailFeedanalysisClick()
{
    ControlsToFeed();
    if (m_edFeed)
        MailFeedAnalysis(services().messages(), services().preferences(),
                         m_edFeed->ReportComplete_NutrientValuesAsHTML(), m_edFeed->FeedName());
}

// The mixing window mixes from a first-generation copy of the list's feeds, which lives as
// long as that window; what the mix is stored into is the mixing window's choice.
void TfrmFeedListInfo::openFeedMixing(const QObject *command)
{
    if (m_newFeedPage)
        m_newFeedPage->setEntryMode(command);
    if (m_mixSource) {
        OpenWindow(*m_mixSource, WindowKind::FeedMix);  // raised
        return;
    }
    const TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection)
        return;
    std::unique_ptr<TForListe> source = KeyedListForMixing(*list, *collection);
    if (QObject *window = OpenWindow(*source, WindowKind::FeedMix)) {
        m_mixSource = source.get();
        source.release()->setParent(window);
    }
}

}  // namespace havrion
