#include "windows/feedmix/frmfeedcalc_child.h"

#include "feeds_xml/feedkilos.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QBrush>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QSet>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QTreeWidgetItemIterator>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/feedmixing.h"
#include "horses/hest.h"
#include "horses/horsetexts.h"
#include "register/modelregister.h"
#include "ui_frmfeedcalc_child.h"
#include "widgets/doubleclickfilter.h"
#include "widgets/imagelist.h"
#include "widgets/windowmanager.h"
#include "widgets/windowplacement.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace M = FeedMixTexts;

namespace {
constexpr int kMixListIcon = 43;
constexpr int kFeedListIcon = 20;
constexpr int kInMixIcon = 39;

int country() { return ShownCountry(); }
}  // namespace

// ---- The grid: name, price per kilo, percent of the mix, kilos -----------------------------------

class MixGridModel : public QAbstractTableModel {
public:
    MixGridModel(TForListe &mix, QObject *parent) : QAbstractTableModel(parent), m_mix(mix)
    {
        connect(&mix, &TForListe::feedAboutToBeAdded, this, [this](int i) { beginInsertRows({}, i, i); });
        connect(&mix, &TForListe::feedAdded, this, [this] { endInsertRows(); });
        connect(&mix, &TForListe::feedAboutToBeRemoved, this, [this](TFor *, int i) { beginRemoveRows({}, i, i); });
        connect(&mix, &TForListe::feedRemoved, this, [this] { endRemoveRows(); });
        connect(&mix, &TForListe::feedsAboutToBeReset, this, [this] { beginResetModel(); });
        connect(&mix, &TForListe::feedsReset, this, [this] { endResetModel(); });
    }
    std::function<void()> edited;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_mix.Count(); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return MixHeadingText(section, country());
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        const TFor *feed = m_mix.GetFor(index.row());
        if (!feed)
            return {};
        const int column = index.column();
        switch (role) {
        case Qt::DisplayRole:
            switch (column) {
            case 0: return feed->Fornavn();
            case 1: return FloatToFixedPadded(8, 3, feed->Pris()).trimmed();
            case 2: return MixPercentText(feed->TildeltKg(), m_mix.KiloFormiddelTotalt()).trimmed();
            default: return FloatToFixedPadded(8, 2, feed->TildeltKg()).trimmed();
            }
        case Qt::EditRole:
            return column == 1 ? QVariant(feed->Pris()) : column == 3 ? QVariant(feed->TildeltKg()) : QVariant();
        case Qt::TextAlignmentRole:
            return column == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
        case Qt::BackgroundRole: return column == 1 || column == 3 ? QVariant(QBrush(Qt::yellow)) : QVariant();
        default: return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = QAbstractTableModel::flags(index);
        if (index.column() == 1 || index.column() == 3)
            f |= Qt::ItemIsEditable;
        return f;
    }
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        TFor *feed = m_mix.GetFor(index.row());
        if (!feed || role != Qt::EditRole || (index.column() != 1 && index.column() != 3))
            return false;
        double number = 0.0;
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            number = value.toDouble();
        else if (!TryTextToFloat(value.toString().trimmed(), number))
            return false;
        if (number < 0 || (index.column() == 3 && number > MostKilosPerDay))
            return false;
        if (index.column() == 1)
            feed->SetPris(number);
        else
            feed->SetTildeltKg(number);
        if (edited)
            edited();
        return true;
    }
    void refreshAll()
    {
        if (rowCount() > 0)
            emit dataChanged(index(0, 0), index(rowCount() - 1, 3));
    }

private:
    TForListe &m_mix;
};

// ---- Frame ------------------------------------------------------------------------------------------

TfrmFeedCalc_Child::TfrmFeedCalc_Child(TForListe &source, const WindowServices &services,
                                       FeedCalcServices windowServices, QWidget *parent)
    : MdiChildWindow(services, parent), ui(std::make_unique<Ui::TfrmFeedCalc_Child>()), m_source(&source),
      m_services(std::move(windowServices)), m_mix(TForListe::NewMixListFrom(source))
{
    ui->setupUi(this);
    setWindowIcon(TImageList::icon(kMixListIcon));
    m_grid = new MixGridModel(*m_mix, this);
    m_grid->edited = [this] { afterEdit(); };
    ui->otFeedMix->setModel(m_grid);
    ui->otFeedMix->setWrapToFirstRow(true);
    ui->otFeedMix->verticalHeader()->hide();
    ui->otFeedMix->setColumnWidth(0, 211);
    ui->otFeedMix->setColumnWidth(1, 60);
    ui->otFeedMix->setColumnWidth(2, 70);
    ui->otFeedMix->setColumnWidth(3, 60);
    connect(ui->otFeedMix->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { afterEdit(); });
    ui->OvcSpinner1->setRepeat(400, 100);
    connect(ui->OvcSpinner1, &TSpinButtons::upClicked, this, [this] { spin(true); });
    connect(ui->OvcSpinner1, &TSpinButtons::downClicked, this, [this] { spin(false); });
    ui->rgrDelta->setItemIndex(0);
    connect(ui->rgrDelta, &TRadioGroup::itemIndexChanged, this, [this](int item) { m_dx = MixStep(item); });
    {
        const QSignalBlocker quiet(ui->pcForm);
        ui->pcForm->setCurrentWidget(ui->tsFeedselection);
    }
    ui->cbFortype->setCurrentIndex(-1);

    connect(ui->pcForm, &QTabWidget::currentChanged, this, [this] { pcFormChange(); });
    connect(ui->cbMixFeedlist, &QComboBox::currentIndexChanged, this,
            [this] { showList(listNamed(ui->cbMixFeedlist->currentText())); });
    connect(ui->tvFeeds, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { tvFeedsDblClick(item); });
    connect(ui->lbMixFor, &QListWidget::itemDoubleClicked, this, [this] { lbMixForDblClick(); });
    connect(ui->btnFeedsOK, &QPushButton::clicked, this, [this] { btnFeedsOKClick(); });
    connect(ui->nfTotalMengde, &QLineEdit::editingFinished, this, [this] { nfTotalMengdeExit(); });
    connect(ui->nfTotalMengde, &QLineEdit::returnPressed, this, [this] { ui->otFeedMix->setFocus(); });
    connect(ui->btnPrint, &QPushButton::clicked, this, [this] { btnPrintClick(); });
    connect(ui->btnSaveFeed, &QPushButton::clicked, this, [this] { btnSaveFeedClick(); });
    connect(ui->btnSaveList, &QPushButton::clicked, this, [this] { btnSaveListClick(); });
    connect(ui->btnOk, &QPushButton::clicked, this, [this] { addToHorse(); });
    // A double-click on the horse box takes its horse as OK does: on the box itself, and on a
    // line of its list, which the first click of the double-click opened.
    ui->cbHesteListe->installEventFilter(new DoubleClickFilter(this, [this] { addToHorse(); }));
    ui->cbHesteListe->view()->viewport()->installEventFilter(new DoubleClickFilter(this, [this] {
        const QModelIndex line = ui->cbHesteListe->view()->currentIndex();
        ui->cbHesteListe->hidePopup();
        if (line.isValid())
            ui->cbHesteListe->setCurrentIndex(line.row());
        addToHorse();
    }));
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmFeedCalc_Child::closeFrame);

    // The mix follows the feeds it starts with; every change of the mix shows.
    m_origins = new MixFeedOrigins(this);
    m_origins->followInOrder(*m_mix, source);
    for (TFor *feed : m_mix->Liste())
        followMixFeed(*feed);
    connect(m_mix.get(), &TForListe::feedAdded, this, [this](TFor *feed) {
        followMixFeed(*feed);
        requestRefresh();
    });
    connect(m_mix.get(), &TForListe::feedRemoved, this, &TfrmFeedCalc_Child::requestRefresh);
    connect(m_mix.get(), &TForListe::feedsReset, this, [this] {
        for (TFor *feed : m_mix->Liste())
            followMixFeed(*feed);
        requestRefresh();
    });
    // The lists offered follow the tree.
    if (m_services.models) {
        for (auto signal : {&ModelRegister::topObjectRemoved, &ModelRegister::topObjectRenamed})
            connect(m_services.models, signal, this, &TfrmFeedCalc_Child::requestRefresh);
        connect(m_services.models, &ModelRegister::topObjectAdded, this, &TfrmFeedCalc_Child::requestRefresh);
    }
    Oversett();
    applyTabRule();
}

TfrmFeedCalc_Child::~TfrmFeedCalc_Child()
{
    // The mix goes before the window's children: nothing it or the lists do on the way
    // reaches them.
    for (const QMetaObject::Connection &link : std::as_const(m_shownLinks))
        disconnect(link);
    disconnect(m_mix.get(), nullptr, this, nullptr);
    for (TFor *feed : m_mix->Liste())
        disconnect(feed, nullptr, this, nullptr);
}

void TfrmFeedCalc_Child::followMixFeed(TFor &feed)
{
    connect(&feed, &StreamedObject::changed, this, &TfrmFeedCalc_Child::requestRefresh, Qt::UniqueConnection);
}

QObject *TfrmFeedCalc_Child::modelObject() const { return m_source; }

QString TfrmFeedCalc_Child::closeQuestionName() const { return m_mix->ForlisteNavn(); }

void TfrmFeedCalc_Child::opened()
{
    setCaption(m_source ? m_source->ForlisteNavn() : m_mix->ForlisteNavn());
    if (mdiFrame())
        ResizeFrameInArea(this, QSize(820, 620));
}

void TfrmFeedCalc_Child::firstShow() { FormShow(); }

TForListe *TfrmFeedCalc_Child::listNamed(const QString &name) const
{
    if (m_services.models)
        if (auto *list = qobject_cast<TForListe *>(m_services.models->LeverForlisteNode(name)))
            return list;
    // The list the window mixes from need not be a list of the tree (the feeds of an XML
    // model's list).
    return m_source && m_source->ForlisteNavn() == name ? m_source.data() : nullptr;
}

void TfrmFeedCalc_Child::fillListNames()
{
    QStringList names;
    QString guaranty;
    if (m_services.models) {
        names = m_services.models->Navneliste_AlleForlister();
        for (const TForListe *list : m_services.models->GlobaleForlister())
            if (list->ErGarantiForliste())
                guaranty = list->ForlisteNavn();
    } else if (m_source) {
        names << m_source->ForlisteNavn();
    }
    const QString sourceName = m_source ? m_source->ForlisteNavn() : QString();
    {
        // A source that is no list of the tree is offered to mix from, not to save into.
        QStringList offered = names;
        if (m_source && !offered.contains(sourceName))
            offered.prepend(sourceName);
        // The list shown stays chosen while it is offered, else the source is.
        const int shown = m_shown ? int(offered.indexOf(m_shown->ForlisteNavn())) : -1;
        const QSignalBlocker quiet(ui->cbMixFeedlist);
        ui->cbMixFeedlist->clear();
        ui->cbMixFeedlist->addItems(offered);
        ui->cbMixFeedlist->setCurrentIndex(
            offered.isEmpty() ? -1 : shown >= 0 ? shown : std::max(0, int(offered.indexOf(sourceName))));
    }
    const QStringList targets = MixFeedTargets(names, guaranty.isEmpty() ? QStringLiteral("\n") : guaranty);
    const QString target = ui->cbSaveMixFeedlist->currentIndex() >= 0 ? ui->cbSaveMixFeedlist->currentText() : sourceName;
    ui->cbSaveMixFeedlist->clear();
    ui->cbSaveMixFeedlist->addItems(targets);
    const int kept = int(targets.indexOf(target));
    ui->cbSaveMixFeedlist->setCurrentIndex(
        targets.isEmpty() ? -1 : kept >= 0 ? kept : std::max(0, int(targets.indexOf(sourceName))));
}

void TfrmFeedCalc_Child::FormShow()
{
    fillMixNames();
    fillListNames();
    showList(listNamed(ui->cbMixFeedlist->currentText()));
    ui->edFeedMixListName->setText(m_mix->ForlisteNavn());
    Oversett();
    applyTabRule();
}

void TfrmFeedCalc_Child::refresh()
{
    fillListNames();
    if (TForListe *chosen = listNamed(ui->cbMixFeedlist->currentText()); chosen != m_shown)
        showList(chosen);
    else if (m_treeStale)
        fillFeedTree();
    else
        markMixFeedsInTree();
    fillMixNames();
    ui->lblMixValgteFor->setText(MixFeedCountText(m_mix->Count()));
    // A total being typed stays as typed.
    if (!ui->nfTotalMengde->hasFocus() || !ui->nfTotalMengde->isModified())
        ui->nfTotalMengde->setText(FloatToFixedPadded(7, 2, m_mix->KiloFormiddelTotalt()).trimmed());
    ui->lblPris->setText(MixPriceText(*m_mix, country()));
    m_grid->refreshAll();
    if (ui->pcForm->currentWidget() == ui->tsFeedMixing)
        showAnalysis();
    applyTabRule();
}

void TfrmFeedCalc_Child::Oversett()
{
    ui->lblMixValgteFor->setText(MixFeedCountText(m_mix->Count()));
    ui->nfTotalMengde->setText(FloatToFixedPadded(7, 2, m_mix->KiloFormiddelTotalt()).trimmed());
    {
        const int chosen = ui->cbFortype->currentIndex();
        const QSignalBlocker quiet(ui->cbFortype);
        ui->cbFortype->clear();
        ui->cbFortype->addItems({FeedTypeName(1), FeedTypeName(3), FeedTypeName(4)});
        ui->cbFortype->setCurrentIndex(chosen);
    }
    ui->lblPris->setText(MixPriceText(*m_mix, country()));
}

void TfrmFeedCalc_Child::applyTabRule()
{
    ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsFeedMixing), ShowsMixingPage(*m_mix));
    ui->pcForm->setTabVisible(ui->pcForm->indexOf(ui->tsSaveMix), ShowsSavePage(*m_mix));
}

void TfrmFeedCalc_Child::fillMixNames()
{
    ui->lbMixFor->clear();
    for (const TFor *feed : m_mix->Liste())
        ui->lbMixFor->addItem(feed->Fornavn());
}

// ---- Selection page ------------------------------------------------------------------------------------

void TfrmFeedCalc_Child::showList(TForListe *list)
{
    for (const QMetaObject::Connection &link : std::as_const(m_shownLinks))
        disconnect(link);
    m_shownLinks.clear();
    m_shown = list;
    if (list) {
        const auto stale = [this] {
            m_treeStale = true;
            requestRefresh();
        };
        const auto followFeed = [this, stale](TFor *feed) {
            m_shownLinks << connect(feed, &StreamedObject::changed, this, stale);
        };
        for (TFor *feed : list->Liste())
            followFeed(feed);
        m_shownLinks << connect(list, &StreamedObject::changed, this, stale);
        m_shownLinks << connect(list, &TForListe::feedAdded, this, [followFeed, stale](TFor *feed) {
            followFeed(feed);
            stale();
        });
        // A feed that goes, or all of them, leave the tree at once: no node keeps a freed feed.
        m_shownLinks << connect(list, &TForListe::feedAboutToBeRemoved, this, [this, stale](TFor *feed) {
            for (QTreeWidgetItemIterator it(ui->tvFeeds); *it; ++it)
                if ((*it)->data(0, Qt::UserRole).value<QObject *>() == feed)
                    (*it)->setData(0, Qt::UserRole, QVariant());
            stale();
        });
        m_shownLinks << connect(list, &TForListe::feedsAboutToBeReset, this, [this, stale] {
            ui->tvFeeds->clear();
            stale();
        });
        m_shownLinks << connect(list, &QObject::destroyed, this, [this, stale] {
            ui->tvFeeds->clear();
            ui->lblSelectfeeds->clear();
            stale();
        });
    }
    fillFeedTree();
}

void TfrmFeedCalc_Child::fillFeedTree()
{
    m_treeStale = false;
    // The nodes the user opened stay open.
    QSet<QStringList> open;
    for (QTreeWidgetItemIterator it(ui->tvFeeds); *it; ++it)
        if ((*it)->isExpanded()) {
            QStringList path;
            for (const QTreeWidgetItem *node = *it; node; node = node->parent())
                path.prepend(node->text(0));
            open.insert(path);
        }
    ui->tvFeeds->clear();
    TForListe *list = m_shown;
    if (!list) {
        ui->lblSelectfeeds->clear();
        return;
    }
    auto *root = new QTreeWidgetItem(ui->tvFeeds, {list->ForlisteNavn()});
    root->setIcon(0, TImageList::icon(kFeedListIcon));
    auto childNamed = [](QTreeWidgetItem *parent, const QString &text) -> QTreeWidgetItem * {
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->child(i)->text(0) == text)
                return parent->child(i);
        return nullptr;
    };
    for (TFor *feed : list->Liste()) {
        const MixTreeNode group = MixClassNode(feed->Fortype());
        QTreeWidgetItem *classNode = childNamed(root, group.text);
        if (!classNode) {
            classNode = new QTreeWidgetItem(root, {group.text});
            classNode->setIcon(0, TImageList::icon(group.image));
        }
        const MixTreeNode brand = MixBrandNode(*feed, group.image);
        QTreeWidgetItem *brandNode = childNamed(classNode, brand.text);
        if (!brandNode) {
            brandNode = new QTreeWidgetItem(classNode, {brand.text});
            brandNode->setIcon(0, TImageList::icon(brand.image));
        }
        auto *node = new QTreeWidgetItem(brandNode, {feed->Fornavn()});
        node->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<QObject *>(feed)));
        node->setIcon(0, TImageList::icon(m_mix->FinnForNodeFraNavn(feed->Fornavn()) ? kInMixIcon : feed->IconNo()));
    }
    root->setExpanded(true);
    if (!open.isEmpty())
        for (QTreeWidgetItemIterator it(ui->tvFeeds); *it; ++it) {
            QStringList path;
            for (const QTreeWidgetItem *node = *it; node; node = node->parent())
                path.prepend(node->text(0));
            if (open.contains(path))
                (*it)->setExpanded(true);
        }
    ui->lblSelectfeeds->setText(MixSourceTitle(list->ForlisteNavn(), list->Count()));
}

void TfrmFeedCalc_Child::markMixFeedsInTree()
{
    for (QTreeWidgetItemIterator it(ui->tvFeeds); *it; ++it)
        if (auto *feed = qobject_cast<TFor *>((*it)->data(0, Qt::UserRole).value<QObject *>()))
            (*it)->setIcon(0, TImageList::icon(m_mix->FinnForNodeFraNavn(feed->Fornavn()) ? kInMixIcon
                                                                                          : feed->IconNo()));
}

void TfrmFeedCalc_Child::tvFeedsDblClick(QTreeWidgetItem *item)
{
    TForListe *list = m_shown;
    auto *feed = item ? qobject_cast<TFor *>(item->data(0, Qt::UserRole).value<QObject *>()) : nullptr;
    // Only a feed that is still its list's.
    if (!list || !feed || !list->Liste().contains(feed))
        return;
    if (TFor *old = m_mix->FinnForNodeFraNavn(feed->Fornavn())) {
        const QString question = windowTitle() + QStringLiteral(": ") + UpperFirst(feedtexts::StaatAlInDeVoederlijst) +
                                 QStringLiteral(".  ") + horsetexts::Herplaats + QLatin1Char('?');
        if (services().messages().question(question, true) != UserMessages::Answer::Yes)
            return;
        m_mix->Remove(old);
    }
    item->setIcon(0, TImageList::icon(kInMixIcon));
    TFor *copy = feed->Autokopier(m_mix.get());
    m_mix->Add(copy);
    m_origins->follow(*copy, *feed);
    fillMixNames();
    Oversett();
    applyTabRule();
}

void TfrmFeedCalc_Child::lbMixForDblClick()
{
    QListWidgetItem *line = ui->lbMixFor->currentItem();
    if (!line)
        return;
    const QString name = line->text();
    if (services().messages().question(feedtexts::BevestigVerwijdering + QStringLiteral(": ") + name, true) ==
        UserMessages::Answer::Yes) {
        if (TFor *feed = m_mix->FinnForNodeFraNavn(name)) {
            m_mix->Remove(feed);
            markMixFeedsInTree();
            fillMixNames();
        }
    } else {
        services().messages().information(foundationtexts::Fout + QLatin1Char(' ') + foundationtexts::VerwijderenVan +
                                          QLatin1Char(' ') + name);
    }
    ui->lblMixValgteFor->setText(MixFeedCountText(m_mix->Count()));
    applyTabRule();
}

void TfrmFeedCalc_Child::btnFeedsOKClick()
{
    if (m_mix->Count() == 0) {
        services().messages().information(horsetexts::GeenVoedersGeselecteerd);
        return;
    }
    m_mix->VelgAlle();
    m_mix->AutoSorter();
    fillMixNames();
    {
        const QSignalBlocker quiet(ui->pcForm);
        ui->pcForm->setCurrentWidget(ui->tsFeedMixing);
    }
    pcFormChange();
}

void TfrmFeedCalc_Child::pcFormChange()
{
    QWidget *page = ui->pcForm->currentWidget();
    if (page == ui->tsFeedMixing) {
        if (ui->cbFortype->currentIndex() < 0 && m_mix->Count() > 0)
            ui->cbFortype->setCurrentIndex(DefaultMixTypeItem(*m_mix));
        if (m_mix->Count() > 0)
            ui->otFeedMix->setCurrentIndex(m_grid->index(0, 3));
        ui->otFeedMix->setFocus();
        afterEdit();
    } else if (page == ui->tsSaveMix) {
        ui->edFeedName->setFocus();
        const QStringList horses =
            m_services.models ? m_services.models->LeverTotalHesteNavnListe(true) : QStringList();
        ui->cbHesteListe->clear();
        ui->cbHesteListe->addItems(horses);
        ui->cbHesteListe->setCurrentIndex(horses.isEmpty() ? -1 : 0);
        ui->gbTestFeed->setVisible(!horses.isEmpty());
        applyTabRule();
    }
}

// ---- Amounts page -----------------------------------------------------------------------------------------

void TfrmFeedCalc_Child::afterEdit()
{
    ui->nfTotalMengde->setText(FloatToFixedPadded(7, 2, m_mix->KiloFormiddelTotalt()).trimmed());
    ui->lblPris->setText(MixPriceText(*m_mix, country()));
    showAnalysis();
    m_grid->refreshAll();
    applyTabRule();
}

void TfrmFeedCalc_Child::showAnalysis()
{
    if (const Result<QString> page = WriteMixPage(MixAnalysisPage(*m_mix)); TellIfReportNotWritten(services().messages(), page))
        ui->wbAnalysis->showFile(page.value());
}

void TfrmFeedCalc_Child::nfTotalMengdeExit()
{
    double total = 0.0;
    if (!TryTextToFloat(ui->nfTotalMengde->text().trimmed(), total))
        total = 0.0;
    RescaleMixTotal(*m_mix, total);
    afterEdit();
}

void TfrmFeedCalc_Child::spin(bool up)
{
    if (m_mix->Count() == 0)
        return;
    QModelIndex current = ui->otFeedMix->currentIndex();
    if (!current.isValid() || current.row() >= m_mix->Count()) {
        current = m_grid->index(0, 3);
        ui->otFeedMix->setCurrentIndex(current);
    }
    StepMixFeed(*m_mix->GetFor(current.row()), m_dx, up);
    afterEdit();
}

void TfrmFeedCalc_Child::btnPrintClick()
{
    const Result<QString> page = WriteMixPage(MixPrintPage(*m_mix));
    if (!TellIfReportNotWritten(services().messages(), page))
        return;
    ui->wbAnalysis->showFile(page.value());
    if (services().messages().question(windowtexts::Print + QLatin1Char('?'), true) == UserMessages::Answer::Yes)
        ui->wbAnalysis->print();
}

// ---- Saving page ------------------------------------------------------------------------------------------

void TfrmFeedCalc_Child::btnSaveFeedClick()
{
    TForListe *target = listNamed(ui->cbSaveMixFeedlist->currentText());
    if (!target)
        return;
    std::unique_ptr<TFor> feed = BuildMixFeed(*m_mix, ui->cbFortype->currentIndex(), ui->edFeedName->text());
    if (!feed)
        return;
    const QString name = feed->Fornavn();
    if (target->HarDublett(name)) {
        if (services().messages().question(MixReplaceQuestion(name, target->ForlisteNavn()), true) !=
            UserMessages::Answer::Yes) {
            services().messages().information(horsetexts::NieuweNaam + QStringLiteral(": ") + name);
            ui->edFeedName->setFocus();
            return;
        }
        ReplaceMixFeed(*target, *feed);
        return;
    }
    if (services().messages().question(MixAddQuestion(name, target->ForlisteNavn()), true) == UserMessages::Answer::Yes)
        if (const Outcome saved = AddMixFeed(*target, *feed); !saved)
            services().messages().error(saved.error());
}

void TfrmFeedCalc_Child::btnSaveListClick()
{
    SetMixListType(*m_mix, ui->cbFortype->currentIndex());
    const QString typed = ui->edFeedMixListName->text().trimmed();
    const QStringList names = m_services.models ? m_services.models->Navneliste_GlobaleForlister() : QStringList();
    const Result<MixListSave> plan = PlanMixListSave(*m_mix, typed, names);
    if (!plan) {
        services().messages().error(windowtexts::GeenNaamMenglijst.arg(typed, plan.error()));
        ui->edFeedMixListName->setFocus();
        return;
    }
    switch (*plan) {
    case MixListSave::WriteOwn:
        if (const Outcome written = WriteMixList(*m_mix); !written)
            services().messages().error(written.error());
        break;
    case MixListSave::WriteCopy: {
        std::unique_ptr<TForListe> copy = MixListCopy(*m_mix, typed);
        if (const Outcome written = WriteMixList(*copy); !written) {
            services().messages().error(written.error());
            break;
        }
        if (m_services.models)
            m_services.models->AddGlobalFeedlist(std::move(copy));
        services().messages().information(MixListSavedText(typed));
        break;
    }
    case MixListSave::NameTaken:
        services().messages().information(MixListNameTakenText(typed));
        ui->edFeedMixListName->setFocus();
        break;
    case MixListSave::AskReplace:
        if (services().messages().question(MixListReplaceQuestion(m_mix->ForlisteNavn()), false) ==
            UserMessages::Answer::Yes) {
            if (const Outcome written = WriteMixList(*m_mix); !written)
                services().messages().error(written.error());
        }
        break;
    }
}

void TfrmFeedCalc_Child::addToHorse()
{
    QString horseName;
    QString stableName;
    if (!m_services.models || !SplitHorseEntry(ui->cbHesteListe->currentText(), horseName, stableName))
        return;
    THest *horse = m_services.models->LeverHesteNode_prStall(stableName, horseName);
    if (!horse)
        return;
    std::unique_ptr<TFor> feed = BuildMixFeed(*m_mix, ui->cbFortype->currentIndex(), ui->edFeedName->text());
    if (!feed)
        return;
    feed->SetValgt(true);
    horse->ForListe()->Add(feed->Autokopier(horse->ForListe()));
    if (m_services.openNode)
        m_services.openNode(*horse);
    else
        OpenWindow(*horse);
    openHorseOnAllocation(*horse);
}

void TfrmFeedCalc_Child::openHorseOnAllocation(THest &horse)
{
    // The horse window shows its feeding page with the allocation sub-page; its own page
    // changes run as when the user picks them.
    auto *window = qobject_cast<QWidget *>(OpenedWindow(horse));
    if (!window)
        return;
    auto *pcForm = window->findChild<QTabWidget *>(QStringLiteral("pcForm"));
    auto *feeding = window->findChild<QWidget *>(QStringLiteral("tsFeedsAndfeeding"));
    auto *pcForing = window->findChild<QTabWidget *>(QStringLiteral("pcForing"));
    auto *allocation = window->findChild<QWidget *>(QStringLiteral("tsAllocateFeed"));
    if (pcForm && feeding)
        pcForm->setCurrentWidget(feeding);
    if (pcForing && allocation)
        pcForing->setCurrentWidget(allocation);
}

// ---- Registration ------------------------------------------------------------------------------------------

void RegisterFeedCalcWindow(WindowManager &windows, FeedCalcServices services)
{
    windows.registerWindow<TForListe>(WindowKind::FeedMix, [program = windows.services(), services](TForListe &list) {
        return new TfrmFeedCalc_Child(list, program, services);
    });
}

}  // namespace havrion
