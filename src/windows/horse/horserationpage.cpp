/*
 * Shows a horse's ration as a price table, a coloured nutrient list and an HTML report, all read
 * from one ration source. fillFigures() recomputes the ration and then fills table and list;
 * showReport() puts the chosen report in the browser and remembers its number for refresh(). The
 * caption of the view button doubles as the state that says which report is offered next, and the
 * clipboard, store and mail steps work from it. An edited price goes to the source, the page is
 * then rebuilt from it, and leaving the table afterwards tells the user that the price is local to
 * this horse.
 */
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

#include "feeds/feedtexts.h"
#include "foundation/countries.h"
#include "foundation/foundationtexts.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shownfigures.h"
#include "foundation/storedchange.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses/hestfeedingsource.h"
#include "horses/horsepagehints.h"
#include "horses/horsetexts.h"
#include "horses/storedreport.h"
#include "ui_horserationpage.h"
#include "widgets/controlreason.h"
#include "widgets/pricedelegate.h"
#include "windows/common/directprint.h"
#include "windows/common/frmmemo.h"
#include "windows/common/info_child.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/reportview.h"
#include "windows/common/sharedwindows.h"
#include "windows/horse/horsestoreprompts.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QPlainTextEdit>

namespace havrion {

namespace {

// A missing item counts as price 0. The edit role holds the number itself, so no displayed text
// has to be parsed.
double priceValue(const QTableWidgetItem *item) { return item ? item->data(Qt::EditRole).toDouble() : 0.0; }

}  // namespace

// Works on a source owned by the caller, which must outlive the page. No mailer is set here, and
// without one the mail button does nothing.
THorseRationPage::THorseRationPage(HorseRationSource &source, const WindowServices &services, QWidget *parent)
    : QWidget(parent), m_source(source), ui(std::make_unique<Ui::HorseRationPage>()), m_services(services)
{
    setup();
}

// Builds its own source around the horse and adds a mailer. The mailer keeps a reference to the
// horse, so the horse must outlive the page.
THorseRationPage::THorseRationPage(THest &horse, const WindowServices &services, QWidget *parent)
    : THorseRationPage(std::make_unique<THestFeedingSource>(horse, nullptr), services, parent)
{
    m_mailer = [&horse](const QString &file) { MailHorseReport(horse, file); };
}

// m_source refers into *m_own, so m_own must be declared before it in the class: members are
// initialised in declaration order, whatever the order written here.
THorseRationPage::THorseRationPage(std::unique_ptr<THestFeedingSource> own, const WindowServices &services,
                                   QWidget *parent)
    : QWidget(parent), m_own(std::move(own)), m_source(*m_own), ui(std::make_unique<Ui::HorseRationPage>()),
      m_services(services)
{
    setup();
}

void THorseRationPage::setup()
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
    otRation->setItemDelegateForColumn(2, new TPriceDelegate(otRation));
    // The table's focus changes are watched by eventFilter(), which decides when the notice about
    // a local price is due.
    otRation->installEventFilter(this);
    // This caption is the starting state of the view: viewState() reads it back from the button,
    // so other code should change it through setViewState().
    btnSimpleRationsheet->setText(RationViewCaption(RationViewState::ShortOffered));
    cbNutrientErrorsInPrint->setChecked(m_services.preferencesOrDefaults().NutrientErrorsInPrint());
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
        // An empty address, whether the link is foreign or its page could not be fetched, makes
        // the handler return false, and the link is then not opened in this browser.
        const QUrl page = IsOwnResourcePage(url) ? FetchOwnResourcePage(url).take() : QUrl();
        if (!page.isEmpty())
            wbForplan->browser()->setSource(page);
        return !page.isEmpty();
    });
    // The page's print goes to the default printer at once, without the print dialog.
    connect(btnPrint_Ration, &QPushButton::clicked, this,
            [this] { PrintOnDefaultPrinter(*wbForplan->browser()->document(), m_services.messages()); });
    connect(ui->btnGrafikk, &QPushButton::clicked, this, &THorseRationPage::graphicsRequested);
    connect(vlbGetNutrientInfo, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { emit nutrientHelpRequested(vlbGetNutrientInfo->row(item)); });
    connect(btnClipCopy_Ration, &QPushButton::clicked, this, &THorseRationPage::btnClipCopy_RationClick);
    connect(btnStore_Ration, &QPushButton::clicked, this,
            [this] { static_cast<void>(btnStore_RationClick()); });  // a failure is told there
    connect(btnEmail_Ration, &QPushButton::clicked, this, &THorseRationPage::btnEmail_RationClick);
    connect(ui->btnRationHelp, &QPushButton::clicked, this, [this] {
        VisHelpScreenURL(m_services, foundationtexts::Rantsoen,
                         m_services.preferencesOrDefaults().LocalInfofilePath() + QStringLiteral("/rations/rationsheet"));
    });
    connect(otRation, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // The table is rebuilt by the edit's recomputation: not while its item reports.
        if (!m_filling && item->column() == 2) {
            // Row and price are copied out of the item now, because the queued call runs later and
            // the rebuild it starts deletes the item.
            const int row = item->row();
            const double price = priceValue(item);
            QMetaObject::invokeMethod(
                this, [this, row, price] { priceEdited(row, price); }, Qt::QueuedConnection);
        }
    });
    // Row 0 holds the headings, so feed i stands on row i + 1: a double-click on row 3 asks for
    // the report of feed 2.
    connect(otRation, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        QString html, caption;
        if (row > 0 && m_source.feedReport(row - 1, &html, &caption))
            VisHTMLText(m_services, html, caption, 0, false);
    });
    // Enter in the price editor keeps the value and moves one row down (from the last
    // row back to row 1).
    connect(otRation->itemDelegateForColumn(2), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::SubmitModelCache)
                    return;
                // With fewer than two rows there is just the heading row and no feed to move to.
                const int rows = otRation->rowCount();
                if (rows < 2)
                    return;
                // With three feeds the table has 4 rows: from row 2 the step goes to 3, and from
                // row 3 it goes to 1, because 3 + 1 reaches the row count and row 0 is the
                // heading.
                const int next = otRation->currentRow() + 1 >= rows ? 1 : otRation->currentRow() + 1;
                otRation->setCurrentCell(next, otRation->currentColumn());
            });
    LocalPercentageDeviationInRation = m_services.preferencesOrDefaults().ShowPercentageDeviationInRation();
}

// Left to the base class, the child widgets would be deleted after this class's members, and so
// after a source the page owns itself.
THorseRationPage::~THorseRationPage()
{
    // The widgets read the page's source to the end: they go before it.
    qDeleteAll(findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly));
}

void THorseRationPage::setShopMode(bool shop)
{
    m_shop = shop;
    btnClipCopy_Ration->setVisible(!shop);
    btnStore_Ration->setVisible(!shop);
    btnSimpleRationsheet->setVisible(true);
}

// Asks whether the button was hidden on purpose. isVisible() would also be false while the window
// itself is not on screen.
bool THorseRationPage::switchVisible() const { return !btnSimpleRationsheet->isHidden(); }

// ShortOffered is the fallback set beforehand, in case the caption is not one that
// RationViewFromCaption() knows.
RationViewState THorseRationPage::viewState() const
{
    RationViewState state = RationViewState::ShortOffered;
    RationViewFromCaption(btnSimpleRationsheet->text(), &state);
    return state;
}

void THorseRationPage::setViewState(RationViewState state) { btnSimpleRationsheet->setText(RationViewCaption(state)); }

void THorseRationPage::showReport(int reportNo) { showReport(reportNo, NutrientErrorTextIncluded); }

// An empty report leaves the shown page and its remembered number as they were. The nutrient error
// choice is passed in, so a caller can show a report with a setting that differs from the stored
// flag.
void THorseRationPage::showReport(int reportNo, bool nutrientErrors)
{
    const QString html = m_source.rationReportHtml(reportNo, nutrientErrors);
    if (html.isEmpty())
        return;
    wbForplan->showHtml(html, m_source.reportDirectory());
    // Set after showHtml(), so that a navigation signal raised while the page loads cannot leave
    // the number at 0.
    m_shownReport = reportNo;
}

// The computation has to come first: the price line, the table and the nutrient list below all
// read its result.
void THorseRationPage::fillFigures()
{
    m_source.computeRation();
    lblPrice->setText(ShownCurrency() + QLatin1Char(' ') + PriceText(m_source.rationPrice()) + QStringLiteral("/d"));
    fillTable();
    BuildNutrientLines();
}

void THorseRationPage::refresh()
{
    fillFigures();
    // A number of 0 means that the user has followed a link to another page; that page then stays
    // open while the figures are renewed.
    if (m_shownReport != 0)
        showReport(m_shownReport);
}

// The full entry step: recomputes, takes over the tick box, forgets a pending price notice and
// returns to the first report. refresh() is the milder step that keeps the user's report.
void THorseRationPage::enterPage()
{
    fillFigures();
    // Must precede showReport(), whose one-argument form reads this flag.
    NutrientErrorTextIncluded = cbNutrientErrorsInPrint->isChecked();
    MeldingOmPrisEndret = false;
    if (m_shop) {
        showReport(horsereport::RationShort);
    } else {
        const int first = m_source.firstRationReport();
        showReport(first);
        // The button names the view that is not shown: when the short report is up it offers the
        // complete one, and otherwise the short one.
        setViewState(first == horsereport::RationShort ? RationViewState::CompleteOffered
                                                       : RationViewState::ShortOffered);
    }
}

void THorseRationPage::fillTable()
{
    // Setting items raises itemChanged. Without this flag the prices being filled in would be
    // taken for user edits, each starting another rebuild.
    m_filling = true;
    const int feeds = m_source.feedCount();
    otRation->clearContents();
    // One row more than there are feeds, for the headings. Without feeds a single row remains and
    // its cells stay empty.
    otRation->setRowCount(feeds + 1);
    if (feeds > 0) {
        const QString currency = ShownCurrency();
        const QStringList headings = {feedtexts::Voedernaam, currency + QStringLiteral("/d"),
                                      currency + QStringLiteral("/kg")};
        for (int c = 0; c < 3; ++c) {
            auto *item = new QTableWidgetItem(headings[c]);
            item->setFlags(Qt::ItemIsEnabled);
            otRation->setItem(0, c, item);
        }
    }
    for (int i = 0; i < feeds; ++i) {
        auto *name = new QTableWidgetItem(m_source.rationAmountText(i));
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto *cost = new QTableWidgetItem(m_source.rationDayPriceText(i));
        cost->setTextAlignment(Qt::AlignCenter);
        cost->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        auto *price = new QTableWidgetItem;
        // Stored as a number in the edit role, so the price editor and priceValue() both receive a
        // double.
        price->setData(Qt::EditRole, m_source.feedPrice(i));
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
    m_nutrientLines = m_source.nutrientLines();
    vlbGetNutrientInfo->clear();
    vlbGetNutrientInfo->addItems(m_nutrientLines);
    colourNutrientLines();
    // A ration without nutrient lines has no deviations to show as percentages or texts.
    EnableOrSayWhy(btnToggleText_Percentage, PercentageToggleHint(int(m_nutrientLines.size())));
}

// Colours are asked for by row number, so the list must keep the order in which the source gave
// its lines.
void THorseRationPage::colourNutrientLines()
{
    for (int row = 0; row < vlbGetNutrientInfo->count(); ++row) {
        QListWidgetItem *item = vlbGetNutrientInfo->item(row);
        item->setBackground(Qt::white);
        item->setForeground(NutrientLineColour(m_source.nutrientShade(row)));
    }
}

// The state after the click sets both the new caption and the report, which keeps the two in step.
// An unknown caption makes the click do nothing.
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
    // A page reached by a link is no ration report (those are shown without an address).
    if (!url.isEmpty())
        m_shownReport = 0;
    // The caption follows the navigation as well, since the view state is read from it by the
    // clipboard, store and mail steps.
    setViewState(RationViewAfterNavigation(viewState(), url.toString()));
}

void THorseRationPage::btnAddRationCommentsClick()
{
    // The old advice is emptied before the memo opens, so a new text replaces it instead of being
    // added to it.
    m_source.setAgentMessage(QString());
    if (!HasSharedWindows())
        return;
    TfrmMemo &memo = frmMemo();
    memo.setWindowTitle(horsetexts::ConsultantAdvies);
    if (memo.exec() != QDialog::Accepted)
        return;
    QString advice;
    // Each line gets its own break, the last one too: two lines "a" and "b" become "a<br>b<br>",
    // and an empty memo still gives one "<br>".
    for (const QString &line : memo.text().split(QLatin1Char('\n')))
        advice += line + QStringLiteral("<br>");
    m_source.setAgentMessage(advice);
    showReport(horsereport::RationExtended);
}

void THorseRationPage::btnClearClick()
{
    m_source.setAgentMessage(QString());
    showReport(horsereport::RationExtended);
}

// The new setting is stored before the report is built again. The report is asked for without
// nutrient error texts, whatever the tick box says, and the remembered flag is left alone.
void THorseRationPage::btnToggleText_PercentageClick()
{
    LocalPercentageDeviationInRation = !LocalPercentageDeviationInRation;
    if (m_services.hasPreferences())
        m_services.preferences().SetShowPercentageDeviationInRation(LocalPercentageDeviationInRation);
    showReport(horsereport::RationExtended, false);
}

void THorseRationPage::cbNutrientErrorsInPrintClick()
{
    const bool ticked = cbNutrientErrorsInPrint->isChecked();
    if (ticked != NutrientErrorTextIncluded) {
        // The new tick is passed explicitly because NutrientErrorTextIncluded still holds the old
        // value here; the flag is updated after the report has been shown.
        showReport(m_shop ? horsereport::RationSheet : horsereport::RationExtended, ticked);
    }
    NutrientErrorTextIncluded = ticked;
}

// Runs from the event queue after an edit. Nothing is rebuilt for the heading row or when the
// source does not take the price.
void THorseRationPage::priceEdited(int row, double price)
{
    if (row <= 0 || !m_source.setFeedPrice(row - 1, price))
        return;
    // The cell position is saved because the entry step rebuilds the table; it is restored at the
    // end so that the user can go on typing prices.
    const int current = otRation->currentRow();
    const int column = otRation->currentColumn();
    // An entry step set from outside takes the place of enterPage(), so a window can run its own
    // work around the recomputation.
    if (m_entryStep)
        m_entryStep();
    else
        enterPage();
    // Has to follow the entry step, since enterPage() clears this flag.
    MeldingOmPrisEndret = true;
    if (current >= 0)
        otRation->setCurrentCell(current, column);
}

void THorseRationPage::leaveRationTable()
{
    if (!MeldingOmPrisEndret)
        return;
    // Cleared before the message is shown: the message can move the focus again, and a second pass
    // through here would otherwise repeat it.
    MeldingOmPrisEndret = false;
    m_services.messages().information(
        QStringLiteral("Je hebt nu de prijs lokaal veranderd") + QLatin1Char(' ') + QLatin1Char('"') +
        m_source.horseName() + QLatin1Char('"') + QLatin1Char('.') + QLatin1Char('\r') +
        QStringLiteral("Gebruik de stal voerlijst om de prijzen te veranderen voor alle paarden op stal") +
        QLatin1Char('!'));
}

// Just listens: the event goes on to the base class, so the table still handles its focus loss. A
// focus change caused by a popup, such as a context menu, does not count as leaving.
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

// Prints the document now in the browser, which can also be a help page reached by a link.
bool THorseRationPage::btnPrint_RationClick(QPrinter *printer, bool askUser)
{
    return PrintHorseDocument(m_services.messages(), wbForplan->browser()->document(), printer, this, askUser);
}

// Fetches the report anew from the source according to the view state, not from what the browser
// shows. If neither report applies, html stays empty.
void THorseRationPage::btnClipCopy_RationClick()
{
    QString html;
    switch (RationClipboardReport(viewState(), switchVisible())) {
    case horsereport::RationExtended: html = m_source.rationExtendedHtml(NutrientErrorTextIncluded); break;
    case horsereport::RationShort: html = m_source.rationShortHtml(); break;
    default: break;
    }
    CopyHorseReportToClipboard(html);
}

// Uses the caller's prompts when given and the window's own message boxes otherwise. windowPrompts
// lives until the end of the method because ask may refer to it.
Result<StoredReport> THorseRationPage::btnStore_RationClick(ReportStorePrompts *prompts)
{
    THorseStorePrompts windowPrompts(m_services.messages(), this);
    ReportStorePrompts &ask = prompts ? *prompts : windowPrompts;
    const int report = RationStoreReport(viewState());
    const QString html = report == horsereport::RationShort ? m_source.rationShortHtml()
                                                            : m_source.rationExtendedHtml(NutrientErrorTextIncluded);
    // The same prompts object serves the storing and the telling of a failure, so a caller that
    // passes its own also receives the error.
    return TellIfNotStored(StoreReportWithDescription(EncodeHtmlLetters(html), m_source.reportBaseName(report),
                                                      m_source.reportDirectory(), ask),
                           ask);
}

// Without a mailer the click ends here. Just the ration sheet and the short report can be mailed;
// for another answer no file is written.
void THorseRationPage::btnEmail_RationClick()
{
    if (!m_mailer)
        return;
    const int report = RationMailReport(viewState(), switchVisible());
    if (report != horsereport::RationSheet && report != horsereport::RationShort)
        return;
    // The sheet follows the stored preference for nutrient errors, not the tick box on this page.
    const Result<QString> written =
        report == horsereport::RationSheet
            ? m_source.writeRationSheet(m_services.preferencesOrDefaults().NutrientErrorsInPrint())
            : m_source.writeRationShort();
    // The mailer is called just for a file that was written; a failed write has then already been
    // told.
    if (TellIfReportNotWritten(m_services.messages(), written))
        m_mailer(written.value());
}

void THorseRationPage::hidePriceLine() { lblPrice->hide(); }

bool THorseRationPage::nutrientErrorsInPrint() const { return cbNutrientErrorsInPrint->isChecked(); }

void THorseRationPage::setMailUnavailable(const QString &reason) { EnableOrSayWhy(btnEmail_Ration, reason); }

// One reason covers both buttons, as adding and clearing work on the same advice text.
void THorseRationPage::setAdviceUnavailable(const QString &reason)
{
    EnableOrSayWhy(btnAddRationComments, reason);
    EnableOrSayWhy(btnClear, reason);
}

}  // namespace havrion
