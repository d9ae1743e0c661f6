// The comparison page of the XML model's feed-list window: chosen feeds of the list side by
// side on chosen nutrient lines, per kilo of feed or of dry matter. The table is the
// feed-list window's (feeds/feedcomparison.h); its rows follow feeds/feedlistinforules.h.
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include "feeds/feedcollection.h"
#include "feeds/feedcomparison.h"
#include "feeds/feedlist.h"
#include "feeds/feedlistinforules.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "ui_forlisteinfo.h"
#include "windows/common/info_child.h"
#include "windows/feedlist/frmfeedlistinfo.h"

namespace havrion {

void TfrmFeedListInfo::connectComparison()
{
    connect(ui->miSammenlignfor, &QAction::triggered, this, [this] {
        showPage(ui->tsCompareFeeds);
        fillComparisonLists();
    });
    connect(ui->btnReset, &QPushButton::clicked, this, [this] { fillComparisonLists(); });
    connect(ui->btnCompare, &QPushButton::clicked, this, [this] { btnCompareClick(); });
    connect(ui->btnToggleDM_PerKg, &QPushButton::clicked, this, [this] { btnToggleDM_PerKgClick(); });
    connect(ui->btnCloseCompare, &QPushButton::clicked, this, [this] {
        ui->grbResults->setVisible(false);
        ui->grbPickFeeds->setVisible(true);
    });
    connect(ui->btnPrintFeedComparison, &QPushButton::clicked, this, [this] {
        VisHTMLText(ui->wbCompare->toHtml(), ui->pcFeedlist->tabText(ui->pcFeedlist->indexOf(ui->tsCompareFeeds)), 0,
                    false);
    });
}

void TfrmFeedListInfo::fillComparisonLists()
{
    ui->lbPickFeeds->clear();
    ui->lbSelectedNutrients->clear();
    ui->grbResults->setVisible(false);
    ui->grbPickFeeds->setVisible(true);
    const TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection)
        return;
    ui->lbPickFeeds->addItems(KeyedComparisonFeedNames(*list, *collection));
    ui->lbSelectedNutrients->addItems(ComparisonNutrientLines(list->ProteinInfoStreng()));
}

void TfrmFeedListInfo::btnCompareClick()
{
    const QString message = ComparisonSelectionMessage(int(ui->lbPickFeeds->selectedItems().size()),
                                                       int(ui->lbSelectedNutrients->selectedItems().size()));
    if (!message.isEmpty()) {
        userMessages().information(message);
        return;
    }
    m_compareAsDM = true;
    ui->grbPickFeeds->setVisible(false);
    ui->grbResults->setVisible(true);
    btnToggleDM_PerKgClick();
}

void TfrmFeedListInfo::btnToggleDM_PerKgClick()
{
    const TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection)
        return;
    m_compareAsDM = !m_compareAsDM;
    ui->btnToggleDM_PerKg->setText(ComparisonToggleCaption(m_compareAsDM));
    QStringList feeds;
    for (const QListWidgetItem *item : ui->lbPickFeeds->selectedItems())
        feeds.append(item->text());
    QList<int> lines;
    for (int i = 0; i < ui->lbSelectedNutrients->count(); ++i)
        if (ui->lbSelectedNutrients->item(i)->isSelected())
            lines.append(i);
    const QString html = CompareKeyedFeedsAsHTML(*list, *collection, feeds, lines, m_compareAsDM);
    const QString file = QDir(preferences().TempDirectory()).filePath(QStringLiteral("compareFeeds.html"));
    QString error;
    if (!SaveTextAsUTF8(file, html, &error)) {
        userMessages().error(error);
        return;
    }
    ui->wbCompare->clear();
    ui->wbCompare->setSource(QUrl::fromLocalFile(file));
    ui->wbCompare->reload();
}

}  // namespace havrion
