// The feed editor of the XML model's feed-list window: the fields of a copy of one feed of
// the global feed collection, its nutrients in two grids, and OK and Cancel.

#include <QAbstractTableModel>
#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds/feedtree.h"
#include "feeds/forlistecommands.h"
#include "feeds/unknownvalues.h"
#include "feeds_xml/brands.h"
#include "feeds_xml/feed.h"
#include "feeds_xml/feedcollection.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/countries.h"
#include "foundation/enproobj.h"
#include "foundation/nationaltables.h"
#include "foundation/oldanalysesupport.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/horsetexts.h"
#include "horses_xml/stable.h"
#include "horses_xml/stablepricepassing.h"
#include "ui_forlisteinfo.h"
#include "widgets/imagelist.h"
#include "windows/common/windowtexts.h"
#include "windows/feedlist/frmfeedlistinfo.h"

namespace havrion {

namespace {
const TOldAnalyseSupport &analysisNames()
{
    static const TOldAnalyseSupport support;
    return support;
}
}  // namespace

// The editor's two nutrient grids over the feed under edit: name, value, unit.
class KeyedAnalysisModel : public QAbstractTableModel {
public:
    KeyedAnalysisModel(TfrmFeedListInfo *window, bool extra)
        : QAbstractTableModel(window), m_window(window), m_extra(extra)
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
        return m_extra ? ExtraNutrientCount : int(m_window->m_rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        switch (section) {
        case 0: return feedxmltexts::Nutrient;
        case 2: return horsetexts::Eenheid;
        default: return QString();
        }
    }

    int analysisIndex(int row) const { return m_extra ? FirstExtraNutrient + row : m_window->m_rows.value(row, -1); }
    QString keyOf(int row) const
    {
        const int i = analysisIndex(row);
        return i < 0 ? QString() : analysisNames().GetNutrientNameFromIndex(i);
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const TFeed *feed = m_window->m_edFeed.get();
        const int i = analysisIndex(index.row());
        if (!feed || i < 0)
            return QVariant();
        const QString key = keyOf(index.row());
        if (role == Qt::BackgroundRole)
            return FeedLacksNutrient(*feed, i) ? QVariant() : background(*feed, key, index.column());
        if (role == Qt::TextAlignmentRole && index.column() == 1)
            return int(Qt::AlignCenter);
        if (role != Qt::DisplayRole && role != Qt::EditRole)
            return QVariant();
        switch (index.column()) {
        case 0:
            return m_extra ? ExtraNutrientName(m_window->services().preferences().GSpraakNr(), index.row())
                           : NationalNutrientName(i);
        case 1: {
            const double value = i == CalciumPhosphorusIndex ? feed->CaPRatio() : feed->NutrientValue(key);
            // A figure the feed has none for is unknown, not 0.
            if (role == Qt::DisplayRole && FeedLacksNutrient(*feed, i))
                return feedtexts::Onbekend;
            return role == Qt::EditRole ? QVariant(value) : QVariant(ShownNumber(value, 2));
        }
        case 2:
            // Each row shows its nutrient's own unit. A fixed placeholder text in every row
            // (as this model's window once showed) tells the user nothing about the value.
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
            if (m_window->m_edFeed && analysisIndex(index.row()) != CalciumPhosphorusIndex)
                f |= Qt::ItemIsEditable;
        }
        return f;
    }

    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        TFeed *feed = m_window->m_edFeed.get();
        bool ok = false;
        const double number = value.toDouble(&ok);
        const QString key = keyOf(index.row());
        if (!feed || key.isEmpty() || index.column() != 1 || role != Qt::EditRole || !ok ||
            analysisIndex(index.row()) == CalciumPhosphorusIndex)
            return false;
        if (!m_window->mayEditNutrient(key))
            return false;
        const TNutrient stored(key, number, TNutrientSource::nsUserdefined);
        if (feed->HasNutrient(key))
            feed->SetNutrient(key, stored);
        else
            feed->AddNutrient(key, stored);
        emit dataChanged(this->index(index.row(), 0), this->index(index.row(), 2));
        m_window->nutrientStored();
        return true;
    }

private:
    // An own feed by its nutrient's source (a nutrient it lacks as the user's); any other
    // feed white names and green values.
    static QVariant background(const TFeed &feed, const QString &key, int column)
    {
        if (column == 2)
            return QVariant();
        if (feed.FeedSource() != TFeedSource::ownersource)
            return column == 0 ? QColor(Qt::white) : QColor(173, 255, 47);
        const TConstFeedNutrient nutrient = feed.GetNutrient(key);
        const TNutrientSource source = nutrient ? nutrient->NutrientSource() : TNutrientSource::nsUserdefined;
        if (column == 0)
            return source == TNutrientSource::nsAnalysed ? QColor(Qt::white)
                                                         : QApplication::palette().color(QPalette::Button);
        switch (source) {
        case TNutrientSource::nsAnalysed: return QColor(173, 255, 47);
        case TNutrientSource::nsTemplated: return QColor(Qt::yellow);
        case TNutrientSource::nsUserdefined: return QColor(255, 160, 122);
        }
        return QVariant();
    }

    TfrmFeedListInfo *m_window;
    bool m_extra;
};

void TfrmFeedListInfo::setupGrids()
{
    m_rows = ShownNutrientRows();
    if (!m_analysisModel) {
        m_analysisModel = new KeyedAnalysisModel(this, false);
        m_extraModel = new KeyedAnalysisModel(this, true);
        ui->otAnalysis->setModel(m_analysisModel);
        ui->otExtraNutrients->setModel(m_extraModel);
        for (TEnterGrid *grid : {ui->otAnalysis, ui->otExtraNutrients}) {
            grid->setWrapToFirstRow(true);
            grid->setColumnWidth(0, 134);
            grid->setColumnWidth(1, 64);
            // The unit column is never narrower than its caption ("Eenheid" is wider than "mg").
            grid->setColumnWidth(2, std::max(46, grid->horizontalHeader()->sectionSizeHint(2)));
        }
    }
    m_analysisModel->refresh();
    m_extraModel->refresh();
    // Each grid scrolls within the page and shows a feed from its first row on.
    for (TEnterGrid *grid : {ui->otAnalysis, ui->otExtraNutrients})
        grid->scrollToTop();
}

void TfrmFeedListInfo::connectEditor()
{
    connect(ui->rgTorrstoff, &TRadioGroup::itemIndexChanged, this, [this](int index) { rgTorrstoffClick(index); });
    connect(ui->btnOKFeedEditor, &QPushButton::clicked, this, [this] { btnOKFeedEditorClick(); });
    connect(ui->btnCancelFeedEditor, &QPushButton::clicked, this, [this] { btnCancelFeedEditorClick(); });
    connect(ui->ForTypeBox, &QComboBox::activated, this, [this](int index) { ForTypeBoxChange(index); });
    connect(ui->DMFelt, &QDoubleSpinBox::editingFinished, this, [this] {
        if (m_edFeed)
            m_edFeed->SetDryMatter(ui->DMFelt->value());
    });
    // The price typed stays in the field until OK takes it into the list. Storing it when the
    // field is left would keep it even when the user cancels the edit, the one change of the
    // editor that Cancel did not undo. Enter in either field ends its edit and goes on to the
    // analysis.
    for (QDoubleSpinBox *field : {ui->DMFelt, ui->PrisFelt})
        if (auto *edit = field->findChild<QLineEdit *>())
            connect(edit, &QLineEdit::returnPressed, this, [this] { ui->otAnalysis->setFocus(); });
}

void TfrmFeedListInfo::openFeedInEditor(int feedNumber)
{
    TFeedList *list = OFL();
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!list || !collection || !collection->HasFeed(feedNumber))
        return;
    m_selFeed = feedNumber;
    m_hasSelFeed = true;
    m_edFeed = collection->GetFeedCopy(feedNumber);
    UpdatePageVisibility();
    showPage(ui->tsFeedEdit);
    FeedToControls();
}

void TfrmFeedListInfo::FeedToControls()
{
    if (!m_edFeed) {
        services().messages().information(horsetexts::GeenSelectie);
        return;
    }
    const TFeed &feed = *m_edFeed;
    const TFeedList *list = OFL();
    const bool own = feed.FeedSource() == TFeedSource::ownersource;
    m_warningMessageShown = false;
    ui->ForTypeBox->clear();
    for (int category : KeyedTypeBoxCategories(own))
        ui->ForTypeBox->addItem(FeedTypeName(category));
    ui->ForTypeBox->setCurrentIndex(KeyedTypeBoxItem(own, int(feed.FeedType())));
    {
        const bool regnOm = std::exchange(m_regnOm, false);
        ui->rgTorrstoff->setItemIndex(0);
        m_regnOm = regnOm;
    }
    ui->DMFelt->setEnabled(m_fullEditing);
    ui->ForNavnEdit->setText(feed.FeedName());
    ui->meFeedProperties->setPlainText(feed.UserText());
    ui->meFeedProperties->setReadOnly(!own);
    ui->DMFelt->setValue(feed.DryMatter());
    ui->PrisFelt->setValue(list && m_hasSelFeed ? list->GetPrice(m_selFeed) : 0.0);
    QString url = feed.BrandName();
    if (url == GenericBrand)
        url = feedxmltexts::AlgemeenVoeder;
    else if (url == MyFeedBrand)
        url = feed.FeedUrl().isEmpty() ? feedxmltexts::MijnVoeders : feed.FeedUrl();
    ui->lblFeedURL->setText(url);
    ui->chbKarotenRikt->setChecked(feed.CarotenRich());
    ui->edBrandName->setText(feed.BrandName());
    ui->ForTypeBox->setEnabled(own);
    ui->ForNavnEdit->setEnabled(own);
    ui->imgKommersiellWarning->setPixmap(TImageList::pixmap(feed.FeedIcon(), 32));
    ui->lblLockedFeed->setText(FeedStatusText(feed.FeedIcon()));
    const QString dcab = feed.DCABInFeedText();
    ui->lblDCAB->setText(dcab == feedxmltexts::KanNietBerekendWorden
                             ? windowtexts::KAB + QStringLiteral(": ") + dcab
                             : windowtexts::KAB + QStringLiteral(": ") + dcab + QStringLiteral(" mEkv/kg ") +
                                   LowerFirst(feedtexts::DrogeStof));
    m_analysisModel->refresh();
    m_extraModel->refresh();
    for (TEnterGrid *grid : {ui->otAnalysis, ui->otExtraNutrients})
        grid->scrollToTop();
    if (const TEnergyProteinObj *setting = GlobalEPObject())
        ui->lblEnergi->setText(setting->EPObjectShortDescriptionString());
    if (list)
        ui->lblProtein->setText(list->ProteinInfoStreng());
    ui->lblOrigin->setText(windowtexts::LandVanOorsprong + QStringLiteral(": ") +
                           CountryNameByPhoneCode(feed.Origin()));
    ui->otAnalysis->setFocus();
}

bool TfrmFeedListInfo::mayEditNutrient(const QString &key)
{
    if (!m_edFeed)
        return false;
    const NutrientEditRight right = NutrientRightOf(*m_edFeed, key, m_edFeed->FeedIcon(), m_fullEditing);
    switch (right) {
    case NutrientEditRight::Allowed: return true;
    case NutrientEditRight::RefusedAnalysed: services().messages().warning(NutrientRightMessage(right)); return false;
    case NutrientEditRight::RefusedProtected:
        services().messages().information(NutrientRightMessage(right));
        return false;
    case NutrientEditRight::AskTemplated:
        if (services().messages().question(NutrientRightMessage(right), false) != UserMessages::Answer::Yes)
            return false;
        if (TFeedNutrient nutrient = m_edFeed->GetNutrient(key))
            m_edFeed->SetNutrient(key, TNutrient(key, nutrient->Value(), TNutrientSource::nsUserdefined));
        return true;
    case NutrientEditRight::BecomesOwn:
        if (!m_warningMessageShown) {
            services().messages().information(NutrientRightMessage(right));
            m_warningMessageShown = true;
        }
        // The copy is the user's own from now on.
        m_edFeed->SetFeedSource(TFeedSource::ownersource);
        ui->imgKommersiellWarning->setPixmap(TImageList::pixmap(m_edFeed->FeedIcon(), 32));
        ui->lblLockedFeed->setText(FeedStatusText(m_edFeed->FeedIcon()));
        return true;
    }
    return false;
}

void TfrmFeedListInfo::nutrientStored()
{
    m_analysisModel->refresh();
    m_extraModel->refresh();
}

void TfrmFeedListInfo::rgTorrstoffClick(int index)
{
    if (!m_regnOm || !m_edFeed)
        return;
    if (index == 0) {
        m_edFeed->ExpressPerKGFeed();
        ui->DMFelt->setEnabled(m_fullEditing);
    } else {
        m_edFeed->ExpressPerKGDM();
        ui->DMFelt->setEnabled(m_fullEditing || m_edFeed->FeedSource() == TFeedSource::ownersource);
    }
    m_analysisModel->refresh();
    m_extraModel->refresh();
}

void TfrmFeedListInfo::ForTypeBoxChange(int index)
{
    if (!m_edFeed || index < 0)
        return;
    const bool own = m_edFeed->FeedSource() == TFeedSource::ownersource;
    m_edFeed->SetFeedType(TFeedType(KeyedFeedTypeOfItem(own, index)));
    ui->imgKommersiellWarning->setPixmap(TImageList::pixmap(m_edFeed->FeedIcon(), 32));
    ui->lblLockedFeed->setText(FeedStatusText(m_edFeed->FeedIcon()));
}

void TfrmFeedListInfo::ControlsToFeed()
{
    if (!m_edFeed)
        return;
    m_edFeed->SetFeedName(ui->ForNavnEdit->text());
    m_edFeed->SetUserText(ui->meFeedProperties->toPlainText());
    m_edFeed->SetLastUpDated(clock().now());
    m_edFeed->SetDryMatter(ui->DMFelt->value());
    if (ui->rgTorrstoff->itemIndex() == 1) {
        m_edFeed->ExpressPerKGFeed();
        const bool regnOm = std::exchange(m_regnOm, false);
        ui->rgTorrstoff->setItemIndex(0);
        m_regnOm = regnOm;
    }
    m_edFeed->SetCarotenRich(ui->chbKarotenRikt->isChecked());
}

void TfrmFeedListInfo::leaveEditor()
{
    m_edFeed.reset();
    m_hasSelFeed = false;
    m_bestiller = nullptr;
    if (TFeedList *list = OFL())
        list->ClearFeedSelections();
    showPage(ui->tsInfo);
    UpdatePageVisibility();
    Generate_tvFeeds();
    ShowListInfo();
}

void TfrmFeedListInfo::btnOKFeedEditorClick()
{
    TFeedList *list = OFL();
    TFeedCollection *collection = GlobalFeedCollection();
    if (!m_hasSelFeed && m_bestiller == ui->tsNewFeed) {
        storeNewFeed();
        return;
    }
    if (!list || !collection || !m_edFeed || !m_hasSelFeed)
        return;
    // A value still in a grid's editor is stored first.
    ui->btnOKFeedEditor->setFocus();
    ControlsToFeed();
    // The price typed reaches the list here, with OK only; an own feed replaces the
    // collection's, any other feed's changes go with the copy.
    const int number = StoreFeedEdit(*list, *collection, m_selFeed, *m_edFeed, ui->PrisFelt->value());
    // A stable's list passes the edit on to the stable's horses when the box is ticked;
    // they are stored with the stable below.
    if (list->IsStableFeedList() && list->OwnerStable() && ui->cbTransferFeedUpdateToStableHorses->isChecked()) {
        for (const THorse *horse : HorsesWithNothingUnsaved(*list->OwnerStable()))
            m_passedHorses << horse;
        PassFeedUpdateToHorses(*list->OwnerStable(), m_selFeed, number, list->GetPrice(number));
    }
    // An own feed's edit lives in the collection: its file keeps it for the next start.
    if (const FeedPtr stored = collection->GetFeed(number);
        stored && stored->FeedSource() == TFeedSource::ownersource) {
        if (const Outcome saved = SaveFeedCollection(*collection); !saved)
            services().messages().error(saved.error());
    }
    saveList();
    leaveEditor();
}

void TfrmFeedListInfo::btnCancelFeedEditorClick() { leaveEditor(); }

}  // namespace havrion
