#include "windows/feedlist/forlisteinfocaptions.h"

#include <QHeaderView>
#include <QTreeWidget>

#include "feeds/feedcomparison.h"
#include "foundation/countries.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "windows/feedlist/forlisteinfopagetexts.h"
#include "windows/feedlist/forlisteinfotexts.h"

namespace havrion {

namespace T = ForListeInfoTexts;
namespace P = ForListePageTexts;

namespace {
constexpr int kMixListIcon = 43;
}  // namespace

void CaptionFeedListForm(Ui::TForListeInfo &ui)
{
    ui.miForlisteInfo->setText(T::Informatie + QStringLiteral(", ") + T::Voederkosten);
    ui.miSammenlignfor->setText(T::VergelijkNutrienten);
    ui.miFeeds->setTitle(UpperFirst(T::VoederS));
    ui.miEndreViseFor->setText(T::EditVoederanalyse);
    ui.miNyttFor->setText(T::MaakNieuwVoeder);
    ui.miFeedCalculator->setText(T::Maak + QLatin1Char(' ') + LowerFirst(T::Voedermix));
    ui.miFeedCalculator->setIcon(TImageList::icon(kMixListIcon));
    ui.miKopierFor->setText(T::KopieerVoeder);
    ui.miEditBrands->setText(T::Selecteer + QLatin1Char(' ') + LowerFirst(T::Merken));
    ui.miRedigersekvens->setText(T::BewerkVolgorde);
    ui.miForpriser->setText(UpperFirst(T::Voederkosten));
    ui.miSaveList->setText(T::Opslaan + QLatin1Char(' ') + T::Voederlijst);
    ui.miSaveListAs->setText(T::Opslaan + QLatin1Char(' ') + T::Voederlijst + QLatin1Char(' ') + T::Als);
    ui.miDeleteFeedList->setText(T::Verwijder + QLatin1Char(' ') + LowerFirst(T::Voederlijst));
    ui.miNyListe->setText(T::MaakNieuweVoerlijst);

    ui.btnClose->setText(T::Sluiten);
    ui.btnNewFeed->setText(T::NieuwVoeder);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsFeedlist), T::Voederlijst);
    ui.pcFeedlist->setTabText(ui.pcFeedlist->indexOf(ui.tsInfo), T::Informatie);
    ui.btnNullstill->setText(T::Reset);
    ui.btnVisValgte->setText(T::ToonGeselecteerde);
    ui.btnSlettValgte->setText(T::VerwijderSelectie);
    ui.btnSlettBrand->setText(T::VerwijderMerk);
    ui.tvFeeds->setToolTip(T::KlikVoorSelectie + QStringLiteral(" - ") + T::DubbelklikNutrient);
    ui.grbGlobalInfo->setTitle(T::AvailableCalculationObjects);
    ui.lbEPListe->setToolTip(T::DubbelklikOmTeSelecteren);
    ui.btnShowEPEdit->setText(T::EditCalculationObject);
    ui.grbSymbolHelp->setTitle(T::HelpSymbool);
    const struct {
        QLabel *image;
        QLabel *label;
        int number;
        const QString &text;
    } legend[] = {{ui.imgGaranti, ui.lblgaranti, 24, T::LblGaranti},
                  {ui.imgOwnFeed, ui.lblOwnFeed, 32, T::LblOwnFeed},
                  {ui.imgGeneric, ui.lblGeneric, 28, T::LblGeneric},
                  {ui.imgOpenSource, ui.lblOpenSource, 67, T::LblOpenSource},
                  {ui.imgEmptyFeed, ui.lblEmptyFeed, 46, T::LblEmptyFeed}};
    for (const auto &entry : legend) {
        entry.image->setPixmap(TImageList::pixmap(entry.number, 16));
        entry.label->setText(entry.text);
    }

    ui.pcFeedlist->setTabText(ui.pcFeedlist->indexOf(ui.tsCopyFeeds), T::KopieerVoeder);
    ui.pcFeedlist->setTabText(ui.pcFeedlist->indexOf(ui.tsRekkeFolge),
                               QStringLiteral("Maak nieuwe voedermerkenlijst"));
    ui.pcFeedlist->setTabText(ui.pcFeedlist->indexOf(ui.tsCompareFeeds),
                               QLatin1Char(' ') + T::VergelijkNutrienten + QLatin1Char(' '));
    ui.btnReset->setText(T::Reset);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsFeeds), T::WerkMet + QLatin1Char(' ') + T::VoederS);
    ui.pcFeed->setTabText(ui.pcFeed->indexOf(ui.tsFeedEdit), T::EditVoederanalyse);
    ui.lblBrandName->setText(T::MerkLbl);
    ui.btnPrintFeed->setText(T::Print);
    ui.btnOKFeedEditor->setText(T::AccepterenVoeder);
    ui.btnCancelFeedEditor->setText(T::Annuleer);
    ui.lblFeedProperties->setText(T::AanbevolenGebruik);
    ui.ForPrisLbl->setText(T::Voederkosten + QLatin1Char(' ') + CurrencySymbol(preferences().GSpraakNr) +
                            QStringLiteral("/kg"));
    ui.btnEmail_Feedanalysis->setToolTip(T::Email + QLatin1Char(' ') + LowerFirst(T::NutrientSamenstelling));
    ui.lblDCAB->setText(T::KAB);
    ui.btn_Forliste_tsFeedEdit_help->setToolTip(T::KleurcoderingHelp);
    ui.lblColorCodes->setText(T::KleurCodes);
    QString explanation = T::KleurUitleg;
    ui.lblFeedColorsExplanation->setText(explanation.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    ui.cbTransferFeedUpdateToStableHorses->setText(T::TransferToHorses);
    ui.gbReadMore->setTitle(T::LeesMeer);
    ui.rgTorrstoff->setTitle(T::NutrientSamenstelling);
    ui.grbTorrstoff->setTitle(T::GeefEigenWaarde);
    ui.lblDryMatter->setText(T::ProcentDrogeStof);
    ui.gbFeedProperties->setTitle(T::VoederHoeveelheden);
    ui.lblLockedFeed->setText(T::CommercieelVoeder);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsNewFeed), T::MaakNieuwVoeder);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsFeedMix), T::WerkMet + QLatin1Char(' ') + T::Voedermix);
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsDownloadAnalysis), QStringLiteral("Download extern voeder"));
    ui.pcForm->setTabText(ui.pcForm->indexOf(ui.tsFeedPrices), UpperFirst(T::Voederkosten));
    ui.cbChangeFeedPricesInHorses->setText(T::VerandertNaarAlle);
    // Copy page.
    ui.grbDonorForliste->setTitle(QLatin1Char(' ') + P::SelecteerVoederlijstEnVoeders + QLatin1Char(' '));
    ui.grbTargetFeedlist->setTitle(QLatin1Char(' ') + P::VoedersInLijst + QLatin1Char(' '));
    ui.lbFeedChoices->setToolTip(P::DubbelklikOmTeSelecteren + QStringLiteral(". ") + P::GebruikCtrlOfShift);
    ui.lblForTypeCopy->setText(P::VoederType);
    ui.lblForliste->setText(P::Voederlijst);
    ui.btnCopySelected->setText(P::KopieGeselecteerd);
    ui.btnCopySelected->setToolTip(P::KopieGeselecteerd + QLatin1Char(' ') + LowerFirst(P::VoederS));
    ui.btnCopyFullList->setToolTip(P::KopieerAlleHint);
    ui.btnCopyFeedtype->setToolTip(P::KopieerAlleHint);
    ui.gbCopy->setTitle(P::KopieerOpties);
    ui.btnClearTargetFeedList->setText(P::VerwijderAlle);
    ui.btnCopyCurrent->setText(P::Kopieer);
    ui.btnJumpCurrent->setText(P::AnnulerenKopie);
    ui.btnCopyAll->setText(P::KopieerAlle);
    ui.btnCancelCopy->setText(P::Annuleer);
    ui.btnSortFeeds->setText(P::Sorteer);
    // Brand-list page.
    ui.gbMakeBrandslist->setTitle(P::MaakMerkenlijst);
    ui.lbBrands->setToolTip(P::DubbelklikOmTeSelecteren);
    ui.gbBrandlist->setTitle(P::Merk);
    ui.cbShowInHavrion->setText(P::ToonInHavrion);
    ui.btnSaveList->setText(P::Opslaan);
    ui.btnCancel->setText(P::Annuleer);
    // Comparison page.
    ui.grbPickFeeds->setTitle(QLatin1Char(' ') + P::SelecteerVoedersEnNutrienten + QLatin1Char(' '));
    ui.lbPickFeeds->setToolTip(P::GebruikCtrlOfShift + QLatin1Char(' ') + LowerFirst(P::Voeders));
    ui.lbSelectedNutrients->setToolTip(P::GebruikCtrlOfShift + QLatin1Char(' ') + LowerFirst(P::Nutrienten));
    ui.btnCompare->setText(P::Rapport);
    ui.btnCloseCompare->setText(P::Terug);
    ui.lblMerkNutrients->setText(P::SelecteerNutrients);
    ui.lblSelectFeeds->setText(P::SelecteerVoederS);
    ui.btnPrintFeedComparison->setText(P::Print);
    ui.btnToggleDM_PerKg->setText(ComparisonToggleCaption(false));
    // Prices page.
    ui.btnPrintFeedPrices->setText(P::Print);
    ui.cbChangeFeedPricesInHorses->setText(P::VerandertPrijzen);
    ui.btnSelectAll->setText(P::SelecteerAlles);
    ui.btnDeSelectAll->setText(P::Reset);
    ui.gbBroadcast->setTitle(P::Broadcast);
    ui.btnFinishedFeedPrices->setText(P::Sluiten);
    ui.lblSelectBrand->setText(P::SelecteerMerk);
    ui.lbFeedListBrands->setToolTip(P::DubbelklikOmTeSelecteren);
    ui.otFeedprices->setHorizontalHeaderLabels(
        {P::Voedernaam, CurrencySymbol(preferences().GSpraakNr) + QStringLiteral("/kg")});
    // New-feed page.
    ui.lblForNavn_Nyttfor->setText(P::Voedernaam);
    ui.lblForkategori_NyttFor->setText(P::VoederType);
    ui.gbFeedTemplate->setTitle(P::Selecteer + QLatin1Char(' ') + LowerFirst(P::Sjabloon) + QStringLiteral(" (") +
                                 LowerFirst(P::Aanbevolen) + QStringLiteral(") "));
    ui.lbselectfeed->setToolTip(P::DubbelklikOmTeSelecteren);
    ui.cbSameFeedCathegory->setText(P::ToonZelfdeType);
    ui.btnFeedTemplate->setText(P::SelecteerSjabloonvoeder);
    ui.btnInfoReady->setText(P::MaakNieuwVoeder);
    ui.btnAvbryt->setText(P::Annuleer);
    ui.btnNoTemplateFeed->setText(P::GeenSjabloon);
    ui.btnNoTemplatefeed2->setText(P::GeenSjabloon);
    ui.btn_Forliste_tsNewFeed_help->setToolTip(P::NieuwVoederHelp);
    ui.gbSelectNewFeedEntryMode->setTitle(P::EntryMode);
    ui.btnOwnAnalysedFeedXML->setText(P::HebDatafile);
    ui.btnOwnAnalysedFeedXML->setToolTip(P::HebDatafileHint);
    ui.btnCreateFeedWithMissingAnalysis->setText(P::GeenDatafile);
    ui.btnCreateFeedWithMissingAnalysis->setToolTip(P::GeenDatafileHint);
    ui.btnOwnAnalysedFeed_Help->setToolTip(P::LeesMeer + QStringLiteral(": ") + P::DigitaleAnalyse);
    ui.btnFeedMix->setText(P::MaakVoermengsel);
    ui.btnFeedMix->setIcon(TImageList::icon(43));
    // Download page.
    ui.gbDownloadVendrelFeed->setTitle(P::DownloadNutrientInfo);
    ui.lblGiveFeedAnalysisID->setText(P::VoerIdentificatie);
    ui.btnGetFeedByID->setText(P::Download);
    ui.meFeedByID->setPlainText(P::FeedByIDMemo);
    ui.gbFarmAnalysis->setTitle(P::SamenwerkendeProducenten);
    ui.pcFarmAnalysis->setTabText(ui.pcFarmAnalysis->indexOf(ui.tsProducer), P::Voerproducenten);
    ui.pcFarmAnalysis->setTabText(ui.pcFarmAnalysis->indexOf(ui.tsFeedAnalysis), P::VoederAnalyse);
    ui.lblDownloadFeedAnalysis->setToolTip(P::DubbelklikDownload);
    ui.lblFeedProducerURL->setToolTip(P::DubbelklikWeb);
    ui.lblFeedProducerEmail->setToolTip(P::DubbelklikMail);
    ui.tvFarmAnalysis->setToolTip(P::DubbelklikTonen);
    ui.gbFarmAnalysis->setToolTip(P::ProducentenDownload);
}

}  // namespace havrion
