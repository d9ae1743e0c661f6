// The feeding pages of the XML model's horse window: the feed choice from the stable's
// feed list with its pasture box and the kilos per day of the horse's feeds (the horse
// window's own pages over this horse's feeding source), and the ration with its prices and
// the ration sheet.

#include <QPushButton>

#include "feeds_xml/feedlist.h"
#include "foundation/enproobj.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "horses_xml/horse.h"
#include "horses_xml/horsefeedingsource.h"
#include "horses_xml/horsescreenrules.h"
#include "register/modelregister.h"
#include "windows/common/windowtexts.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/horse/horseinfoform.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse_xml/frmhorse.h"

namespace havrion {

void TfrmHorse::buildFeedingPages()
{
    m_feeding = std::make_unique<THorseFeedingSource>(*HO, [this] {
        std::vector<TFeedList *> lists;
        if (ModelRegister *reg = HO ? RegisterOf(HO) : nullptr)
            for (XmlFeedListNode *node : reg->XmlFeedLists())
                lists.push_back(&node->list());
        return lists;
    });
    m_feedChoice = new HorseFeedChoicePage(*m_feeding, *m_feeding, services());
    ui->lay_tsSelectFeeds->addWidget(m_feedChoice);
    m_allocation = new HorseAllocationPage(*m_feeding, services());
    ui->lay_tsAllocateFeed->addWidget(m_allocation);
    // The roughage dialog works on the first model's horse and feed list only; how it would
    // serve this model's horse and list is not worked out, so its button is disabled rather
    // than open a dialog that cannot take this horse's choice (or only say so).
    if (auto *roughage = m_feedChoice->findChild<QPushButton *>(QStringLiteral("btnSelectRoughage")))
        horseScreenControlNotBuilt(roughage);
    connect(m_feedChoice, &HorseFeedChoicePage::choiceClosed, this, [this] { SetTabVisibility(); });
    connect(m_feedChoice, &HorseFeedChoicePage::choiceAccepted, this, [this] {
        SetTabVisibility();
        if (ui->pcForing->isTabVisible(ui->pcForing->indexOf(ui->tsAllocateFeed)))
            ui->pcForing->setCurrentWidget(ui->tsAllocateFeed);
    });
    connect(m_allocation, &HorseAllocationPage::selectMoreFeeds, this,
            [this] { ui->pcForing->setCurrentWidget(ui->tsSelectFeeds); });
    connect(m_allocation, &HorseAllocationPage::rationChanged, this, [this] { SetTabVisibility(); });

    // Ration: the table with the price per kilo typed in place, and the ration reports.
    m_ration = new THorseRationPage(*m_feeding, services());
    m_ration->hidePriceLine();  // the frame's price line above says it in full
    m_ration->setEntryStep([this] { enterRationPage(); });
    // No e-mail button of this window sends anything.
    m_ration->setMailUnavailable(windowtexts::NietBeschikbaar);
    // This model's ration reports carry no consultant's advice.
    m_ration->setAdviceUnavailable(windowtexts::NietBeschikbaar);
    ui->lay_tsForplan->addWidget(m_ration, 1);
}

// ---- Feed choice and allocation ----------------------------------------------------------

void TfrmHorse::releaseFeedingPages()
{
    delete m_feedChoice;
    delete m_allocation;
    delete m_ration;
    m_feeding.reset();
}

void TfrmHorse::prepareFeedChoice()
{
    m_feedChoice->prepare();
    SetTabVisibility();
}

void TfrmHorse::FillAllocationPage()
{
    // An open feed choice closes as after Cancel, keeping the selections.
    if (m_feedChoice->choiceOpen())
        m_feedChoice->leave();
    m_allocation->fill();
}

// ---- Ration -----------------------------------------------------------------------------

void TfrmHorse::enterRationPage()
{
    if (m_feedChoice->choiceOpen())
        m_feedChoice->leave();
    // The page computes (the controls copied into the horse first) and fills its table.
    m_ration->enterPage();
    // The price line starts in the window-text colour; a price of 0 leaves its text as it was.
    const RationPriceLine price = HorseScreenPriceLine(*HO, ShownCountry());
    ui->navnlabel->setStyleSheet(price.costly ? QStringLiteral("color: red;") : QString());
    if (price.costly)
        ui->navnlabel->setText(price.text);
    ui->TilstandsLabel->setText(LabelText(HorseScreenStatusLine(*HO)));
    if (const TEnergyProteinObj *ep = GlobalEPObject())
        ui->lblRationCalculation->setText(ep->EPObjectDescriptionString());
}

}  // namespace havrion
