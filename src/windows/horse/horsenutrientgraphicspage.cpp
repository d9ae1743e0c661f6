/*
 * Keeps a nutrient list with help pages and two pictures, all drawn from the values its source
 * returns for the current shop mode. DrawNutrientGraphics() renders both pictures into image
 * members, and the tab labels, printer, clipboard, JPEG files and mail take them from there. A
 * stale flag lets entering the page on the diet-help tab skip the drawing; the output methods call
 * ensurePictures() first to make up for it. Help pages go the other way: a list row becomes a
 * nutrient, its HTML is written to a temp file, and the panel's browser shows that file.
 */
#include "windows/horse/horsenutrientgraphicspage.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextBrowser>

#include "feeds/feedtexts.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/nutrientgraphics.h"
#include "horses/rasjonsgrafikk.h"
#include "horses/rationview.h"
#include "horses/stallinforules.h"
#include "ui_horsenutrientgraphicspage.h"
#include "windows/common/directprint.h"
#include "windows/common/reportnotwritten.h"
#include "windows/common/reportview.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace W = nutrientgraphicswords;

THorseNutrientGraphicsPage::THorseNutrientGraphicsPage(std::unique_ptr<NutrientGraphicsSource> source,
                                                       const WindowServices &services, QWidget *parent)
    : QTabWidget(parent), m_source(std::move(source)), ui(std::make_unique<Ui::HorseNutrientGraphicsPage>()),
      m_services(services)
{
    ui->setupUi(this);
    // The start tab is chosen before currentChanged is connected, so this neither fills the list
    // nor draws a picture.
    setCurrentWidget(ui->tsDiethelp);
    ui->paNutrientInfo->hide();
    ui->wbNutrientInfo->setButtonsShown(false);
    ui->imgArk->setFixedSize(kSupplyGraphicWidth, kSupplyGraphicHeight);
    ui->imgark2->setFixedSize(kContributionGraphicWidth, kContributionGraphicHeight);

    // Choosing a graphic tab redraws both pictures from the source's present values, even when
    // they are not stale. While m_drawing is set the caller has just drawn them, so the tab change
    // does not draw again.
    connect(this, &QTabWidget::currentChanged, this, [this] {
        QWidget *page = currentWidget();
        if (page == ui->tsDiethelp) {
            ui->paNutrientInfo->hide();
            tsDiethelpShow();
        } else if (!m_drawing) {
            DrawNutrientGraphics();
        }
    });
    connect(ui->vlbNutrients, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { vlbNutrientsDblClick(ui->vlbNutrients->row(item)); });
    connect(ui->btnAndrestoffer, &QPushButton::clicked, this, &THorseNutrientGraphicsPage::btnAndrestofferClick);
    auto print = [this] {
        QPrinter printer(QPrinter::HighResolution);
        printPictures(&printer, true);
    };
    connect(ui->btnPrint_Rationgraphics, &QPushButton::clicked, this, print);
    connect(ui->btnPrint_NutrientContribution, &QPushButton::clicked, this, print);
    connect(ui->btnClipCopy_Rationgraphics, &QPushButton::clicked, this, [this] { copyPicture(false); });
    connect(ui->btnClipCopy_NutrientContribution, &QPushButton::clicked, this, [this] { copyPicture(true); });
    connect(ui->btnSave_RationGraphics, &QPushButton::clicked, this, [this] { savePicture(false); });
    connect(ui->btnSave_NutrientContribution, &QPushButton::clicked, this, [this] { savePicture(true); });
    connect(ui->btnEmail_RationGraphics, &QPushButton::clicked, this, [this] { mailPicture(false); });
    connect(ui->btnEmail_NutrientContribution, &QPushButton::clicked, this, [this] { mailPicture(true); });
    // Mailing needs both a mail program and a source that can mail. The tooltip below is set just
    // for the second case, where the source is the one that refuses.
    const bool canMail = CanOpenMail() && m_source->canMail();
    ui->btnEmail_RationGraphics->setEnabled(canMail);
    ui->btnEmail_NutrientContribution->setEnabled(canMail);
    if (!m_source->canMail()) {
        ui->btnEmail_RationGraphics->setToolTip(windowtexts::NietBeschikbaar);
        ui->btnEmail_NutrientContribution->setToolTip(windowtexts::NietBeschikbaar);
    }
    if (!m_source->hasRequirement()) {
        // Without a requirement there is no nutrient list and no diet help of it.
        ui->vlbNutrients->setEnabled(false);
        ui->vlbNutrients->setToolTip(windowtexts::NietBeschikbaar);
    }
}

THorseNutrientGraphicsPage::~THorseNutrientGraphicsPage() = default;

// Expects requirement and result to be current already, because a drawing made here comes before
// the calculate() in tsDiethelpShow().
void THorseNutrientGraphicsPage::enterPage()
{
    // The two pictures are drawn only for a tab that shows one; the diet-help tab (where
    // the page starts) does not, and a graphic tab chosen later draws them anyway.
    if (currentWidget() == ui->tsForplanSoyler || currentWidget() == ui->tsNutrientContribution)
        DrawNutrientGraphics();
    else
        m_picturesStale = true;
    tsDiethelpShow();
    ui->paNutrientInfo->hide();
}

// Redraws when enterPage() put the drawing off; it does not notice that the horse has changed
// since. The flag starts false, so enterPage() or a drawing has to come first, otherwise the
// images are still null.
void THorseNutrientGraphicsPage::ensurePictures()
{
    if (m_picturesStale)
        DrawNutrientGraphics();
}

// Returns a reference to the member, which the next drawing changes; a caller that wants to keep
// this state must copy the image.
const QImage &THorseNutrientGraphicsPage::supplyPicture()
{
    ensurePictures();
    return m_supply;
}

const QImage &THorseNutrientGraphicsPage::contributionPicture()
{
    ensurePictures();
    return m_contribution;
}

void THorseNutrientGraphicsPage::DrawNutrientGraphics()
{
    m_picturesStale = false;
    const NutrientGraphicsValues values = m_source->values(m_shop);
    // Without a requirement the supply picture becomes a notice of the same size, so the label,
    // print and save paths need no special case. The contribution picture is drawn either way.
    if (m_source->hasRequirement())
        DrawSupplyGraphic(m_supply, values, tabText(indexOf(ui->tsForplanSoyler)));
    else
        DrawGraphicNotAvailable(m_supply, kSupplyGraphicWidth, kSupplyGraphicHeight, values,
                                tabText(indexOf(ui->tsForplanSoyler)), windowtexts::NietBeschikbaar);
    DrawContributionGraphic(m_contribution, values, tabText(indexOf(ui->tsNutrientContribution)));
    // The labels hold pixmaps converted from the images, so they have to be set again after each
    // drawing.
    ui->imgArk->setPixmap(QPixmap::fromImage(m_supply));
    ui->imgark2->setPixmap(QPixmap::fromImage(m_contribution));
}

void THorseNutrientGraphicsPage::tsDiethelpShow()
{
    // The calculation runs before the early return, so a horse without a requirement is
    // recalculated too; it just gets an empty list.
    m_source->calculate();
    ui->vlbNutrients->clear();
    if (!m_source->hasRequirement())
        return;
    // The ration page's nutrient lines, coloured alike.
    const NutrientGraphicsValues values = m_source->values(m_shop);
    // The value arrays are indexed by nutrient number, not by list row. If the indexes were 0, 2
    // and 5, row 1 would read element 2 of each array. vlbNutrientsDblClick() has to translate a
    // row back for the same reason.
    for (int index : RationNutrientIndexes(nationalTables().UseNutrientInRation)) {
        const auto k = size_t(index);
        auto *item = new QListWidgetItem(
            NutrientLineText(NationalNutrientName(index), values.resultat[k], values.behov[k], values.unknown[k]));
        item->setBackground(Qt::white);
        item->setForeground(NutrientLineColour(
            NutrientLineShadeOf(values.avvik[k], values.unknown[k], values.resultat[k], values.behov[k])));
        ui->vlbNutrients->addItem(item);
    }
}

// Reads the help file into lines and reports whether it was found. The warning is given here, so
// callers simply stop on false.
bool THorseNutrientGraphicsPage::helpFileFound(QStringList &lines) const
{
    const QString file = m_services.preferencesOrDefaults().FeedHelpFileName();
    bool found = false;
    lines = ReadFeedHelpFile(file, &found);
    if (!found)
        m_services.messages().warning(feedtexts::BestandNietGevonden + QLatin1Char(' ') + file);
    return found;
}

void THorseNutrientGraphicsPage::vlbNutrientsDblClick(int row)
{
    // Accepts rows 0 to 22. A row of -1, or one beyond the list, can arrive through showDietHelp()
    // and ends here quietly.
    if (row < 0 || row > 22 || !m_source->hasRequirement())
        return;
    const NutrientGraphicsValues values = m_source->values(m_shop);
    // A negative result means that no shown nutrient belongs to this row; it must not reach the
    // array lookups below.
    const int nutrient = NutrientOfListRow(values.shown, row);
    if (nutrient < 0)
        return;
    ui->grbNutrientInfo->setTitle(values.names[size_t(nutrient)]);
    QStringList lines;
    // The file is read just for nutrients whose help needs it. For the others lines stays empty
    // and a missing file causes no warning.
    if (DietHelpNeedsFile(values, nutrient) && !helpFileFound(lines))
        return;
    showHelpPage(DietHelpHtml(values, nutrient, lines));
}

void THorseNutrientGraphicsPage::btnAndrestofferClick()
{
    QStringList lines;
    if (!helpFileFound(lines))
        return;
    showHelpPage(MoreNutrientsHtml(lines));
}

void THorseNutrientGraphicsPage::showHelpPage(const QString &html)
{
    // Folder and name are joined without a separator, so TempDirectory() has to end in one. The
    // name is fixed: each help page overwrites the one before it.
    const QString path = m_services.preferencesOrDefaults().TempDirectory() + QString(W::DietHelpFile);
    const Result<QString> written = WriteReportFile(path, html);
    if (!TellIfReportNotWritten(m_services.messages(), written))
        return;
    ui->paNutrientInfo->show();
    ui->wbNutrientInfo->browser()->clearHistory();
    // Read once: the view reads a page written again under the name it shows.
    ui->wbNutrientInfo->showFile(written.value());
}

// Draws first and then switches tabs with m_drawing set, because the tab change signal runs inside
// setCurrentWidget() and would otherwise draw a second time. The rollback object clears the flag
// on return.
void THorseNutrientGraphicsPage::showRationGraphic()
{
    DrawNutrientGraphics();
    const QScopedValueRollback<bool> drawn(m_drawing, true);
    setCurrentWidget(ui->tsForplanSoyler);
}

void THorseNutrientGraphicsPage::showDietHelp(int row)
{
    // If the diet-help tab is already in front, no change signal comes, hence the explicit
    // tsDiethelpShow() that follows. The tab has to change before the help is shown, since the
    // change handler hides the help panel.
    setCurrentWidget(ui->tsDiethelp);
    tsDiethelpShow();
    if (row >= 0 && row < ui->vlbNutrients->count())
        ui->vlbNutrients->setCurrentRow(row);
    vlbNutrientsDblClick(row);
}

// Returns true when the page was handed over without an error. False covers a null printer, a
// cancelled dialog and a failed print; the last of these is also told to the user.
bool THorseNutrientGraphicsPage::printPictures(QPrinter *printer, bool askUser)
{
    if (!printer)
        return false;
    printer->setPageOrientation(QPageLayout::Portrait);
    printer->setDocName(m_source->horseName());
    if (askUser && !ChoosePrinter(*printer, this, m_services.messages(), true))
        return false;
    // Comes after the dialog, so a cancelled print costs no drawing.
    ensurePictures();
    // A print that could not be started or did not finish is told, never passed for printed.
    QPainter painter;
    if (!painter.begin(printer)) {
        m_services.messages().error(windowtexts::AfdrukkenMislukt);
        return false;
    }
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    PaintNutrientGraphicsPage(painter, page.width(), page.height(), m_source->horseName(), m_supply, m_contribution);
    // end() stands first so that the painting is finished before the printer's state is read; a
    // failure can show up in either of them.
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        m_services.messages().error(windowtexts::AfdrukkenMislukt);
        return false;
    }
    return true;
}

void THorseNutrientGraphicsPage::copyPicture(bool contribution)
{
    ensurePictures();
    QGuiApplication::clipboard()->setImage(contribution ? m_contribution : m_supply);
}

// The path is asked for before the pictures are brought up to date, so cancelling returns an empty
// string without drawing or writing.
QString THorseNutrientGraphicsPage::savePicture(bool contribution)
{
    const QString name = NutrientPictureFileName(contribution, m_source->horseName(), clock().today());
    const QString folder = m_source->horseFolder();
    const QString file =
        m_services.messages().saveFileName(QString(), QDir(folder).filePath(name), QStringLiteral("*.jpg"));
    if (file.isEmpty())
        return {};
    ensurePictures();
    if (const Outcome done = SaveImageAsJpeg(contribution ? m_contribution : m_supply, file); !done) {
        m_services.messages().error(done.error());
        return {};
    }
    return file;
}

QString THorseNutrientGraphicsPage::mailPicture(bool contribution)
{
    // As with the help page, the temp folder's text must end in a separator for the name to land
    // inside it.
    const QString file = m_services.preferencesOrDefaults().TempDirectory() +
                         NutrientPictureFileName(contribution, m_source->horseName(), clock().today());
    ensurePictures();
    if (const Outcome done = SaveImageAsJpeg(contribution ? m_contribution : m_supply, file); !done) {
        m_services.messages().error(done.error());
        return {};
    }
    // Reached after a successful write, so the mail step gets a file that exists. The file is not
    // removed here afterwards.
    m_source->mail(file);
    return file;
}

}  // namespace havrion
