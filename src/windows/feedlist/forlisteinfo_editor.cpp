// The feed editor of the feed-list window: the fields of one feed, its analysis in two
// grids, and OK, Cancel, print and mail; also the window's page refresh.

#include <QAbstractTableModel>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QPalette>
#include <QSignalBlocker>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forlistecommands.h"
#include "feeds/forrapporter.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/countries.h"
#include "foundation/enproobj.h"
#include "foundation/foundationtexts.h"
#include "foundation/mailsending.h"
#include "foundation/nationaltables.h"
#include "foundation/notices.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/safenames.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/forlistesaving.h"
#include "horses/horsetexts.h"
#include "horses/stall.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "widgets/tabpages.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/feedanalysisoutput.h"
#include "windows/feedlist/feedlistcommandcontrols.h"
#include "windows/feedlist/forlisteinfo.h"

namespace havrion {

// The two analysis grids over the editor's feed: nutrient name, value, unit.
class AnalysisGridModel : public QAbstractTableModel {
public:
    AnalysisGridModel(TForListeInfo *window, bool extra) : QAbstractTableModel(window), m_window(window), m_extra(extra)
    {}

    void refresh()
    {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        if (parent.isValid())
            return 0;
        return m_extra ? kExtraNutrientCount : int(m_window->NutrientInRowNo().size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        const TFor *feed = m_window->EditFor();
        if (!feed)
            return QVariant();
        switch (section) {
        case 0: return m_extra ? feedxmltexts::Nutrient : AnalysisHeading(*feed);
        case 2: return horsetexts::Eenheid;
        default: return QString();
        }
    }

    // The analysis index of a row.
    int analysisIndex(int row) const
    {
        return m_extra ? kStandardNutrientCount + row : m_window->NutrientInRowNo().value(row, -1);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const TFor *feed = m_window->EditFor();
        const int i = analysisIndex(index.row());
        if (!feed || i < 0)
            return QVariant();
        if (role == Qt::BackgroundRole) {
            if (index.column() == 2)
                return QVariant();
            // A figure the feed does not have is no established value: no source colour.
            if (NutrientUnknown(*feed, i))
                return QVariant();
            const TNutrientAnalyse source = ShownNutrientSource(*feed, i);
            if (index.column() == 0)
                return source == TNutrientAnalyse::Analysed ? QColor(Qt::white)
                                                            : QApplication::palette().color(QPalette::Button);
            switch (source) {
            case TNutrientAnalyse::Analysed: return QColor(173, 255, 47);
            case TNutrientAnalyse::Templated: return QColor(Qt::yellow);
            case TNutrientAnalyse::Userdefined: return QColor(255, 160, 122);
            }
            return QVariant();
        }
        if (role == Qt::TextAlignmentRole && index.column() == 1)
            return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        switch (index.column()) {
        case 0:
            if (m_extra)
                return ExtraNutrientName(m_window->services().preferences().GSpraakNr(), index.row());
            if (i == 1 && m_window->OFL())
                return m_window->OFL()->ProteinInfoStreng();
            return NationalNutrientName(i);
        case 1: {
            const double value = feed->GetNutrientValue(feed->OldAnalyseSupport().GetNutrientNameFromIndex(i));
            if (role == Qt::DisplayRole && NutrientUnknown(*feed, i))
                return feedtexts::Onbekend;
            return role == Qt::EditRole ? QVariant(value) : QVariant(ShownNumber(value, 2));
        }
        case 2:
            if (m_extra) {
                static const char *units[] = {"mg", "g", "g", "g", "g", "g", "g", "g", "mg"};
                return QString::fromLatin1(units[index.row()]);
            }
            return NationalNutrientUnit(i);
        }
        return QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = Qt::ItemIsEnabled;
        if (index.column() == 1) {
            f |= Qt::ItemIsSelectable;
            if (m_window->EditFor())
                f |= Qt::ItemIsEditable;
        }
        return f;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        TFor *feed = m_window->EditFor();
        const int i = analysisIndex(index.row());
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!feed || i < 0 || index.column() != 1 || role != Qt::EditRole || !ok)
            return false;
        const QString key = feed->OldAnalyseSupport().GetNutrientNameFromIndex(i);
        // A typed figure is known, a typed 0 as well.
        SetNutrientMarkedUnknown(*feed, i, false);
        if (m_extra) {
            feed->SetNutrientValue(key, number);
        } else {
            feed->Analyser()->SetAnalyse(i, number);
            feed->SetNutrAn(i, TNutrientAnalyse::Userdefined);
            feed->SetNutrientValue(key, number);
            feed->SynkTForInnlesteVerdierTilFFeedVerdier();
        }
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 2));
        m_window->analysisStored();
        return true;
    }

private:
    TForListeInfo *m_window;
    bool m_extra;
};

// Here, where the grids' models are whole types.
TForListeInfo::~TForListeInfo()
{
    // The analysis grids ask their models for headings while the widgets go, and the models
    // read this window's feed under edit: the models go first, while the window is whole.
    delete m_analysisModel;
    delete m_extraModel;
}

void TForListeInfo::setupGrids()
{
    if (!m_analysisModel) {
        m_analysisModel = new AnalysisGridModel(this, false);
        m_extraModel = new AnalysisGridModel(this, true);
        ui->otAnalysis->setModel(m_analysisModel);
        ui->otExtraNutrients->setModel(m_extraModel);
        for (TEnterGrid *grid : {ui->otAnalysis, ui->otExtraNutrients}) {
            grid->setWrapToFirstRow(true);
            grid->setColumnWidth(0, 134);
            grid->setColumnWidth(1, 64);
            // Only the value column takes the cursor.
            connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
                    [this, grid](const QModelIndex &current) {
                        if (!current.isValid() || current.column() == 1)
                            return;
                        TEnterGrid *target = current.column() == 0 ? ui->otAnalysis : grid;
                        if (current.row() < target->model()->rowCount())
                            target->setCurrentIndex(target->model()->index(current.row(), 1));
                    });
        }
    }
    m_analysisModel->refresh();
    m_extraModel->refresh();
    // The unit column is never narrower than its caption ("Eenheid" is wider than "mg"), in
    // the font the grid is shown with.
    // Each grid scrolls within the page and shows a feed from its first row on.
    for (TEnterGrid *grid : {ui->otAnalysis, ui->otExtraNutrients}) {
        grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        grid->scrollToTop();
    }
}

void TForListeInfo::connectEditor()
{
    connect(ui->rgTorrstoff, &TRadioGroup::itemIndexChanged, this, [this](int index) { rgTorrstoffClick(index); });
    connect(ui->btnOKFeedEditor, &QPushButton::clicked, this, [this] { btnOKFeedEditorClick(); });
    connect(ui->btnCancelFeedEditor, &QPushButton::clicked, this, [this] { btnCancelFeedEditorClick(); });
    connect(ui->btnPrintFeed, &QPushButton::clicked, this, [this] { btnPrintFeedClick(); });
    connect(ui->btnEmail_Feedanalysis, &QToolButton::clicked, this, [this] { btnEmailFeedanalysisClick(); });
    connect(ui->lblFeedURL, &TClickLabel::clicked, this, [this] { lblFeedURLClick(); });
    connect(ui->lblDCAB, &TClickLabel::clicked, this, [this] {
        VisHelpScreenURL(
            services(), windowtexts::KAB,
            services().preferences().VendrelNationalResourceURL(QString::number(services().preferences().GSpraakNr()) +
                                                                QStringLiteral("extranutrients.html#DCAB")));
    });
    connect(ui->lblDryMatter, &TClickLabel::doubleClicked, this, [this] {
        services().messages().information(windowtexts::KorbekPrivat);
        m_fullEditing = true;
    });
    connect(ui->DMFelt, &QDoubleSpinBox::editingFinished, this, [this] {
        if (m_editFor)
            m_editFor->SetTorrStoff(EditedFigure(m_editFor->TorrStoff(), ui->DMFelt->value(), ui->DMFelt->decimals()));
    });
    connect(ui->PrisFelt, &QDoubleSpinBox::editingFinished, this, [this] {
        if (m_editFor && !ui->PrisFelt->hasFocus())
            m_editFor->SetPris(EditedFigure(m_editFor->Pris(), ui->PrisFelt->value(), ui->PrisFelt->decimals()));
    });
    connect(ui->ForTypeBox, &QComboBox::activated, this, [this](int index) {
        if (!m_editFor)
            return;
        m_editFor->SetFortype(index);
        ui->imgKommersiellWarning->setPixmap(TImageList::pixmap(m_editFor->IconNo(), 32));
        ui->lblLockedFeed->setText(m_editFor->EndringsCaption());
        m_analysisModel->refresh();
        m_extraModel->refresh();
    });
    // Leaving the grids hands the grid values to the feed's nutrients; leaving the editor
    // page takes the fields into the feed under edit.
    for (TEnterGrid *grid : {ui->otAnalysis, ui->otExtraNutrients})
        connect(grid, &TEnterGrid::cellStored, this, [this] {
            if (m_editFor)
                m_editFor->SynkTForAnalyserFraFFeedVerdier();
        });
    connect(ui->pcForm, &QTabWidget::currentChanged, this, [this] {
        if (m_editFor && ui->pcForm->currentWidget() != ui->tsFeeds)
            ControlsToFeed();
    });
}

void TForListeInfo::UpdatePageVisibility()
{
    if (!m_list)
        return;
    setTabShown(ui->pcForm, ui->tsFeedMix, false);
    SetProgramFunctions();
    const ForListePages pages = OfferedPages(*m_list, m_bestiller == ui->tsNewFeed);
    {
        const QSignalBlocker block(ui->pcForm);
        setTabShown(ui->pcForm, ui->tsFeeds, pages.feedEditTab);
        setTabShown(ui->pcFeed, ui->tsFeedEdit, pages.feedEditTab);
    }
    for (QWidget *command : {static_cast<QWidget *>(ui->btnSlettValgte), static_cast<QWidget *>(ui->btnVisValgte),
                             static_cast<QWidget *>(ui->btnNullstill)})
        ApplyFeedListCommand(command, FeedListNeed::TickedFeeds, pages.selectedFeeds);
    ApplyFeedListCommand(ui->miEndreViseFor, FeedListNeed::TickedFeeds, pages.selectedFeeds);
    ui->gbFeeds->setTitle(SelectedFeedsCaption(pages.selectedFeeds));
    NoSelectedChildren();
}

void TForListeInfo::openFeedInEditor(TFor *feed)
{
    if (!m_list || !feed)
        return;
    m_vistFor = feed;
    m_editFor.reset(feed->Autokopier(nullptr));
    m_bestiller = ui->tsInfo;
    keepTicksBeforeEditor();
    feed->SetValgt(true);
    UpdatePageVisibility();
    showPage(ui->tsFeedEdit);
    FeedToControls();
}

void TForListeInfo::openNewFeedInEditor(std::unique_ptr<TFor> feed)
{
    m_vistFor = nullptr;
    m_editFor = std::move(feed);
    m_bestiller = ui->tsNewFeed;
    keepTicksBeforeEditor();
    UpdatePageVisibility();
    showPage(ui->tsFeedEdit);
    FeedToControls();
}

void TForListeInfo::FeedToControls()
{
    if (!m_editFor) {
        services().messages().information(horsetexts::GeenSelectie);
        return;
    }
    TFor &feed = *m_editFor;
    ui->ForTypeBox->clear();
    for (int category = 0; category < AntallForkategorier; ++category)
        ui->ForTypeBox->addItem(FeedTypeName(category));
    {
        const bool regnOm = std::exchange(m_regnOm, false);
        ui->rgTorrstoff->setItemIndex(0);
        m_regnOm = regnOm;
    }
    m_regnOm = true;
    ui->DMFelt->setEnabled(false);
    ui->ForTypeBox->setCurrentIndex(feed.Fortype());
    ui->ForNavnEdit->setText(feed.Fornavn());
    ui->meFeedProperties->setPlainText(feed.UserText());
    ui->meFeedProperties->setReadOnly(feed.KommersieltFor() && feed.KanIkkeEndres());
    ui->DMFelt->setValue(feed.TorrStoff());
    ui->PrisFelt->setValue(feed.Pris());
    ui->lblFeedURL->setText(FeedUrlLabel(feed));
    ui->chbKarotenRikt->setChecked(feed.KarotenRikt());
    ui->edBrandName->setText(feed.Brand());
    ui->ForTypeBox->setEnabled(!feed.KanIkkeEndres() && feed.Brand() == GenericBrand);
    ui->ForNavnEdit->setEnabled(!feed.KanIkkeEndres());
    ui->imgKommersiellWarning->setPixmap(TImageList::pixmap(feed.IconNo(), 32));
    ui->lblLockedFeed->setText(feed.EndringsCaption());
    ShowDCABText(feed);
    m_analysisModel->refresh();
    m_extraModel->refresh();
    for (TEnterGrid *grid : {ui->otAnalysis, ui->otExtraNutrients})
        grid->scrollToTop();
    if (m_list) {
        ui->lblEnergi->setText(LabelText(EnergyRecordDescription(m_list->EnergiRecord())));
        ui->lblProtein->setText(m_list->ProteinInfoStreng());
    }
    ui->lblOrigin->setText(windowtexts::LandVanOorsprong + QStringLiteral(": ") +
                           CountryNameByPhoneCode(feed.Origin()));
    if (m_fullEditing)
        ui->DMFelt->setEnabled(true);
    ui->otAnalysis->setFocus();
}

void TForListeInfo::ShowDCABText(const TFor &feed)
{
    const QString value = feed.DCABInFeed();
    if (value == feedxmltexts::KanNietBerekendWorden)
        ui->lblDCAB->setText(windowtexts::KAB + QStringLiteral(": ") + value);
    else
        ui->lblDCAB->setText(windowtexts::KAB + QStringLiteral(": ") + value + QStringLiteral(" mEkv/kg ") +
                             LowerFirst(feedtexts::DrogeStof));
}

void TForListeInfo::analysisStored()
{
    if (m_editFor)
        ShowDCABText(*m_editFor);
}

void TForListeInfo::rgTorrstoffClick(int index)
{
    if (!m_regnOm || !m_editFor)
        return;
    if (index == 0) {
        m_editFor->TSTilPrKilo();
        ui->DMFelt->setEnabled(false);
    } else if (index == 1) {
        m_editFor->PrKiloTilTs();
        const bool enable =
            m_fullEditing || IForKlasse(EgetforKategorier, m_editFor->Fortype()) || !m_editFor->KanIkkeEndres();
        ui->DMFelt->setEnabled(enable);
        if (enable)
            ui->DMFelt->setFocus();
    }
    m_analysisModel->refresh();
    m_extraModel->refresh();
}

void TForListeInfo::ControlsToFeed()
{
    if (!m_editFor)
        return;
    TForEditorValues values;
    values.name = ui->ForNavnEdit->text();
    values.userText = ui->meFeedProperties->toPlainText();
    values.dryMatter = EditedFigure(m_editFor->TorrStoff(), ui->DMFelt->value(), ui->DMFelt->decimals());
    values.showsPerKgDryMatter = ui->rgTorrstoff->itemIndex() == 1;
    values.price = EditedFigure(m_editFor->Pris(), ui->PrisFelt->value(), ui->PrisFelt->decimals());
    values.category = ui->ForTypeBox->currentIndex();
    values.carotenRich = ui->chbKarotenRikt->isChecked();
    values.brand = ui->edBrandName->text();
    m_editFor->TakeEditorValues(values);
    if (values.showsPerKgDryMatter) {
        const bool regnOm = std::exchange(m_regnOm, false);
        ui->rgTorrstoff->setItemIndex(0);
        m_regnOm = regnOm;
    }
}

void TForListeInfo::keepTicksBeforeEditor()
{
    m_ticksBeforeEditor.clear();
    if (m_list)
        for (TFor *feed : m_list->Liste())
            m_ticksBeforeEditor.append({feed, feed->Valgt()});
}

void TForListeInfo::leaveEditor(bool listUnchanged)
{
    m_bestiller = nullptr;
    // Opening the editor ticked its feed: an OK that stored nothing, or a Cancel, leaves
    // the list as it was, ticks included, so that no close question comes for nothing.
    if (m_list && listUnchanged) {
        for (const auto &[feed, ticked] : std::as_const(m_ticksBeforeEditor))
            if (feed && m_list->Liste().contains(feed.data()))
                feed->SetValgt(ticked);
    } else if (m_list && ForListeEierAv(*m_list) != ForListeEier::Horse) {
        m_list->SlettValg();
    }
    m_ticksBeforeEditor.clear();
    UpdatePageVisibility();
    showPage(ui->tsInfo);
}

void TForListeInfo::btnOKFeedEditorClick()
{
    if (!m_list || !m_editFor)
        return;
    // A value still in a grid's editor is stored first (the editor stores it as it loses
    // the focus).
    ui->btnOKFeedEditor->setFocus();
    ControlsToFeed();
    const bool newFeed = m_bestiller == ui->tsNewFeed;
    TFor *stored = nullptr;
    FeedStoreResult result = FeedStoreResult::Unchanged;
    if (newFeed || m_vistFor) {
        TFor *shown = newFeed ? nullptr : m_vistFor.data();
        FeedStore store = StoreEditedFeed(*m_list, shown, *m_editFor);
        if (store.result == FeedStoreResult::AskRename)
            store = StoreEditedFeed(*m_list, shown, *m_editFor, services().messages().question(store.question, true));
        Tell(services().messages(), store.notices);
        result = store.result;
        stored = store.stored;
    }
    if (result == FeedStoreResult::KeepOpen) {
        ui->ForNavnEdit->setFocus();
        return;
    }
    if (result == FeedStoreResult::Stored && !newFeed && ui->cbTransferFeedUpdateToStableHorses->isChecked()) {
        if (auto *stall = qobject_cast<TStall *>(m_list->parent()))
            for (const QString &reason : stall->UpdateHorsesFeedlists(stored))
                services().messages().error(reason);
    }
    m_editFor.reset();
    m_vistFor = nullptr;
    ShowListInfo();
    // The tree's items may name a feed the list no longer holds.
    Generate_tvFeeds();
    leaveEditor(result != FeedStoreResult::Stored);
}

void TForListeInfo::btnCancelFeedEditorClick()
{
    if (!m_list)
        return;
    if (m_bestiller == ui->tsNewFeed && m_editFor) {
        const QString question = feedtexts::Voederlijst + QLatin1Char(' ') + m_list->ForlisteNavn() +
                                 QStringLiteral(":\n") + foundationtexts::Verwijder + QLatin1Char(' ') +
                                 m_editFor->Fornavn() + QStringLiteral(" ?");
        if (services().messages().question(question, true) != UserMessages::Answer::Yes)
            return;
    }
    m_editFor.reset();
    m_vistFor = nullptr;
    leaveEditor(true);
}

void TForListeInfo::btnPrintFeedClick()
{
    ControlsToFeed();
    if (m_editFor)
        ShowFeedAnalysis(services(), GetAnalyserCompleteAsHTML(*m_editFor), m_editFor->Fornavn());
}

void TForListeInfo::btnEmailFeedanalysisClick()
{
    ControlsToFeed();
    if (m_editFor)
        MailFeedAnalysis(services().messages(), services().preferences(), GetAnalyserCompleteAsHTML(*m_editFor),
                         m_editFor->Fornavn());
}

void TForListeInfo::lblFeedURLClick()
{
    if (!m_editFor)
        return;
    const FeedWebPage page =
        FeedWebPageFor(*m_editFor, services().preferences().NationalWebPage(), nationalTables().FeedCompanyList);
    if (page.opensPage())
        VisHelpScreenURL(services(), page.caption, page.address);  // a web page: the desktop's browser opens it
    else
        services().messages().information(page.message);
}

}  // namespace havrion
