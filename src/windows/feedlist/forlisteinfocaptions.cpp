#include "windows/feedlist/forlisteinfocaptions.h"

#include <QLabel>
#include <QTableWidget>

#include "feeds/feedcomparison.h"
#include "feeds/feedtexts.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"

namespace havrion {

namespace {
constexpr int kMixListIcon = 43;
}  // namespace

void CaptionFeedListForm(Ui::TForListeInfo &ui)
{
    ui.miFeedCalculator->setIcon(TImageList::icon(kMixListIcon));
    ui.btnFeedMix->setIcon(TImageList::icon(kMixListIcon));
    const struct {
        QLabel *image;
        int number;
    } legend[] = {
        {ui.imgGaranti, 24}, {ui.imgOwnFeed, 32}, {ui.imgGeneric, 28}, {ui.imgOpenSource, 67}, {ui.imgEmptyFeed, 46}};
    for (const auto &entry : legend)
        entry.image->setPixmap(TImageList::pixmap(entry.number, 16));

    // The price captions carry the currency of the user's country.
    const QString perKilo = CurrencySymbol(preferences().GSpraakNr()) + QStringLiteral("/kg");
    ui.ForPrisLbl->setText(feedxmltexts::Voederkosten + QLatin1Char(' ') + perKilo);
    ui.otFeedprices->setHorizontalHeaderLabels({feedtexts::Voedernaam, perKilo});
    // The comparison starts per kilo of feed; the button offers the other basis.
    ui.btnToggleDM_PerKg->setText(ComparisonToggleCaption(false));
}

}  // namespace havrion
