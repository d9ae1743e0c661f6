#include "windows/feedlist/forlisteinfocaptions.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "feeds/feedcomparison.h"
#include "feeds/feedtexts.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace {
constexpr int kMixListIcon = 43;
}  // namespace

void CaptionFeedListForm(Ui::TForListeInfo &ui)
{
    ui.miForlisteInfo->setText(windowtexts::Informatie + QStringLiteral(", ") + feedxmltexts::Voederkosten);
    ui.miSammenlignfor->setText(windowtexts::VergelijkNutrienten);
    ui.miFeeds->setTitle(UpperFirst(feedtexts::VoederS));
    ui.miEndreViseFor->setText(windowtexts::EditVoederanalyse);
    ui.miNyttFor->setText(windowtexts::MaakNieuwVoeder);
    ui.miFeedCalculator->setText(windowtexts::Maak + QLatin1Char(' ') + LowerFirst(feedtexts::Voedermix));
    ui.miFeedCalculator->setIcon(TImageList::icon(kMixListIcon));
    ui.miKopierFor->setText(windowtexts::KopieerVoeder);
    ui.miEditBrands->setText(horsetexts::Selecteer + QLatin1Char(' ') + LowerFirst(feedtexts::Merken));
    ui.miRedigersekvens->setText(windowtexts::BewerkVolgorde);
    ui.miForpriser->setText(UpperFirst(feedxmltexts::Voederkosten));
    ui.miSaveList->setText(foundationtexts::Opslaan + QLatin1Char(' ') + feedtexts::Voederlijst);
    ui.miSaveListAs->setText(foundationtexts::Opslaan + QLatin1Char(' ') + feedtexts::Voederlijst + QLatin1Char(' ') +
                             windowtexts::Als);
    ui.miDeleteFeedList->setText(foundationtexts::Verwijder + QLatin1Char(' ') + LowerFirst(feedtexts::Voederlijst));
    ui.miNyListe->setText(windowtexts::MaakNieuweVoerlijst);

    ui.btnClose->setText(windowtexts::Sluiten);
    ui.btnNewFeed->setText(feedtexts::NieuwVoeder);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsFeedlist), feedtexts::Voederlijst);
    ui.pcFeedlist->setTabText(ui.pcFeedlist->indexOf(ui.tsInfo), windowtexts::Informatie);
    ui.btnNullstill->setText(windowtexts::Reset);
    ui.btnVisValgte->setText(windowtexts::ToonGeselecteerde);
    ui.btnSlettValgte->setText(windowtexts::VerwijderSelectie);
    ui.btnSlettBrand->setText(windowtexts::VerwijderMerk);
    ui.tvFeeds->setToolTip(feedtexts::KlikVoorSelectie + QStringLiteral(" - ") + windowtexts::DubbelklikNutrient);
    ui.grbGlobalInfo->setTitle(windowtexts::AvailableCalculationObjects);
    ui.lbEPListe->setToolTip(windowtexts::DubbelklikOmTeSelecteren);
    ui.btnShowEPEdit->setText(windowtexts::EditCalculationObject);
    ui.grbSymbolHelp->setTitle(windowtexts::HelpSymbool);
    const struct {
        QLabel *image;
        QLabel *label;
        int number;
        const QString &text;
    } legend[] = {{ui.imgGaranti, ui.lblgaranti, 24, windowtexts::LblGaranti},
                  {ui.imgOwnFeed, ui.lblOwnFeed, 32, windowtexts::LblOwnFeed},
                  {ui.imgGeneric, ui.lblGeneric, 28, windowtexts::LblGeneric},
                  {ui.imgOpenSource, ui.lblOpenSource, 67, windowtexts::LblOpenSource},
                  {ui.imgEmptyFeed, ui.lblEmptyFeed, 46, windowtexts::LblEmptyFeed}};
    for (const auto &entry : legend) {
        entry.image->setPixmap(TImageList::pixmap(entry.number, 16));
        entry.label->setText(entry.text);
    }

    ui.pcFeedlist->setTabText(ui.pcFeedlist->indexOf(ui.tsCopyFeeds), windowtexts::KopieerVoeder);
    ui.pcFeedlist->setTabText(ui.pcFeedlist->indexOf(ui.tsRekkeFolge), QStringLiteral("Maak nieuwe voedermerkenlijst"));
    ui.pcFeedlist->setTabText(ui.pcFeedlist->indexOf(ui.tsCompareFeeds),
                              QLatin1Char(' ') + windowtexts::VergelijkNutrienten + QLatin1Char(' '));
    ui.btnReset->setText(windowtexts::Reset);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsFeeds), windowtexts::WerkMet + QLatin1Char(' ') + feedtexts::VoederS);
    ui.pcFeed->setTabText(ui.pcFeed->indexOf(ui.tsFeedEdit), windowtexts::EditVoederanalyse);
    ui.lblBrandName->setText(feedtexts::Merk);
    ui.btnPrintFeed->setText(windowtexts::Print);
    ui.btnOKFeedEditor->setText(feedtexts::AccepterenVoeder);
    ui.btnCancelFeedEditor->setText(feedtexts::Annuleer);
    ui.lblFeedProperties->setText(windowtexts::AanbevolenGebruik);
    ui.ForPrisLbl->setText(feedxmltexts::Voederkosten + QLatin1Char(' ') + CurrencySymbol(preferences().GSpraakNr) +
                           QStringLiteral("/kg"));
    ui.btnEmail_Feedanalysis->setToolTip(foundationtexts::Email + QLatin1Char(' ') +
                                         LowerFirst(feedtexts::NutrientSamenstelling));
    ui.lblDCAB->setText(windowtexts::KAB);
    ui.btn_Forliste_tsFeedEdit_help->setToolTip(windowtexts::KleurcoderingHelp);
    ui.lblColorCodes->setText(windowtexts::KleurCodes);
    QString explanation = windowtexts::KleurUitleg;
    ui.lblFeedColorsExplanation->setText(explanation.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    ui.cbTransferFeedUpdateToStableHorses->setText(windowtexts::TransferToHorses);
    ui.gbReadMore->setTitle(windowtexts::LeesMeer);
    ui.rgTorrstoff->setTitle(feedtexts::NutrientSamenstelling);
    ui.grbTorrstoff->setTitle(windowtexts::GeefEigenWaarde);
    ui.lblDryMatter->setText(feedxmltexts::PercentDryMatter);
    ui.gbFeedProperties->setTitle(windowtexts::VoederHoeveelheden);
    ui.lblLockedFeed->setText(feedtexts::CommercieelVoeder);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsNewFeed), windowtexts::MaakNieuwVoeder);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsFeedMix),
                          windowtexts::WerkMet + QLatin1Char(' ') + feedtexts::Voedermix);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsDownloadAnalysis), QStringLiteral("Download extern voeder"));
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsFeedPrices), UpperFirst(feedxmltexts::Voederkosten));
    ui.cbChangeFeedPricesInHorses->setText(windowtexts::VerandertPrijzen);
    // Copy page.
    ui.grbDonorForliste->setTitle(QLatin1Char(' ') + windowtexts::SelecteerVoederlijstEnVoeders + QLatin1Char(' '));
    ui.grbTargetFeedlist->setTitle(QLatin1Char(' ') + feedtexts::VoedersInLijst + QLatin1Char(' '));
    ui.lbFeedChoices->setToolTip(windowtexts::DubbelklikOmTeSelecteren + QStringLiteral(". ") +
                                 windowtexts::GebruikCtrlOfShift);
    ui.lblForTypeCopy->setText(feedtexts::VoederType);
    ui.lblForliste->setText(feedtexts::Voederlijst);
    ui.btnCopySelected->setText(windowtexts::KopieGeselecteerd);
    ui.btnCopySelected->setToolTip(windowtexts::KopieGeselecteerd + QLatin1Char(' ') + LowerFirst(feedtexts::VoederS));
    ui.btnCopyFullList->setToolTip(windowtexts::KopieerAlleHint);
    ui.btnCopyFeedtype->setToolTip(windowtexts::KopieerAlleHint);
    ui.gbCopy->setTitle(windowtexts::KopieerOpties);
    ui.btnClearTargetFeedList->setText(horsetexts::VerwijderAlle);
    ui.btnCopyCurrent->setText(horsetexts::Kopieer);
    ui.btnJumpCurrent->setText(windowtexts::AnnulerenKopie);
    ui.btnCopyAll->setText(windowtexts::KopieerAlle);
    ui.btnCancelCopy->setText(feedtexts::Annuleer);
    ui.btnSortFeeds->setText(windowtexts::Sorteer);
    // Brand-list page.
    ui.gbMakeBrandslist->setTitle(windowtexts::MaakMerkenlijst);
    ui.lbBrands->setToolTip(windowtexts::DubbelklikOmTeSelecteren);
    ui.gbBrandlist->setTitle(feedtexts::Merk);
    ui.cbShowInHavrion->setText(windowtexts::ToonInHavrion);
    ui.btnSaveList->setText(foundationtexts::Opslaan);
    ui.btnCancel->setText(feedtexts::Annuleer);
    // Comparison page.
    ui.grbPickFeeds->setTitle(QLatin1Char(' ') + windowtexts::SelecteerVoedersEnNutrienten + QLatin1Char(' '));
    ui.lbPickFeeds->setToolTip(windowtexts::GebruikCtrlOfShift + QLatin1Char(' ') + LowerFirst(feedtexts::Voeders));
    ui.lbSelectedNutrients->setToolTip(windowtexts::GebruikCtrlOfShift + QLatin1Char(' ') +
                                       LowerFirst(horsetexts::Nutrients));
    ui.btnCompare->setText(horsetexts::Rapport);
    ui.btnCloseCompare->setText(windowtexts::Terug);
    ui.lblMerkNutrients->setText(windowtexts::SelecteerNutrients);
    ui.lblSelectFeeds->setText(horsetexts::SelecteerVoeders);
    ui.btnPrintFeedComparison->setText(windowtexts::Print);
    ui.btnToggleDM_PerKg->setText(ComparisonToggleCaption(false));
    // Prices page.
    ui.btnPrintFeedPrices->setText(windowtexts::Print);
    ui.cbChangeFeedPricesInHorses->setText(windowtexts::VerandertPrijzen);
    ui.btnSelectAll->setText(windowtexts::SelecteerAlles);
    ui.btnDeSelectAll->setText(windowtexts::Reset);
    ui.gbBroadcast->setTitle(windowtexts::Broadcast);
    ui.btnFinishedFeedPrices->setText(windowtexts::Sluiten);
    ui.lblSelectBrand->setText(windowtexts::SelecteerMerk);
    ui.lbFeedListBrands->setToolTip(windowtexts::DubbelklikOmTeSelecteren);
    ui.otFeedprices->setHorizontalHeaderLabels(
        {feedtexts::Voedernaam, CurrencySymbol(preferences().GSpraakNr) + QStringLiteral("/kg")});
    // New-feed page.
    ui.lblForNavn_Nyttfor->setText(feedtexts::Voedernaam);
    ui.lblForkategori_NyttFor->setText(feedtexts::VoederType);
    ui.gbFeedTemplate->setTitle(horsetexts::Selecteer + QLatin1Char(' ') + LowerFirst(feedtexts::Sjabloon) +
                                QStringLiteral(" (") + LowerFirst(windowtexts::Aanbevolen) + QStringLiteral(") "));
    ui.lbselectfeed->setToolTip(windowtexts::DubbelklikOmTeSelecteren);
    ui.cbSameFeedCathegory->setText(windowtexts::ToonZelfdeType);
    ui.btnFeedTemplate->setText(windowtexts::SelecteerSjabloonvoeder);
    ui.btnInfoReady->setText(windowtexts::MaakNieuwVoeder);
    ui.btnAvbryt->setText(feedtexts::Annuleer);
    ui.btnNoTemplateFeed->setText(windowtexts::GeenSjabloon);
    ui.btnNoTemplatefeed2->setText(windowtexts::GeenSjabloon);
    ui.btn_Forliste_tsNewFeed_help->setToolTip(windowtexts::NieuwVoederHelp);
    ui.gbSelectNewFeedEntryMode->setTitle(windowtexts::EntryMode);
    ui.btnOwnAnalysedFeedXML->setText(windowtexts::HebDatafile);
    ui.btnOwnAnalysedFeedXML->setToolTip(windowtexts::HelpImport);
    ui.btnCreateFeedWithMissingAnalysis->setText(windowtexts::GeenDatafile);
    ui.btnCreateFeedWithMissingAnalysis->setToolTip(windowtexts::GeenDatafileHint);
    ui.btnOwnAnalysedFeed_Help->setToolTip(windowtexts::LeesMeer + QStringLiteral(": ") + windowtexts::DigitaleAnalyse);
    ui.btnFeedMix->setText(windowtexts::MaakVoermengsel);
    ui.btnFeedMix->setIcon(TImageList::icon(43));
    // Download page.
    ui.gbDownloadVendrelFeed->setTitle(windowtexts::DownloadNutrientInfo);
    ui.lblGiveFeedAnalysisID->setText(windowtexts::VoerIdentificatie);
    ui.btnGetFeedByID->setText(feedtexts::Download);
    ui.meFeedByID->setPlainText(windowtexts::FeedByIDMemo);
    ui.gbFarmAnalysis->setTitle(windowtexts::SamenwerkendeProducenten);
    ui.pcFarmAnalysis->setTabText(ui.pcFarmAnalysis->indexOf(ui.tsProducer), feedtexts::Voerproducenten);
    ui.pcFarmAnalysis->setTabText(ui.pcFarmAnalysis->indexOf(ui.tsFeedAnalysis), feedtexts::VoederAnalyse);
    ui.lblDownloadFeedAnalysis->setToolTip(windowtexts::DubbelklikDownload);
    ui.lblFeedProducerURL->setToolTip(windowtexts::DubbelklikWeb);
    ui.lblFeedProducerEmail->setToolTip(windowtexts::DubbelklikMail);
    ui.tvFarmAnalysis->setToolTip(horsetexts::DubbelklikOmTeTonen);
    ui.gbFarmAnalysis->setToolTip(windowtexts::ProducentenDownload);
}

}  // namespace havrion
