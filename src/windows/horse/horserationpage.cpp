#include "windows/horse/horserationpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextBrowser>
#include <QUrl>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/forrapporter.h"
#include "foundation/analysearray.h"
#include "foundation/countries.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "ui_horserationpage.h"
#include "windows/common/frmmemo.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/common/sharedwindows.h"
#include "windows/horse/horsestoreprompts.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>

namespace havrion {

namespace {

// Prices: up to 8 integer digits and 2 decimals.
class PriceDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor)) {
            spin->setDecimals(2);
            spin->setRange(0.0, 99999999.99);
            spin->setAlignment(Qt::AlignCenter);
            spin->setStyleSheet(QStringLiteral("background: yellow"));
        }
        return editor;
    }
};

double priceValue(const QTableWidgetItem *item) { return item ? item->data(Qt::EditRole).toDouble() : 0.0; }

}  // namespace

THorseRationPage::THorseRationPage(THest &horse, QWidget *parent)
    : QWidget(parent), m_horse(horse), ui(std::make_unique<Ui::HorseRationPage>())
{
    ui->setupUi(this);
    otRation = ui->otRation;
    vlbGetNutrientInfo = ui->vlbGetNutrientInfo;
    wbForplan = ui->wbForplan;
    lblPrice = ui->lblPrice;
    btnSimpleRationsheet = ui->btnSimpleRationsheet;
    btnAddRationComments = ui->btnAddRationComments;
    btnClear = ui->btnClear;
    btnToggleText_Percentage = ui->btnToggleText_Percentage;
    cbNutrientErrorsInPrint = ui->cbNutrientErrorsInPrint;
    btnPrint_Ration = ui->btnPrint_Ration;
    btnClipCopy_Ration = ui->btnClipCopy_Ration;
    btnStore_Ration = ui->btnStore_Ration;
    btnEmail_Ration = ui->btnEmail_Ration;

    otRation->setColumnWidth(0, 228);
    otRation->setColumnWidth(1, 65);
    otRation->setColumnWidth(2, 79);
    otRation->setItemDelegateForColumn(2, new PriceDelegate(otRation));
    otRation->installEventFilter(this);
    btnSimpleRationsheet->setText(RationViewCaption(RationViewState::ShortOffered));
    cbNutrientErrorsInPrint->setChecked(preferencesOrDefaults().NutrientErrorsInPrint);
    // The table keeps room for its three columns (and a scroll bar); the nutrient list
    // below it takes the same width.
    otRation->setMinimumWidth(228 + 65 + 79 + 2 * otRation->frameWidth() +
                              otRation->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
    vlbGetNutrientInfo->setMinimumWidth(otRation->minimumWidth());

    connect(btnSimpleRationsheet, &QPushButton::clicked, this, &THorseRationPage::btnSimpleRationsheetClick);
    connect(btnAddRationComments, &QPushButton::clicked, this, &THorseRationPage::btnAddRationCommentsClick);
    connect(btnClear, &QPushButton::clicked, this, &THorseRationPage::btnClearClick);
    connect(btnToggleText_Percentage, &QPushButton::clicked, this, &THorseRationPage::btnToggleText_PercentageClick);
    connect(cbNutrientErrorsInPrint, &QCheckBox::clicked, this, &THorseRationPage::cbNutrientErrorsInPrintClick);
    connect(wbForplan->browser(), &QTextBrowser::sourceChanged, this, &THorseRationPage::browserReached);
    // The program's own resource pages (the extra-nutrients help) open here, so that
    // "Terug" leads back to the report; others go to the desktop.
    wbForplan->setLinkHandler([this](const QUrl &url) {
        const QUrl page = IsOwnResourcePage(url) ? FetchOwnResourcePage(url) : QUrl();
        if (!page.isEmpty())
            wbForplan->browser()->setSource(page);
        return !page.isEmpty();
    });
    connect(btnPrint_Ration, &QPushButton::clicked, this, [this] {
        QPrinter printer(QPrinter::HighResolution);
        btnPrint_RationClick(&printer, true);
    });
    connect(ui->btnGrafikk, &QPushButton::clicked, this, &THorseRationPage::graphicsRequested);
    connect(vlbGetNutrientInfo, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit nutrientHelpRequested(vlbGetNutrientInfo->row(item)); });
    connect(btnClipCopy_Ration, &QPushButton::clicked, this, &THorseRationPage::btnClipCopy_RationClick);
    connect(btnStore_Ration, &QPushButton::clicked, this, [this] { btnStore_RationClick(); });
    connect(btnEmail_Ration, &QPushButton::clicked, this, &THorseRationPage::btnEmail_RationClick);
    connect(otRation, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // The table is rebuilt by the edit's recomputation: not while its item reports.
        if (!m_filling && item->column() == 2) {
            const int row = item->row();
            const double price = priceValue(item);
            QMetaObject::invokeMethod(
                this, [this, row, price] { priceEdited(row, price); }, Qt::QueuedConnection);
        }
    });
    connect(otRation, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        TFor *feed = row > 0 ? m_horse.ForListe()->GetFor(row - 1) : nullptr;
        if (feed && HasSharedWindows())
            VisHTMLText(GetAnalyserCompleteAsHTML(*feed), feed->Fornavn(), 0, false);
    });
    // Enter in the price editor keeps the value and moves one row down (from the last
    // row back to row 1).
    connect(otRation->itemDelegateForColumn(2), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache)
                    return;
                const int rows = otRation->rowCount();
                if (rows < 2)
                    return;
                const int next = otRation->currentRow() + 1 >= rows ? 1 : otRation->currentRow() + 1;
                otRation->setCurrentCell(next, otRation->currentColumn());
            });
    LocalPercentageDeviationInRation = preferencesOrDefaults().ShowPercentageDeviationInRation;
}

THorseRationPage::~THorseRationPage() = default;

void THorseRationPage::setShopMode(bool shop)
{
    m_shop = shop;
    btnClipCopy_Ration->setVisible(!shop);
    btnStore_Ration->setVisible(!shop);
    btnSimpleRationsheet->setVisible(true);
}

bool THorseRationPage::switchVisible() const { return !btnSimpleRationsheet->isHidden(); }

RationViewState THorseRationPage::viewState() const
{
    RationViewState state = RationViewState::ShortOffered;
    RationViewFromCaption(btnSimpleRationsheet->text(), &state);
    return state;
}

void THorseRationPage::setViewState(RationViewState state) { btnSimpleRationsheet->setText(RationViewCaption(state)); }

QString THorseRationPage::shownFile() const
{
    const QUrl url = wbForplan->source();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

void THorseRationPage::showReport(int reportNo)
{
    const QString path = m_horse.PathHorseInfoFileName(reportNo);
    if (!path.isEmpty())
        wbForplan->showFile(path);
}

void THorseRationPage::enterPage()
{
    m_horse.Beregnbehov();
    m_horse.Beregnresultat();
    TForListe *list = m_horse.ForListe();
    lblPrice->setText(CurrencySymbol(preferencesOrDefaults().GSpraakNr) + QLatin1Char(' ') +
                      FloatToFixedText(8, 2, list ? list->RasjonsPris() : 0.0).trimmed() + QStringLiteral("/d"));
    fillTable();
    BuildNutrientLines();
    NutrientErrorTextIncluded = cbNutrientErrorsInPrint->isChecked();
    m_horse.LagForplanAsHTMLFil(NutrientErrorTextIncluded);
    m_horse.LagForplanExtendedAsHTMLFil(NutrientErrorTextIncluded);
    m_horse.LagRationSimpleAsHTMLFil();
    MeldingOmPrisEndret = false;
    if (m_shop) {
        showReport(horsereport::RationShort);
    } else {
        showReport(horsereport::RationExtended);
        setViewState(RationViewState::ShortOffered);
    }
}

void THorseRationPage::fillTable()
{
    m_filling = true;
    TForListe *list = m_horse.ForListe();
    const int feeds = list ? list->AntallFor() : 0;
    otRation->clearContents();
    otRation->setRowCount(feeds + 1);
    if (feeds > 0) {
        const QString currency = CurrencySymbol(preferencesOrDefaults().GSpraakNr);
        const QStringList headings = {QStringLiteral("Voedernaam"), currency + QStringLiteral("/d"),
                                      currency + QStringLiteral("/kg")};
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(headings[c]);
            item->setFlags(Qt::ItemIsEnabled);
            otRation->setItem(0, c, item);
        }
    }
    for (int i = 0; i < feeds; ++i) {
        const TFor *feed = list->GetFor(i);
        if (!feed)
            continue;
        const int category = feed->Fortype();
        const QString amount = IForKlasse(TilskuddsforKategorier, category)
                                   ? FloatToFixedPadded(5, 1, feed->TildeltKg() * 1000.0) + QStringLiteral("  g")
                                   : FloatToFixedPadded(5, 1, feed->TildeltKg()) + QStringLiteral(" kg");
        auto *name = new QTableWidgetItem(amount + QStringLiteral("  ") + feed->Fornavn());
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto *cost =
            new QTableWidgetItem(feed->Pris() != 0.0 ? FloatToFixedPadded(6, 2, feed->Pris() * feed->TildeltKg())
                                                     : PadLeftToWidth(QStringLiteral("0"), 6));
        cost->setTextAlignment(Qt::AlignCenter);
        cost->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto *price = new QTableWidgetItem;
        price->setData(Qt::EditRole, feed->Pris());
        price->setTextAlignment(Qt::AlignCenter);
        price->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        otRation->setItem(i + 1, 0, name);
        otRation->setItem(i + 1, 1, cost);
        otRation->setItem(i + 1, 2, price);
    }
    m_filling = false;
}

void THorseRationPage::BuildNutrientLines()
{
    m_nutrientLines.clear();
    for (int index : RationNutrientIndexes(nationalTables().UseNutrientInRation)) {
        QString line = NationalNutrientName(index) + QStringLiteral("  ");
        const double requirement = m_horse.Behov ? m_horse.Behov->GetAnalyse(index) : 0.0;
        const double result = m_horse.Resultat ? m_horse.Resultat->GetAnalyse(index) : 0.0;
        line += NutrientShareText(result, requirement);
        m_nutrientLines << line;
    }
    vlbGetNutrientInfo->clear();
    vlbGetNutrientInfo->addItems(m_nutrientLines);
    colourNutrientLines();
}

void THorseRationPage::colourNutrientLines()
{
    const QList<int> indexes = RationNutrientIndexes(nationalTables().UseNutrientInRation);
    for (int row = 0; row < vlbGetNutrientInfo->count() && row < indexes.size(); ++row) {
        QListWidgetItem *item = vlbGetNutrientInfo->item(row);
        item->setBackground(Qt::white);
        item->setForeground(m_horse.Avvik[size_t(indexes[row])] ? QColor(255, 0, 0) : QColor(Qt::black));
    }
}

void THorseRationPage::btnSimpleRationsheetClick()
{
    RationViewState state;
    if (!RationViewFromCaption(btnSimpleRationsheet->text(), &state))
        return;
    state = RationViewAfterClick(state);
    setViewState(state);
    showReport(RationViewShownReport(state));
}

void THorseRationPage::browserReached(const QUrl &url)
{
    setViewState(RationViewAfterNavigation(viewState(), url.toString()));
}

void THorseRationPage::btnAddRationCommentsClick()
{
    m_horse.AgentMessage.clear();
    if (!HasSharedWindows())
        return;
    TfrmMemo &memo = frmMemo();
    memo.setWindowTitle(QStringLiteral("Consultants voederadvies "));
    if (memo.exec() != QDialog::Accepted)
        return;
    QString advice;
    for (const QString &line : memo.meTekst->toPlainText().split(QLatin1Char('\n')))
        advice += line + QStringLiteral("<br>");
    m_horse.AgentMessage = advice;
    m_horse.LagForplanExtendedAsHTMLFil(NutrientErrorTextIncluded);
    showReport(horsereport::RationExtended);
}

void THorseRationPage::btnClearClick()
{
    m_horse.AgentMessage.clear();
    m_horse.LagForplanExtendedAsHTMLFil(NutrientErrorTextIncluded);
    showReport(horsereport::RationExtended);
}

void THorseRationPage::btnToggleText_PercentageClick()
{
    LocalPercentageDeviationInRation = !LocalPercentageDeviationInRation;
    if (HasPreferences())
        SetStored(preferences(), preferences().ShowPercentageDeviationInRation, LocalPercentageDeviationInRation);
    m_horse.LagForplanExtendedAsHTMLFil(false);
    showReport(horsereport::RationExtended);
}

void THorseRationPage::cbNutrientErrorsInPrintClick()
{
    const bool ticked = cbNutrientErrorsInPrint->isChecked();
    if (ticked != NutrientErrorTextIncluded) {
        if (m_shop) {
            m_horse.LagForplanAsHTMLFil(ticked);
            showReport(horsereport::RationSheet);
        } else {
            m_horse.LagForplanExtendedAsHTMLFil(ticked);
            showReport(horsereport::RationExtended);
        }
    }
    NutrientErrorTextIncluded = ticked;
}

void THorseRationPage::priceEdited(int row, double price)
{
    TForListe *list = m_horse.ForListe();
    TFor *feed = list && row > 0 ? list->GetFor(row - 1) : nullptr;
    if (!feed)
        return;
    feed->SetPris(price);
    const int current = otRation->currentRow();
    const int column = otRation->currentColumn();
    if (m_entryStep)
        m_entryStep();
    else
        enterPage();
    MeldingOmPrisEndret = true;
    if (current >= 0)
        otRation->setCurrentCell(current, column);
}

void THorseRationPage::leaveRationTable()
{
    if (!MeldingOmPrisEndret)
        return;
    MeldingOmPrisEndret = false;
    userMessages().information(
        QStringLiteral("Je hebt nu de prijs lokaal veranderd") + QLatin1Char(' ') + QLatin1Char('"') + m_horse.Navn() +
        QLatin1Char('"') + QLatin1Char('.') + QLatin1Char('\r') +
        QStringLiteral("Gebruik de stal voerlijst om de prijzen te veranderen voor alle paarden op stal") +
        QLatin1Char('!'));
}

bool THorseRationPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == otRation && event->type() == QEvent::FocusOut) {
        auto *focus = static_cast<QFocusEvent *>(event);
        // Focus moving into the table's own editor is not leaving the table.
        if (focus->reason() != Qt::PopupFocusReason && !otRation->isAncestorOf(QApplication::focusWidget()))
            leaveRationTable();
    }
    return QWidget::eventFilter(watched, event);
}

bool THorseRationPage::btnPrint_RationClick(QPrinter *printer, bool askUser)
{
    return PrintHorseDocument(wbForplan->browser()->document(), printer, this, askUser);
}

void THorseRationPage::btnClipCopy_RationClick()
{
    QString html;
    switch (RationClipboardReport(viewState(), switchVisible())) {
    case horsereport::RationExtended: html = m_horse.ForplanExtendedAsHTML(NutrientErrorTextIncluded); break;
    case horsereport::RationShort: html = m_horse.RationSimpleAsHTML(); break;
    default: break;
    }
    CopyHorseReportToClipboard(html);
}

StoredReportResult THorseRationPage::btnStore_RationClick(ReportStorePrompts *prompts)
{
    THorseStorePrompts windowPrompts(this);
    ReportStorePrompts &ask = prompts ? *prompts : windowPrompts;
    const int report = RationStoreReport(viewState());
    const QString html = report == horsereport::RationShort ? m_horse.RationSimpleAsHTML()
                                                            : m_horse.ForplanExtendedAsHTML(NutrientErrorTextIncluded);
    return StoreHorseReport(m_horse, report, html, ask);
}

void THorseRationPage::btnEmail_RationClick()
{
    ReportResult written;
    switch (RationMailReport(viewState(), switchVisible())) {
    case horsereport::RationSheet:
        written = m_horse.LagForplanAsHTMLFil(preferencesOrDefaults().NutrientErrorsInPrint);
        break;
    case horsereport::RationShort: written = m_horse.LagRationSimpleAsHTMLFil(); break;
    default: return;
    }
    if (written)
        MailHorseReport(m_horse, written.path);
}

}  // namespace havrion
