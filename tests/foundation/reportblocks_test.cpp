#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

#include "foundation/htmlfragments.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "foundation/textroutines.h"
#include "foundation/webaddresses.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// The text the program's viewer shows for report file bytes: it decodes by
// the page's declared character set, as QTextBrowser does, and renders.
QString shownText(const QByteArray &bytes)
{
    QStringDecoder decoder = QStringDecoder::decoderForHtml(bytes);
    EXPECT_TRUE(decoder.isValid());
    QTextDocument document;
    document.setHtml(decoder.decode(bytes));
    return document.toPlainText();
}

ReportHeaderData consultant()
{
    ReportHeaderData data;
    data.logosAddress = QStringLiteral("http://res.example/images/logos/");
    data.siteText = QStringLiteral("www.havrion.example");
    return data;
}

const QString ProgramLogoCell = QStringLiteral(
    "<TD align=\"center\" WIDTH=\"50%\"><IMG SRC=\"http://res.example/images/logos/havrion_logo.gif\" WIDTH=\"150\" "
    "HEIGHT=\"37\"><br><font face=\"Arial\" size =\"1\"><b>www.havrion.example</b>");

TEST(HtmlFragments, PageHeadAndCaptionLineAreExact)
{
    EXPECT_EQ(HTMLPageHead.size(), 378);
    EXPECT_EQ(XMLHeaderLine, QLatin1StringView("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(HtmlHeadWithStyle(), QString(HTMLPageHead));
    // The page start repeats "<html><head>", the style block and the body tag.
    const QString start = TagPageStart();
    EXPECT_TRUE(start.startsWith(QStringLiteral("<html><head><html><head><meta http-equiv")));
    EXPECT_EQ(start.count(QStringLiteral("table {border: 1px solid #000000; background-color:#FFFFFF;}")), 2);
    EXPECT_TRUE(start.endsWith(QStringLiteral("<style type=\"text/css\"> P.breakhere </style></head>\r"
                                              "<body bgcolor=\"#FFFFFF\">")));
    EXPECT_EQ(start.count(QStringLiteral("<body")), 2);

    EXPECT_EQ(TagCaptionLine(QString(), QString()),
              QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                             "<td align=\"left\"><font face=\"Arial\" size=\"3\"><b></td>"
                             "<td align=\"right\"><font face=\"Arial\" size=\"3\"><b></td></tr>"
                             "<tr><td colspan=\"2\"><hr size=\"2\" noshade></td></tr></table>"));
    EXPECT_EQ(HtmlTitleBarWithRule(QStringLiteral("a"), QStringLiteral("b")),
              TagCaptionLine(QStringLiteral("a"), QStringLiteral("b")));
    EXPECT_EQ(HtmlTitleBar(QStringLiteral("Rantsoen"), QStringLiteral(" ")),
              QStringLiteral("<table width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                             "<td align=\"left\"><font face=\"Arial\" size=\"3\"><b>Rantsoen</td>"
                             "<td align=\"right\"><font face=\"Arial\" size=\"3\"><b> </td></tr></table>"));
}

TEST(HtmlFragments, TitleTextsAreEscaped)
{
    const QString bar = HtmlTitleBar(QStringLiteral("<b>Bolt & \"Blixt\"</b>"), QStringLiteral("x<y"));
    EXPECT_TRUE(bar.contains(QStringLiteral("&lt;b&gt;Bolt &amp; &quot;Blixt&quot;&lt;/b&gt;")));
    EXPECT_TRUE(bar.contains(QStringLiteral("x&lt;y")));
    EXPECT_FALSE(TagCaptionLine(QStringLiteral("<script>"), QString()).contains(QStringLiteral("<script>")));
}

TEST(HtmlFragments, EmptyPageShowsAsEmptyWhitePage)
{
    QTextDocument document;
    document.setHtml(TagPageStart() + TagPageEnd());
    EXPECT_TRUE(document.toPlainText().trimmed().isEmpty());
}

TEST(ReportBlocks, DocumentHeaderIsOneLineWithTheReportStyles)
{
    const QString head = HtmlDocumentHeader();
    EXPECT_TRUE(head.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
                                               "\"http://www.w3.org/TR/html4/strict.dtd\"><html><head>"
                                               "<title>Havrion rantsoen</title>")));
    EXPECT_TRUE(head.contains(QStringLiteral("#naering th.na,td.na { width:43%; }#naering td.nb")));
    EXPECT_TRUE(head.endsWith(QStringLiteral("text-align:center; }</style></head>")));
    EXPECT_FALSE(head.contains(QLatin1Char('\r')) || head.contains(QLatin1Char('\n')));
}

TEST(ReportBlocks, AddHtmlLineEndsWithLineFeedThenCarriageReturn)
{
    QString page = QStringLiteral("a");
    AddHtmlLine(page, QStringLiteral("<br>"));
    EXPECT_EQ(page, QStringLiteral("a<br>\n\r"));
}

TEST(ReportBlocks, ConsultantHeaderGolden)
{
    ReportHeaderData data = consultant();
    data.KonsulentLogoFilNavn = QStringLiteral("/home/anne/logo & co.png");
    data.KonsulentNavn = QStringLiteral("Anne Ødegård");
    data.ConsultantMobile = QStringLiteral("0612345678");
    data.ConsultantMail = QStringLiteral("anne@stal.example");
    data.FirmaInfoTekst = QStringLiteral("Stal <De Hoeve>");
    EXPECT_EQ(
        ReportHeaderBlock(data),
        QStringLiteral("<hr><Table Width=\"100%\" Border=\"0\"><tr>") + ProgramLogoCell +
            QStringLiteral("</font></TD><td align=\"center\" Width=\"50%\"><Font size=\"1\">"
                           "<img src=\"/home/anne/logo &amp; co.png\" width=\"170\" height=\"40\"><br>"
                           "Voedingsspecialist: Anne Ødegård<br>"
                           "Mobiel nr: 0612345678, Email: anne@stal.example<br>"
                           "Stal &lt;De Hoeve&gt;</font></td></tr><tr><td colspan=\"2\"><hr></td></tr></Table><br>"));
}

TEST(ReportBlocks, ConsultantHeaderWithOnlyAName)
{
    ReportHeaderData data = consultant();
    data.KonsulentNavn = QStringLiteral("Anne");
    EXPECT_TRUE(ReportHeaderBlock(data).endsWith(
        QStringLiteral("<td align=\"center\" Width=\"50%\"><Font size=\"1\">Voedingsspecialist: Anne<br>"
                       "</font></td></tr><tr><td colspan=\"2\"><hr></td></tr></Table><br>")));
}

TEST(ReportBlocks, ServerLogoUsesTheFileNamePartOfAWindowsPath)
{
    ReportHeaderData data = consultant();
    data.KonsulentLogoFilNavn = QStringLiteral("C:\\Logos\\firm.png");
    data.LoadLogoInReportsFromServer = true;
    EXPECT_TRUE(ReportHeaderBlock(data).contains(
        QStringLiteral("<img src=\"http://res.example/images/logos/firm.png\" width=\"170\" height=\"40\"><br>")));
}

class PictureFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(images));
        ASSERT_TRUE(QDir().mkpath(logos));
    }
    static void picture(const QString &folder, const QString &name, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        ASSERT_TRUE(image.save(QDir(folder).filePath(name)));
    }
    const QString images = test::testRoot() + QStringLiteral("/pictures/Images");
    const QString logos = images + QStringLiteral("/logos");
};

TEST_F(PictureFolders, LogoWidthKeepsProportionsRoundingHalvesToEven)
{
    picture(images, QStringLiteral("wide.png"), 340, 80);
    picture(logos, QStringLiteral("shop.png"), 200, 60);
    picture(logos, QStringLiteral("half-down.png"), 5, 4);
    picture(logos, QStringLiteral("half-up.png"), 7, 4);
    QFile junk(QDir(logos).filePath(QStringLiteral("junk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    const struct {
        const char *file;
        int height;
        int width;
    } cases[] = {
        {"wide.png", 40, 170},
        {"shop.png", 40, 133},
        {"half-down.png", 2, 2},
        {"half-up.png", 2, 4},
        {"missing.png", 40, 0},
        {"junk.png", 40, 0},
        {"../logos/shop.png", 40, 133},  // only the file name counts
        {"", 40, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LogoWidthForHeight(QString::fromUtf8(c.file), c.height, images, logos), c.width) << c.file;
}

TEST_F(PictureFolders, LogoOfTheLogosAddressIsShownFromTheLogosFolder)
{
    QFile logo(QDir(logos).filePath(QStringLiteral("havrion_logo.gif")));
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("GIF89a");
    logo.close();
    picture(images, QStringLiteral("elsewhere.png"), 10, 10);
    const QString address = QStringLiteral("http://resources.example/images/logos/");
    const struct {
        const char *address;
        const char *file;  // in the logos folder; empty: no local copy
    } cases[] = {
        {"http://resources.example/images/logos/havrion_logo.gif", "havrion_logo.gif"},
        {"http://resources.example/images/logos/missing.gif", ""},
        {"http://resources.example/images/havrion_logo.gif", ""},  // not the logos address
        {"http://other.example/images/logos/havrion_logo.gif", ""},
        {"http://resources.example/images/logos/../elsewhere.png", ""},
        {"http://resources.example/images/logos/sub/havrion_logo.gif", ""},
        {"http://resources.example/images/logos/.hidden", ""},
        {"http://resources.example/images/logos/havrion_logo.gif?size=2", ""},
        {"http://resources.example/images/logos/", ""},
    };
    for (const auto &c : cases) {
        const QString expected = *c.file ? QDir(logos).filePath(QString::fromUtf8(c.file)) : QString();
        EXPECT_EQ(LocalCopyOfLogo(QString::fromUtf8(c.address), address, logos), expected) << c.address;
    }
    EXPECT_EQ(LocalCopyOfLogo(address + QStringLiteral("havrion_logo.gif"), QString(), logos), QString());
    EXPECT_EQ(LocalCopyOfLogo(address + QStringLiteral("havrion_logo.gif"), address, QString()), QString());
}

TEST_F(PictureFolders, ShopHeaderGoldenWithAndWithoutLogo)
{
    picture(logos, QStringLiteral("shop.png"), 340, 80);
    ReportHeaderData data = consultant();
    data.shopMode = true;
    data.Imagesdirectory = images;
    data.Logosdirectory = logos;
    data.KonsulentLogoFilNavn = QStringLiteral("shop.png");
    data.KonsulentNavn = QStringLiteral("not shown in shop mode");
    data.ShopAdvisorName = QStringLiteral("Jörg");
    data.ShopAdvisorMail = QStringLiteral("jorg@shop.example");
    data.ShopAdvisorMobile = QStringLiteral("0170");
    const QString tail = QStringLiteral("Consultant : Jörg<br><font face=\"Arial\" size =\"1\"><b> Email "
                                        "jorg@shop.example, mob 0170</b></FONT></td>") +
                         ProgramLogoCell +
                         QStringLiteral("</FONT></TD></tr><tr><td colspan=\"2\"><hr></td></tr></Table><br>");
    EXPECT_EQ(ReportHeaderBlock(data),
              QStringLiteral("<hr><Table Width=\"100%\" Border=\"0\"><tr><td align=\"center\" Width=\"50%\">"
                             "<img src=\"http://res.example/images/logos/shop.png\" width=\"170\" height=\"40\"><br>") +
                  tail);
    data.KonsulentLogoFilNavn = QStringLiteral("gone.png");
    EXPECT_EQ(ReportHeaderBlock(data),
              QStringLiteral("<hr><Table Width=\"100%\" Border=\"0\"><tr><td align=\"center\" Width=\"50%\">") + tail);
}

TEST(ReportBlocks, HeaderDataComesFromThePreferences)
{
    TPreferences prefs;
    prefs.SetKonsulentLogoFilNavn(QStringLiteral("logo.png"));
    prefs.SetLoadLogoInReportsFromServer(true);
    prefs.SetKonsulentNavn(QStringLiteral("Anne"));
    prefs.SetConsultantMobile(QStringLiteral("06"));
    prefs.SetConsultantMail(QStringLiteral("a@x"));
    prefs.SetFirmaInfoTekst(QStringLiteral("Stal"));
    prefs.SetShopAdvisorName(QStringLiteral("Jörg"));
    prefs.SetShopAdvisorMail(QStringLiteral("j@x"));
    prefs.SetShopAdvisorMobile(QStringLiteral("0170"));
    const ReportHeaderData data = ReportHeaderDataOf(prefs, true);
    EXPECT_TRUE(data.shopMode);
    EXPECT_EQ(data.KonsulentLogoFilNavn, prefs.KonsulentLogoFilNavn());
    EXPECT_TRUE(data.LoadLogoInReportsFromServer);
    EXPECT_EQ(QStringList({data.KonsulentNavn, data.ConsultantMobile, data.ConsultantMail, data.FirmaInfoTekst,
                           data.ShopAdvisorName, data.ShopAdvisorMail, data.ShopAdvisorMobile}),
              QStringList({"Anne", "06", "a@x", "Stal", "Jörg", "j@x", "0170"}));
    EXPECT_EQ(data.Imagesdirectory, TPreferences::Imagesdirectory());
    EXPECT_EQ(data.Logosdirectory, TPreferences::Logosdirectory());
    EXPECT_EQ(data.logosAddress + QStringLiteral("x.gif"), prefs.VendrelLogosResourceURL(QStringLiteral("x.gif")));
    EXPECT_EQ(data.siteText, QUrl(webServiceSettings().webRoot).host());
    EXPECT_FALSE(data.siteText.isEmpty());
}

TEST(ReportBlocks, LanguageCodeOfCountry)
{
    const std::pair<int, const char *> cases[] = {{31, "nl"}, {33, "fr"}, {34, "es"}, {45, "da"},  {46, "sv"},
                                                  {47, "nb"}, {49, "de"}, {44, "en"}, {353, "en"}, {0, "en"}};
    for (const auto &[country, code] : cases)
        EXPECT_EQ(LanguageCodeOfCountry(country), QLatin1String(code)) << country;
}

TEST(ReportFile, CharactersOutsideLatin1BecomeReferences)
{
    EXPECT_EQ(ReportFileBytes(QStringLiteral("ø ü é")), QByteArray("\xF8 \xFC \xE9"));
    EXPECT_EQ(ReportFileBytes(QStringLiteral("Ω")), QByteArray("&#937;"));
    // Windows-1252 keeps the euro sign at 0x80, but a page declared iso-8859-1
    // shows that byte as a control character in the viewer: a reference shows right everywhere.
    EXPECT_EQ(ReportFileBytes(QStringLiteral("€ – “x”")), QByteArray("&#8364; &#8211; &#8220;x&#8221;"));
    EXPECT_EQ(ReportFileBytes(QString::fromUcs4(U"\U0001F40E")), QByteArray("&#128014;"));
    EXPECT_EQ(ReportFileBytes(QString(QChar(0xD800))), QByteArray("&#65533;"));
}

TEST(ReportFile, SmallTablePageMatchesGoldenFileAndShowsRight)
{
    test::ScriptedMessages messages;
    QString page;
    AddHtmlLine(page, HtmlHeadWithStyle());
    AddHtmlLine(page, HtmlTitleBarWithRule(QStringLiteral("Føring <Bolt>"), QStringLiteral("13/12/2026")));
    AddHtmlLine(page, HtmlTableBegin() + HtmlHeaderRowBegin());
    AddHtmlLine(page, QStringLiteral("<th align=\"left\">Voeder</th><th align=\"right\">Prijs</th>") + HtmlRowEnd());
    AddHtmlLine(page, QStringLiteral("<tr bgcolor=\"#FFFFFF\"><td>") + XmlEscape(QStringLiteral("Müsli & Ωmega")) +
                          QStringLiteral("</td><td align=\"right\">€ 2,50</td>") + HtmlRowEnd());
    AddHtmlLine(page, HtmlTableEnd());
    AddHtmlLine(page, HtmlDocumentEnd());
    const QString path = test::testRoot() + QStringLiteral("/table.html");
    ASSERT_TRUE(WriteReportFile(path, page));
    const QByteArray bytes = test::readFileBytes(path);
    EXPECT_EQ(bytes, test::readFileBytes(QStringLiteral(HAVRION_TEST_DATA_DIR "/reports/tablepage.html")));
    const QString shown = shownText(bytes);
    EXPECT_TRUE(shown.contains(QStringLiteral("Føring <Bolt>"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Müsli & Ωmega"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("€ 2,50"))) << shown.toStdString();
    EXPECT_TRUE(messages.records.empty());
}

// What a report writer wrote reads back as it was given: letters of the code page as
// themselves, others as the references the page shows them by.
TEST(ReportFile, AWrittenPageReadsBackAsWritten)
{
    const struct {
        const char *written;
        const char *read;
    } cases[] = {
        {"n\u00fctrienten", "n\u00fctrienten"},
        {"F\u00f8ring H\u00e9l\u00e8ne \u00c5se", "F\u00f8ring H\u00e9l\u00e8ne \u00c5se"},
        {"\u20ac 2,50", "&#8364; 2,50"},
        {"plain", "plain"},
    };
    const QString path = test::testRoot() + QStringLiteral("/readback.html");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        ASSERT_TRUE(WriteReportFile(path, QString::fromUtf8(c.written)));
        const Result<QString> read = ReadReportFile(path);
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(*read, QString::fromUtf8(c.read));
    }
    // An older page with the code page's own euro sign reads it as the euro.
    ASSERT_TRUE(test::writeFileBytes(path, "\x80 5"));
    EXPECT_EQ(ReadReportFile(path).value(), QStringLiteral("\u20ac 5"));
    const Result<QString> missing = ReadReportFile(path + QStringLiteral(".none"));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(QStringLiteral("readback.html.none"))) << missing.error().toStdString();
}

TEST(ReportFile, FailedWriteGivesTheReasonWithPathAndShowsNothing)
{
    test::ScriptedMessages messages;
    // A missing folder is made; one that cannot be (a file is in the way) fails the write.
    const QString blocker = test::testRoot() + QStringLiteral("/not-a-folder");
    ASSERT_TRUE(test::writeFileBytes(blocker, "x"));
    const QString path = blocker + QStringLiteral("/report.html");
    const Result<QString> written = WriteReportFile(path, QStringLiteral("<html></html>"));
    EXPECT_FALSE(written);
    EXPECT_TRUE(written.error().contains(path)) << written.error().toStdString();
    EXPECT_TRUE(messages.records.empty());
    // Without a file name there is no folder for the report.
    const Result<QString> nowhere = WriteReportFile(QString(), QStringLiteral("<html></html>"));
    EXPECT_FALSE(nowhere);
    EXPECT_FALSE(nowhere.error().isEmpty());
    EXPECT_TRUE(messages.records.empty());
}

TEST(ReportFile, AMissingFolderIsMadeForTheReport)
{
    test::ScriptedMessages messages;
    const QString path = test::testRoot() + QStringLiteral("/new-folder/sub/report.html");
    EXPECT_TRUE(WriteReportFile(path, QStringLiteral("<html></html>")));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(messages.records.empty());
}

}  // namespace
}  // namespace havrion
