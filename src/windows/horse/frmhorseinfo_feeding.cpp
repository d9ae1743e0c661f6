// The steps of the horse window's feeding, training, information and treatment pages
// that the page dispatch calls. The feed choice, allocation and optimiser pages are widgets
// of their own, put into their pages here; steps of pages not built yet leave them as
// they are.

#include "windows/horse/frmhorseinfo.h"

#include <vector>

#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "foundation/shopmode.h"
#include "horses/forvalg.h"
#include "horses/hestfeedingsource.h"
#include "horses/stall.h"
#include "horses/trainingrules.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "ui_frmhorseinfo.h"
#include "windows/horse/frmroughages.h"
#include "windows/horse/horseallocationpage.h"
#include "windows/horse/horsefeedchoicepage.h"
#include "windows/horse/horseoptimiserpage.h"
#include "windows/horse/horsepasturepanel.h"
#include "windows/horse/horserationpage.h"
#include "windows/horse/horsetrainingfeeds.h"
#include "windows/horse/horsetrainingpage.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace havrion {

void TfrmHorseInfo::plugFeedingPages()
{
    auto *stall = qobject_cast<TStall *>(HO->parent());
    m_feeding = std::make_unique<THestFeedingSource>(*HO, stall, [this] {
        std::vector<TForListe *> lists;
        if (ModelRegister *reg = RegisterOf(HO))
            for (TForListe *list : reg->GlobaleForlister())
                lists.push_back(list);
        return lists;
    }, [this] {
        // The open-source feed list is in use while the tree holds it.
        ModelRegister *reg = RegisterOf(HO);
        const TForListe *openSource = reg ? OpenSourceFeedList(*reg) : nullptr;
        return openSource ? openSource->ForlisteNavn() : QString();
    });
    m_feedChoice = new HorseFeedChoicePage(*m_feeding, *m_feeding, services());
    ui->lay_tsSelectFeeds->addWidget(m_feedChoice);
    m_allocation = new HorseAllocationPage(*m_feeding, services());
    ui->lay_tsAllocateFeed->addWidget(m_allocation);
    m_optimiser = new HorseOptimiserPage(*HO, services());
    ui->lay_tsOptimize->addWidget(m_optimiser);
    m_trainingFeeds = new HorseTrainingFeeds(TrainingOf(*HO), services());
    m_training->setFeedTable(m_trainingFeeds);
    m_ration = new THorseRationPage(*HO, services());
    m_ration->hidePriceLine();  // the frame's price line above says it in full
    m_ration->setEntryStep([this] { enterRationPage(); });
    ui->lay_tsForplan->addWidget(m_ration, 1);

    connect(m_feedChoice, &HorseFeedChoicePage::choiceClosed, this, [this] {
        VistForListe = nullptr;
        FremmedForliste = false;
        SetTabVisibility();
    });
    connect(m_feedChoice, &HorseFeedChoicePage::choiceAccepted, this, [this] {
        showPage(ui->tsAllocateFeed);
        pcForingChange(ui->pcForing);
    });
    connect(m_feedChoice, &HorseFeedChoicePage::roughageRequested, this, [this] {
        frmRoughagesDone = false;
        OpenRoughageDialog();
    });
    connect(m_allocation, &HorseAllocationPage::selectMoreFeeds, this, [this] {
        showPage(ui->tsSelectFeeds);
        pcForingChange(ui->pcForing);
    });
    connect(m_allocation, &HorseAllocationPage::rationChanged, this, [this] { SetTabVisibility(); });
    // The window comes forward as it is: a maximised window stays maximised (the raise of a
    // reopened window shows it normal first).
    connect(m_allocation, &HorseAllocationPage::rationProfileShown, this, [this] {
        if (QMdiSubWindow *sub = mdiFrame()) {
            if (sub->isMinimized())
                sub->showNormal();
            if (QMdiArea *area = sub->mdiArea(); area && area->activeSubWindow() != sub)
                area->setActiveSubWindow(sub);
            sub->raise();
        }
    });
    // An amount typed on the training page runs the allocation page's steps, then the
    // training page's own refresh.
    connect(m_trainingFeeds, &HorseTrainingFeeds::amountStored, this, [this](int row) {
        m_allocation->amountEdited(row);
        ShowTrainingEnergy();
    });
    connect(m_trainingFeeds, &HorseTrainingFeeds::amountStepped, this, [this] {
        SetTabVisibility();
        ShowTrainingEnergy();
    });
}

void TfrmHorseInfo::OpenRoughageDialog()
{
    auto *stall = qobject_cast<TStall *>(HO->parent());
    TForListe *list = VistForListe ? VistForListe : stall ? stall->ForListe() : nullptr;
    const TForListe *guaranty = nullptr;
    if (ModelRegister *reg = RegisterOf(HO))
        for (TForListe *l : reg->GlobaleForlister())
            if (l->ErGarantiForliste() || l->ForlisteNavn() == feedtexts::Garantievoederlijst)
                guaranty = l;
    auto *dialog = new TfrmRoughages(this, list, HO, services(), guaranty, frmRoughagesDone);
    connect(dialog, &TfrmRoughages::roughagesDone, this, [this] { frmRoughagesDone = true; });
    connect(dialog, &TfrmRoughages::moveToFeedChoice, this, [this] {
        ui->pcForm->setCurrentWidget(ui->tsFeedsAndfeeding);
        showPage(ui->tsSelectFeeds);
        pcForingChange(ui->pcForing);
    });
    connect(dialog, &TfrmRoughages::moveToAllocation, this, [this] {
        ui->pcForm->setCurrentWidget(ui->tsFeedsAndfeeding);
        m_feedChoice->leave();
        showPage(ui->tsAllocateFeed);
        pcForingChange(ui->pcForing);
    });
    connect(dialog, &TfrmRoughages::openPasture, this,
            [this] { m_feedChoice->pasturePanel()->open(m_feedChoice->choiceOpen()); });
    dialog->show();
}

bool TfrmHorseInfo::PrepareFeedChoice()
{
    if (ShopMode() && !frmRoughagesDone) {
        // The roughage dialog ticks what the shown list has selected: the customer starts
        // from no choice, whatever the shop's list kept of the customer before.
        auto *stall = qobject_cast<TStall *>(HO->parent());
        if (TForListe *shown = VistForListe ? VistForListe : stall ? stall->ForListe() : nullptr)
            shown->SlettValg();
        OpenRoughageDialog();
        return false;
    }
    m_feedChoice->prepare();
    VistForListe = m_feeding->choice().shownList();
    FremmedForliste = m_feeding->choice().foreignList();
    SetTabVisibility();
    return true;
}

void TfrmHorseInfo::FeedChoiceOk() { m_feedChoice->leave(); }

void TfrmHorseInfo::FillAllocationPage() { m_allocation->fill(); }

void TfrmHorseInfo::ShowTrainingEnergy()
{
    if (m_training)
        m_training->ShowTrainingEnergy();
    if (m_trainingFeeds)
        m_trainingFeeds->drawTrainingEnergyBar();
}

}  // namespace havrion
