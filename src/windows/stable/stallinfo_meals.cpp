// The stable window's feeding page (its meal times and diary are the shared
// MealTimesPanel and DiaryToolbar).

#include "windows/stable/stallinfo.h"

#include <QPushButton>

#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "horses/stall.h"
#include "horses/stallinforules.h"
#include "ui_stallinfo.h"
#include "windows/common/reportview.h"

namespace havrion {

// ---- Feeding page -------------------------------------------------------------------------------------

void TStallinfo::connectFeeding()
{
    connect(ui->btnStableFeedReq, &QPushButton::clicked, this, [this] { showFeedingReport(1); });
    connect(ui->btnStableMealChart, &QPushButton::clicked, this, [this] { showFeedingReport(2); });
    connect(ui->btnHorseRations_Summary, &QPushButton::clicked, this, [this] { showFeedingReport(3); });
    connectOutputs(
        "tsForing", ui->wbStableFeedUse, [this] { return ReportInwbStableFeedUse; }, false);
}

void TStallinfo::feedingPageEntered() { showFeedingReport(1); }

void TStallinfo::showFeedingReport(int which)
{
    ReportInwbStableFeedUse = which;
    showStableReport(which, ui->wbStableFeedUse);
    QPushButton *const buttons[] = {ui->btnStableFeedReq, ui->btnStableMealChart, ui->btnHorseRations_Summary};
    for (int report = 1; report <= 3; ++report) {
        const FeedingReportButton state = FeedingReportButtonFor(report, which);
        QPushButton *button = buttons[report - 1];
        button->setEnabled(state.enabled);
        button->setToolTip(state.reason);
    }
    updateFeedingCaption();
}

}  // namespace havrion
