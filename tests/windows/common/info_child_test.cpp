#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "foundation/infoviewer.h"
#include "foundation/preferences.h"
#include "foundation/shopmode.h"
#include "foundation/textroutines.h"
#include "support/fieldinput.h"
#include "support/defaultprinter.h"
#include "support/fakewebservice.h"
#include "support/modalanswer.h"
#include "support/testenv.h"
#include "support/urlrecorder.h"
#include "windows/common/info_child.h"
#include "windows/common/reportview.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::click;
using test::control;

using UrlRecorder = test::DesktopUrlRecorder;

class InfoChildTest : public test::WindowTest {
protected:
    void TearDown() override
    {
        for (TInfo_Child *v : viewers())
            delete v;
        WindowTest::TearDown();
    }
    QList<TInfo_Child *> viewers() { return mainWindow().findChildren<TInfo_Child *>(); }
    static QString shownText(TInfo_Child *v) { return v->browser()->toPlainText(); }
};

TEST_F(InfoChildTest, TextViewerIsWideAsTheMainWindowSays)
{
    mainWindow().resize(1500, 800);
    TInfo_Child *v =
        VisHTMLText(services(), QStringLiteral("<p>Rantsoen van Blesen</p>"), QStringLiteral("Rantsoen"), 2, false);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->width(), 1200);
    EXPECT_EQ(v->height(), kViewerDesignedHeight);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Rantsoen"));
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(v->parentWidget(), &mainWindow());
    EXPECT_TRUE(shownText(v).contains(QStringLiteral("Rantsoen van Blesen")));
    EXPECT_FALSE(control<QToolButton>(v, "btnPrev")->isVisible());
    EXPECT_FALSE(control<QToolButton>(v, "btnForward")->isVisible());
    EXPECT_FALSE(control<QToolButton>(v, "btnTest")->isVisible());
    EXPECT_EQ(control<QToolButton>(v, "btnPrint")->text(), QStringLiteral("Print"));
    EXPECT_EQ(control<QToolButton>(v, "btnClose")->text(), CloseScreenCaption());
    EXPECT_EQ(control<QToolButton>(v, "btnPrev")->toolTip(), QStringLiteral("Vorige "));
    EXPECT_EQ(control<QToolButton>(v, "btnForward")->toolTip(), QStringLiteral("Volgende "));
    EXPECT_EQ(control<QLabel>(v, "lblDocURL")->text(), QString());
    EXPECT_FALSE(control<QWidget>(v, "paURL")->isVisible());
    ASSERT_NE(control<QTextBrowser>(v, "WB1"), nullptr);
}

// Every way of opening a viewer gives it the main window as owner: it closes with the
// main window and is found among its children.
TEST_F(InfoChildTest, EveryViewerBelongsToTheMainWindow)
{
    const QString path = world().saveFolder + QStringLiteral("owned.html");
    ASSERT_TRUE(test::writeFileBytes(path, "<p>Pagina</p>"));
    const QList<std::pair<const char *, TInfo_Child *>> opened{
        {"text", VisHTMLText(services(), QStringLiteral("<p>x</p>"), QStringLiteral("x"), 1, false)},
        {"file", VisHTMLFile(services(), QStringLiteral("Lijst"), path)},
        {"help", VisHelpScreenURL(services(), QStringLiteral("Help"), path)},
    };
    for (const auto &[how, viewer] : opened) {
        ASSERT_NE(viewer, nullptr) << how;
        EXPECT_EQ(viewer->parentWidget(), &mainWindow()) << how;
        EXPECT_TRUE(viewer->isWindow()) << how;
        EXPECT_TRUE(viewer->isVisible()) << how;
    }
    EXPECT_EQ(viewers().size(), 3);
}

TEST_F(InfoChildTest, EmptyCaptionKeepsTheTitleAndButtonsFollowTheCaller)
{
    TInfo_Child *v = VisHTMLText(services(), QStringLiteral("<p>x</p>"), QString(), 7, true);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->width(), kViewerDesignedWidth);
    EXPECT_TRUE(control<QToolButton>(v, "btnPrev")->isVisible());
    // no history: both disabled
    EXPECT_FALSE(control<QToolButton>(v, "btnPrev")->isEnabled());
    EXPECT_FALSE(control<QToolButton>(v, "btnForward")->isEnabled());
}

TEST_F(InfoChildTest, EachViewerKeepsItsOwnPageUntilItCloses)
{
    TInfo_Child *first = VisHTMLText(services(), QStringLiteral("<p>eerste</p>"), QStringLiteral("1"), 0, false);
    TInfo_Child *second = VisHTMLText(services(), QStringLiteral("<p>tweede</p>"), QStringLiteral("2"), 0, false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first->pageFile(), second->pageFile());
    first->browser()->reload();
    EXPECT_TRUE(shownText(first).contains(QStringLiteral("eerste")));
    EXPECT_FALSE(shownText(first).contains(QStringLiteral("tweede")));
    const QString page = first->pageFile();
    EXPECT_TRUE(page.startsWith(preferences().TempDirectory()));
    ASSERT_TRUE(QFileInfo::exists(page));
    click(first, "btnClose");
    test::runDeferredDeletes();
    EXPECT_FALSE(QFileInfo::exists(page));
    EXPECT_EQ(viewers().size(), 1);
}

TEST_F(InfoChildTest, UnwritableTemporaryFolderIsExplained)
{
    // The temporary folder's place is taken by a file.
    const QString temp = preferences().TempDirectory();
    QDir(temp).removeRecursively();
    QString folder = temp;
    folder.chop(1);
    ASSERT_TRUE(test::writeFileBytes(folder, "x"));
    EXPECT_EQ(VisHTMLText(services(), QStringLiteral("<p>x</p>"), QStringLiteral("x"), 0, false), nullptr);
    QFile::remove(folder);
    EXPECT_TRUE(viewers().isEmpty());
    ASSERT_EQ(messages().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(messages().texts(QStringLiteral("error")).first().contains(QStringLiteral("tijdelijke map")));
}

TEST_F(InfoChildTest, FileViewerShowsTheFile)
{
    const QString path = world().saveFolder + QStringLiteral("page.htm");
    ASSERT_TRUE(test::writeFileBytes(path, "<html><body><h1>Voederlijst</h1></body></html>"));
    TInfo_Child *v = VisHTMLFile(services(), QStringLiteral("Lijst"), path);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Lijst"));
    EXPECT_TRUE(shownText(v).contains(QStringLiteral("Voederlijst")));
    // the viewer never deletes a file it did not write
    click(v, "btnClose");
    test::runDeferredDeletes();
    EXPECT_TRUE(viewers().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(InfoChildTest, MissingFileGivesAMessageAndNoViewer)
{
    EXPECT_EQ(VisHTMLFile(services(), QStringLiteral("Lijst"), world().saveFolder + QStringLiteral("none.htm")),
              nullptr);
    EXPECT_EQ(messages().texts(QStringLiteral("error")).size(), 1);
    EXPECT_TRUE(viewers().isEmpty());
}

TEST_F(InfoChildTest, TestPagesAreNotDeveloped)
{
    EXPECT_EQ(VisHelpScreenURL(services(), QStringLiteral("Help"), QStringLiteral("http://x.invalid/TestPage")),
              nullptr);
    EXPECT_EQ(messages().texts(QStringLiteral("information")),
              QStringList{QStringLiteral("VisHelpScreenURL: Link not developed!\rhttp://x.invalid/TestPage")});
    EXPECT_TRUE(viewers().isEmpty());
}

TEST_F(InfoChildTest, WebPagesOpenInTheWebBrowser)
{
    UrlRecorder desktop;
    EXPECT_EQ(
        VisHelpScreenURL(services(), QStringLiteral("Help"), QStringLiteral("http://www.havrion.invalid/nl/help")),
        nullptr);
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.havrion.invalid/nl/help"))});
    EXPECT_TRUE(viewers().isEmpty());
    EXPECT_TRUE(messages().records.empty());
}

// A shop's customer reaches nothing of the desktop: a help page opens in the program's own
// viewer (fetched through the program's HTTP client), a mail address and a link in a page
// are not followed. The staff get the desktop's browser as everyone else does.
TEST_F(InfoChildTest, AShopCustomerSeesHelpInTheProgramsViewerAndFollowsNoLink)
{
    struct ShopCustomer {
        ShopCustomer() { SetShopMode(true); }
        ~ShopCustomer() { SetShopMode(false); }
    } customer;
    test::FakeWebService web;
    web.setReply(QStringLiteral("/help/shop"), {200, "<p>Klant modus uitgelegd</p>", 0, "text/html"});
    UrlRecorder desktop;
    const QString address = web.rootUrl() + QStringLiteral("help/shop");
    TInfo_Child *v = VisHelpScreenURL(services(), QStringLiteral("Help: Klant modus"), address);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(shownText(v).contains(QStringLiteral("Klant modus uitgelegd")));
    EXPECT_EQ(v->startUrl(), address);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Help: Klant modus"));
    EXPECT_EQ(VisHelpScreenURL(services(), QStringLiteral("Mail"), QStringLiteral("mailto:winkel@example.org")),
              nullptr);
    emit v->browser()->anchorClicked(QUrl(QStringLiteral("http://www.havrion.invalid/")));
    EXPECT_TRUE(OpenLink(QStringLiteral("http://www.havrion.invalid/")) == false);
    EXPECT_TRUE(desktop.opened.isEmpty());
    // A page that cannot be had is told, with its address; nothing goes to the desktop.
    const QString missing = web.rootUrl() + QStringLiteral("help/weg");
    EXPECT_EQ(VisHelpScreenURL(services(), QStringLiteral("Help"), missing), nullptr);
    ASSERT_EQ(messages().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_TRUE(messages().texts(QStringLiteral("warning")).first().contains(missing));
    EXPECT_TRUE(desktop.opened.isEmpty());

    // The staff, at the set-up, have the desktop.
    SetShopStaffPresent(true);
    EXPECT_EQ(VisHelpScreenURL(services(), QStringLiteral("Help"), address), nullptr);
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(address)});
}

TEST_F(InfoChildTest, LocalHelpPageKeepsItsAddressInTheLabel)
{
    const QString path = world().saveFolder + QStringLiteral("help.html");
    ASSERT_TRUE(test::writeFileBytes(path, "<p>Hulp</p>"));
    TInfo_Child *v = VisHelpScreenURL(services(), QStringLiteral("Gewichtshelp"), path);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->startUrl(), path);
    EXPECT_TRUE(control<QWidget>(v, "paURL")->isVisible());
    EXPECT_EQ(control<QLabel>(v, "lblDocURL")->text(), path);
    EXPECT_EQ(v->width(), kViewerDesignedWidth);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Gewichtshelp"));
    EXPECT_TRUE(shownText(v).contains(QStringLiteral("Hulp")));
}

TEST_F(InfoChildTest, LinksInAPageLeaveTheViewerForTheWebOnly)
{
    UrlRecorder desktop;
    const QString other = world().saveFolder + QStringLiteral("other.html");
    ASSERT_TRUE(test::writeFileBytes(other, "<p>Tweede pagina</p>"));
    TInfo_Child *v = VisHTMLText(services(), QStringLiteral("<a href=\"http://www.havrion.invalid/\">web</a>"),
                                 QStringLiteral("x"), 0, false);
    ASSERT_NE(v, nullptr);
    emit v->browser()->anchorClicked(QUrl(QStringLiteral("http://www.havrion.invalid/")));
    EXPECT_EQ(desktop.opened.size(), 1);
    emit v->browser()->anchorClicked(QUrl::fromLocalFile(other));
    EXPECT_TRUE(shownText(v).contains(QStringLiteral("Tweede pagina")));
    EXPECT_EQ(desktop.opened.size(), 1);
}

TEST_F(InfoChildTest, PrintGoesThroughThePrintDialog)
{
    TInfo_Child *v = VisHTMLText(services(), QStringLiteral("<p>x</p>"), QStringLiteral("x"), 0, false);
    ASSERT_NE(v, nullptr);
    bool asked = false;
    test::answerNextModal(
        [&asked](QWidget *w) {
            asked = qobject_cast<QPrintDialog *>(w) != nullptr;
            qobject_cast<QDialog *>(w)->reject();
        },
        QStringLiteral("printDialog"));
    click(v, "btnPrint");
    EXPECT_TRUE(asked);
}

// A shop's customer gets no print dialog (its print-to-file field opens a file dialog): the
// page goes to the default printer at once.
TEST_F(InfoChildTest, AShopCustomersPrintGoesToTheDefaultPrinterWithoutADialog)
{
    struct ShopCustomer {
        ShopCustomer() { SetShopMode(true); }
        ~ShopCustomer() { SetShopMode(false); }
    } customer;
    TInfo_Child *v = VisHTMLText(services(), QStringLiteral("<p>Rapport</p>"), QStringLiteral("x"), 0, false);
    ASSERT_NE(v, nullptr);
    const QString pdf = test::testRoot() + QStringLiteral("/viewer.pdf");
    const test::OpenedDialogs dialogs;
    const test::DefaultPrinterScope printer(PrintDestination::pdfFile(pdf));
    click(v, "btnPrint");
    EXPECT_EQ(dialogs.names(), QStringList());
    EXPECT_GT(QFileInfo(pdf).size(), 500);
}

TEST_F(InfoChildTest, CopyPutsThePageOnTheClipboardAsHtml)
{
    TInfo_Child *v = VisHTMLText(services(), QStringLiteral("<p>Haver &amp; hooi</p>"), QStringLiteral("x"), 0, false);
    ASSERT_NE(v, nullptr);
    click(v, "btnCopy");
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasHtml());
    EXPECT_TRUE(data->html().contains(QStringLiteral("<p>Haver &amp; hooi</p>")));
}

TEST_F(InfoChildTest, ReportViewStoresThePageWhereTheUserSays)
{
    TReportView view;
    view.setServices(services());
    view.show();
    const QString page = world().saveFolder + QStringLiteral("report.htm");
    ASSERT_TRUE(test::writeFileBytes(page, "<p>N\xfctrienten</p>\r\n"));
    ASSERT_TRUE(view.showFile(page));
    const QString target = world().saveFolder + QStringLiteral("stored.htm");
    messages().fileNames.push_back(target);
    click(&view, "btnStore");
    EXPECT_EQ(test::readFileBytes(target), QByteArray("<p>N\xfctrienten</p>\r\n"));
    // cancelled: nothing written
    QFile::remove(target);
    click(&view, "btnStore");
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(InfoChildTest, ReportViewShowsARewrittenPageAndItsNewPictureAgain)
{
    TReportView view;
    view.show();
    const QString page = world().saveFolder + QStringLiteral("weights.htm");
    const QString picture = world().saveFolder + QStringLiteral("curve.jpg");
    QFile::remove(picture);
    ASSERT_TRUE(test::writeFileBytes(page, "<p>Eerste</p><img src=\"curve.jpg\">"));
    ASSERT_TRUE(view.showFile(page));
    // The report is written again, now with its picture, and shown again from the same file.
    QImage curve(40, 30, QImage::Format_RGB32);
    curve.fill(Qt::red);
    ASSERT_TRUE(curve.save(picture, "JPG"));
    ASSERT_TRUE(test::writeFileBytes(page, "<p>Tweede</p><img src=\"curve.jpg\">"));
    ASSERT_TRUE(view.showFile(page));
    QTextDocument *document = view.browser()->document();
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Tweede")));
    const QVariant shown = document->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("curve.jpg")));
    EXPECT_FALSE(shown.value<QImage>().isNull());
}

// A page longer than the view is laid out to the width beside its scroll bar; a page that
// fits is laid out to the whole width, without a bar. Either way the page is laid out to
// the width it is shown at (a few pixels inside it, so that a table as wide as the page
// brings no sideways bar), and the bar comes and goes as the page needs it.
TEST_F(InfoChildTest, ReportViewLaysOutEachPageToTheWidthItIsShownAt)
{
    TReportView view;
    view.resize(500, 300);
    view.show();
    QTextBrowser *browser = view.browser();
    QByteArray longPage = "<table>";
    for (int row = 0; row < 80; ++row)
        longPage +=
            "<tr><td>Regel " + QByteArray::number(row) + "</td><td>" + QByteArray::number(row * 3) + "</td></tr>";
    longPage += "</table>";
    struct Case {
        const char *file;
        QByteArray text;
        bool bar;
    };
    QByteArray widePage = "<table width=\"100%\" cellspacing=\"1\" cellpadding=\"3\"><tr>";
    for (const char *heading : {"Eigenaar", "Informatie eigenaar", "Geboren", "Gewicht", "Rantsoen", "Kosten"})
        widePage += QByteArray("<th>") + heading + "</th>";
    widePage += "</tr></table>";
    // Each page from its file, and the same pages made in memory.
    for (const bool inMemory : {false, true}) {
        for (const Case &c : {Case{"long.htm", longPage, true}, Case{"short.htm", "<p>Kort</p>", false},
                              Case{"long2.htm", longPage, true}, Case{"wide.htm", widePage, false}}) {
            const QString page = world().saveFolder + QLatin1String(c.file);
            if (inMemory) {
                view.showHtml(QString::fromLatin1(c.text), world().saveFolder);
            } else {
                ASSERT_TRUE(test::writeFileBytes(page, c.text));
                ASSERT_TRUE(view.showFile(page));
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(browser->verticalScrollBar()->isVisible(), c.bar) << c.file << inMemory;
            EXPECT_EQ(browser->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded) << c.file << inMemory;
            EXPECT_EQ(qRound(browser->document()->textWidth()), browser->viewport()->width() - 4) << c.file << inMemory;
            EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0) << c.file << inMemory;
        }
    }
    // Every width: a page-wide table never needs the sideways bar.
    for (int width = 480; width < 520; ++width) {
        view.resize(width, 300);
        QCoreApplication::processEvents();
        EXPECT_EQ(browser->horizontalScrollBar()->maximum(), 0) << width;
    }
}

// A page made in memory that is shown again as it stands (a window shows its page on every
// visit and after every change it hears of) keeps the document laid out as it is; a changed
// page, other search paths or a document changed from outside meanwhile show it anew.
TEST_F(InfoChildTest, ReportViewKeepsAnUnchangedPageMadeInMemoryAsItIsLaidOut)
{
    TReportView view;
    view.resize(500, 300);
    view.show();
    QTextDocument *document = view.browser()->document();
    const QString first = QStringLiteral("<p>Behoefte van Blesen</p><table><tr><td>Energie</td></tr></table>");
    const QString second = QStringLiteral("<p>Behoefte van Bles</p>");
    const QString folder = world().saveFolder;
    int changes = 0;
    QObject::connect(document, &QTextDocument::contentsChanged, &view, [&changes] { ++changes; });
    const auto shows = [&](const QString &html, const QString &in) {
        changes = 0;
        view.showHtml(html, in);
        return changes > 0;
    };
    EXPECT_TRUE(shows(first, folder));
    EXPECT_FALSE(shows(first, folder));
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Blesen")));
    EXPECT_TRUE(shows(second, folder));
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Bles")));
    EXPECT_FALSE(document->toPlainText().contains(QStringLiteral("Energie")));
    EXPECT_TRUE(shows(first, folder));
    EXPECT_TRUE(shows(first, folder + QStringLiteral("Paarden/")));
    EXPECT_EQ(view.browser()->searchPaths(), QStringList{folder + QStringLiteral("Paarden/")});
    view.browser()->setPlainText(QStringLiteral("Niet beschikbaar"));
    EXPECT_TRUE(shows(first, folder + QStringLiteral("Paarden/")));
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Energie")));
    // A logo on the web has no copy in the logos folder: the page is kept; once the copy
    // is there, the page is shown again with it.
    const QString logoAddress = preferences().VendrelLogosResourceURL(QString()) + QStringLiteral("stalmerk.png");
    const QString withLogo = first + QStringLiteral("<img src=\"%1\">").arg(logoAddress);
    const QString logo = TPreferences::Logosdirectory() + QStringLiteral("stalmerk.png");
    QFile::remove(logo);
    EXPECT_TRUE(shows(withLogo, folder));
    EXPECT_FALSE(shows(withLogo, folder));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(TPreferences::Logosdirectory()));
    ASSERT_TRUE(picture.save(logo, "PNG"));
    EXPECT_TRUE(shows(withLogo, folder));
    EXPECT_FALSE(shows(withLogo, folder));
    // A file shown between two pages made in memory: the page is set again.
    const QString file = folder + QStringLiteral("page.htm");
    ASSERT_TRUE(test::writeFileBytes(file, "<p>Uit bestand</p>"));
    ASSERT_TRUE(view.showFile(file));
    EXPECT_TRUE(shows(first, folder + QStringLiteral("Paarden/")));
    EXPECT_TRUE(document->toPlainText().contains(QStringLiteral("Energie")));
}

// A report's left and right tables show beside each other, also when the page is shown
// again; the page the view copies and stores stays the file as it was written.
TEST_F(InfoChildTest, ReportViewShowsALeftAndARightTableSideBySide)
{
    TReportView view;
    view.resize(900, 400);
    view.show();
    const QByteArray stored = "<table align=\"left\" width=\"47%\"><tr><td>Links</td></tr></table>\r\n"
                              "<table align=\"right\" width=\"47%\"><tr><td>Rechts</td></tr></table>\r\n";
    const QString page = world().saveFolder + QStringLiteral("requirements.htm");
    ASSERT_TRUE(test::writeFileBytes(page, stored));
    for (int shown = 0; shown < 2; ++shown) {
        ASSERT_TRUE(view.showFile(page));
        QTextDocument *document = view.browser()->document();
        auto top = [document](const char *text) {
            return document->documentLayout()->blockBoundingRect(document->find(QLatin1String(text)).block()).top();
        };
        EXPECT_EQ(top("Rechts"), top("Links")) << shown;
        EXPECT_EQ(view.pageHtml().toLatin1(), stored) << shown;
    }
}

}  // namespace
}  // namespace havrion
