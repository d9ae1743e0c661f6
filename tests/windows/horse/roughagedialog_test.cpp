#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds/unknownvalues.h"
#include "foundation/analysearray.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/grovforvalg.h"
#include "horses/hest.h"
#include "horses/nutrientgraphics.h"
#include "horses/rationview.h"
#include "horses/stall.h"
#include "support/eventually.h"
#include "support/testenv.h"
#include "support/urlrecorder.h"
#include "widgets/imagelist.h"
#include "widgets/radiogroup.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/frmroughages.h"
#include "windows/horse/horsenutrientgraphicspage.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

// The roughage dialog as the user reaches it: Blesen's window on its feed choice, the
// button "Selecteer ruwvoer".
class RoughageDialogTest : public WindowTest {
protected:
    THest *blesen() { return world().horse(QStringLiteral("Blesen")); }

    TfrmRoughages *openDialog()
    {
        m_window = horseWindowPage(*m_env, "tsSelectFeeds");
        if (!m_window)
            return nullptr;
        click(m_window, "btnSelectRoughage");
        return m_window->findChild<TfrmRoughages *>();
    }

    // The shipped hay of the guaranty list, which leaves out figures (its vitamins), given to
    // Blesen as the user gives it: the stable's feed list holds it, as a stable fed from the
    // guaranty list does; the roughage dialog offers it, the user ticks it and closes the
    // dialog. Blesen, or null when the dialog does not offer it.
    THest *giveShippedHay()
    {
        const QString name = QStringLiteral("Hooi, vroege snede");
        TForListe *guaranty = nullptr;
        for (TForListe *list : reg().GlobaleForlister())
            if (list->ErGarantiForliste())
                guaranty = list;
        const TFor *hay = guaranty ? guaranty->FinnForNodeFraNavn(name) : nullptr;
        if (!hay)
            return nullptr;
        TForListe *stable = world().stall->ForListe();
        stable->Add(hay->Autokopier(stable));
        QPointer<TfrmRoughages> dialog = openDialog();
        if (!dialog)
            return nullptr;
        // The hay in place of the stable's own: it gets the amount the dialog suggests.
        bool offered = false;
        for (const char *roughages : {"clDryRoughages", "clSilages", "clPastures", "clOwnRoughages"}) {
            auto *items = control<QListWidget>(dialog, roughages);
            for (int i = 0; i < items->count(); ++i) {
                const bool hayItem = items->item(i)->text() == name;
                items->item(i)->setCheckState(hayItem ? Qt::Checked : Qt::Unchecked);
                offered = offered || hayItem;
            }
        }
        if (!offered)
            return nullptr;
        click(dialog, "btnClose");
        runDeferredDeletes();
        return blesen();
    }

    QPointer<TfrmHorseInfo> m_window;
};

// The suggestion names the roughage that got the suggested amount, not the first feed of
// the horse's list: with oats and minerals there, the roughage joins the list last.
TEST_F(RoughageDialogTest, TheSuggestionNamesTheRoughageAndItsAmount)
{
    TForListe &feeds = *blesen()->ForListe();
    feeds.Remove(feeds.FinnForNodeFraNavn(QStringLiteral("Weidehooi")));
    feeds.FinnForNodeFraNavn(QStringLiteral("Haver"))->SetTildeltKg(3.0);
    QPointer<TfrmRoughages> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    control<TRadioGroup>(dialog, "rgSelectFeedSource")->setItemIndex(1);
    // The stable's hay is the horse's choice so far: it is ticked.
    auto *local = control<QListWidget>(dialog, "clOwnRoughages");
    ASSERT_EQ(local->count(), 1);
    local->item(0)->setCheckState(Qt::Checked);
    messages().records.clear();
    click(dialog, "btnClose");
    runDeferredDeletes();
    EXPECT_TRUE(dialog.isNull());
    const TFor *hay = feeds.FinnForNodeFraNavn(QStringLiteral("Weidehooi"));
    ASSERT_NE(hay, nullptr);
    ASSERT_GT(hay->TildeltKg(), 0.0);
    EXPECT_EQ(feeds.GetFor(feeds.AntallFor() - 1), hay) << "the roughage joins the list last";
    const QStringList told = messages().texts(QStringLiteral("information"));
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(told.first().startsWith(QStringLiteral("Havrion stelt voor ") + FloatToFixedText(3, 1, hay->TildeltKg()) +
                                        QStringLiteral(" kg Weidehooi\r")))
        << told.first().toStdString();
}

// The summary of a roughage of the user's own (the shop's customer's too) names its energy
// and protein by the setting in force, the units its figures were typed in.
TEST_F(RoughageDialogTest, AnOwnRoughagesSummaryNamesTheUnitsOfTheSettingInForce)
{
    QPointer<TfrmRoughages> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    control<TRadioGroup>(dialog, "rgSelectFeedSource")->setItemIndex(0);
    click(dialog, "btnCreateMiniFeedWithoutXMLAnalysis");
    QTest::keyClicks(control<QLineEdit>(dialog, "FornavnEdit_NyttFor"), QStringLiteral("Eigen hooi"));
    const struct {
        const char *field;
        double value;
    } typed[] = {{"pfDryMatter", 80.0}, {"pfEnergy", 0.45}, {"pfProtein", 60.0}};
    for (const auto &t : typed) {
        auto *field = control<QDoubleSpinBox>(dialog, t.field);
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QLocale().toString(t.value));
    }
    messages().records.clear();
    click(dialog, "btnOwnFeedOK");
    QString summary;
    for (const QString &told : messages().texts(QStringLiteral("information")))
        if (told.contains(QStringLiteral("\"Eigen hooi\"")))
            summary = told;
    ASSERT_FALSE(summary.isEmpty()) << messages().texts().join(QLatin1Char('|')).toStdString();
    // Typed per kilo of dry matter, told per kilo of feed.
    const QStringList lines = summary.split(QLatin1Char('\r'));
    EXPECT_TRUE(lines.contains(NationalNutrientName(0) + QStringLiteral(": ") + FloatToFixedText(6, 2, 0.45 * 0.8) +
                               QLatin1Char(' ') + NationalNutrientUnit(0)))
        << summary.toStdString();
    EXPECT_TRUE(lines.contains(NationalNutrientName(1) + QStringLiteral(": ") + FloatToFixedText(6, 2, 60.0 * 0.8) +
                               QLatin1Char(' ') + NationalNutrientUnit(1)))
        << summary.toStdString();
}

// Every help button opens its page; the analysis fields pass the focus on with Enter; the
// labels, the icon and the place are those of the dialog over the horse window.
TEST_F(RoughageDialogTest, HelpPagesEnterCycleIconLabelsAndPlace)
{
    QPointer<TfrmRoughages> dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    DesktopUrlRecorder recorder;
    const struct {
        const char *button;
        RoughageHelp page;
    } helps[] = {{"btnFeedAnalysisHelp", RoughageHelp::FeedAnalysis},
                 {"btnOwnAnalysedFeed_Help", RoughageHelp::OwnAnalysedFeed},
                 {"btnDryRoughagesHelp", RoughageHelp::DryRoughages},
                 {"btnSilagesHelp", RoughageHelp::Silages},
                 {"btnPasturesHelp", RoughageHelp::Pastures},
                 {"btnLocalFeedsHelp", RoughageHelp::LocalFeeds}};
    QList<QUrl> expected;
    for (const auto &help : helps) {
        auto *button = control<QToolButton>(dialog, help.button);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << help.button;
        button->click();
        expected << QUrl(RoughageHelpAddress(help.page, preferences()));
    }
    EXPECT_EQ(recorder.opened, expected);

    // Enter in an analysis field: the next field, from phosphorus back to dry matter.
    control<TRadioGroup>(dialog, "rgSelectFeedSource")->setItemIndex(0);
    click(dialog, "btnCreateMiniFeedWithoutXMLAnalysis");
    const char *fields[] = {"pfDryMatter", "pfEnergy", "pfProtein", "pfCalcium", "pfFosfor", "pfDryMatter"};
    control<QWidget>(dialog, fields[0])->setFocus();
    for (size_t i = 0; i + 1 < std::size(fields); ++i) {
        QWidget *field = control<QWidget>(dialog, fields[i]);
        ASSERT_EVENTUALLY(field->hasFocus());
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EVENTUALLY(control<QWidget>(dialog, fields[i + 1])->hasFocus());
    }
    EXPECT_TRUE(dialog->isVisible()) << "Enter in a field does not close the dialog";

    // The stable's feed list is no mix list: the feed list's icon.
    const QImage icon = dialog->windowIcon().pixmap(16).toImage();
    EXPECT_EQ(icon, TImageList::icon(20).pixmap(16).toImage());
    EXPECT_NE(icon, TImageList::icon(43).pixmap(16).toImage());
    EXPECT_EQ(control<QLabel>(dialog, "lblMyFeedInfo")->text(),
              QStringLiteral("Geef informatie over de ruwvoer (hooi of voordroogkuil) u voeden"));
    EXPECT_EQ(control<QLabel>(dialog, "lblSelectHavrionFeed")->text(),
              QStringLiteral("Selecteer ruwvoeder(s) uit de Havrion voederlijst"));
    EXPECT_EQ(control<QLabel>(dialog, "lblLocalFeeds")->text(), QStringLiteral("ruwvoer uit uw eigen regio"));

    // Over the horse window: where the rule puts it, inside the work area.
    const QRect wanted = RoughageDialogGeometry(mainWindow().frameGeometry().topLeft(),
                                                dialog->screen()->availableGeometry());
    EXPECT_EQ(dialog->frameGeometry(), wanted);
    EXPECT_TRUE(dialog->screen()->availableGeometry().contains(dialog->frameGeometry()));
    dialog->close();
    runDeferredDeletes();
}

// The diet help's table rows (the header's four columns: the amount's header spans two)
// that do not have four cells.
QStringList rowsShortOfTheHeader(const QString &html)
{
    QStringList short_;
    for (QString row : html.split(QStringLiteral("<tr bgcolor=#FFFFFF>")).mid(1)) {
        row.truncate(row.indexOf(QStringLiteral("</tr>")));
        if (row.count(QStringLiteral("<td")) != 4)
            short_ << row;
    }
    return short_;
}

// The shipped hay leaves out figures (its vitamins): given to Blesen through the roughage
// question, every nutrient whose sum rests on its unknown figures reads in both nutrient
// pictures as the ration page's nutrient list reads it ("onbekend ?", or its share and the
// mark), never as an established 0 % nor as too little; the diet help of such a nutrient
// says that its sum is unknown, names the hay's figure unknown, and gives no advice on it.
TEST_F(RoughageDialogTest, UnknownFiguresOfTheShippedHayReadUnknownInTheNutrientGraphics)
{
    THest *horse = giveShippedHay();
    ASSERT_NE(horse, nullptr);
    const QList<int> nutrients = RationNutrientIndexes(nationalTables().UseNutrientInRation);
    QList<int> unknownRows;
    for (const UnknownRationValue &value : UnknownRationValues(*horse->ForListe()))
        if (nutrients.contains(value.index))
            unknownRows << int(nutrients.indexOf(value.index));
    ASSERT_FALSE(unknownRows.isEmpty()) << "the shipped hay leaves figures out";

    // The ration page's nutrient list, as the user reads it.
    showPageChain(m_window->findChild<QWidget *>(QStringLiteral("tsForplan")), m_window);
    auto *lines = control<QListWidget>(m_window, "vlbGetNutrientInfo");
    ASSERT_GE(lines->count(), nutrients.size());

    // Both pictures, as the page shows them.
    showPageChain(m_window->findChild<QWidget *>(QStringLiteral("tsNutrientContribution")), m_window);
    auto *page = m_window->findChild<THorseNutrientGraphicsPage *>();
    ASSERT_NE(page, nullptr);
    const NutrientGraphicsValues values = NutrientGraphicsValuesOf(*horse, false);
    QImage supply;
    DrawSupplyGraphic(supply, values, page->tabText(page->indexOf(control<QWidget>(m_window, "tsForplanSoyler"))));
    EXPECT_EQ(page->supplyPicture(), supply);
    QImage contribution;
    DrawContributionGraphic(contribution, values,
                            page->tabText(page->indexOf(control<QWidget>(m_window, "tsNutrientContribution"))));
    EXPECT_EQ(page->contributionPicture(), contribution);

    const std::vector<NutrientGraphicRow> supplyRows = SupplyGraphicRows(values);
    const std::vector<NutrientGraphicRow> contributionRows = ContributionGraphicRows(values);
    const auto rowOf = [](const std::vector<NutrientGraphicRow> &rows, int nutrient) {
        return *std::find_if(rows.begin(), rows.end(), [nutrient](const auto &r) { return r.nutrient == nutrient; });
    };
    int shortRow = -1;
    for (int row : std::as_const(unknownRows)) {
        const int nutrient = nutrients[row];
        const QString name = NationalNutrientName(nutrient);
        // "Vitamine B1  onbekend ?" or "Energie  (48%) ?": the share as the pictures write it.
        const QString listed = lines->item(row)->text();
        SCOPED_TRACE(listed.toStdString());
        ASSERT_TRUE(listed.startsWith(name + QStringLiteral("  ")));
        const QString share = listed.mid(name.size() + 2).remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const NutrientGraphicRow supplied = rowOf(supplyRows, nutrient);
        EXPECT_EQ(SupplyPercentLabel(supplied), share);
        EXPECT_NE(supplied.kind, NutrientRowKind::Below);
        const NutrientGraphicRow contributed = rowOf(contributionRows, nutrient);
        EXPECT_TRUE(ContributionAmountLabel(contributed).endsWith(UnknownValueMark()));
        if (share.startsWith(feedtexts::Onbekend)) {
            EXPECT_EQ(ContributionAmountLabel(contributed), share);
            EXPECT_TRUE(ContributionPercentLabel(contributed).isEmpty());
        } else {
            EXPECT_EQ(ContributionPercentLabel(contributed), share);
        }
        if (shortRow < 0 && horse->Avvik()[size_t(nutrient)] &&
            horse->Resultat()->GetAnalyse(nutrient) < horse->Behov()->GetAnalyse(nutrient))
            shortRow = row;
    }
    ASSERT_GE(shortRow, 0) << "a nutrient falls short on the hay's known figures";

    // The diet help of that nutrient, reached by a double-click in the ration page's list.
    showPageChain(m_window->findChild<QWidget *>(QStringLiteral("tsForplan")), m_window);
    emit lines->itemDoubleClicked(lines->item(shortRow));
    ASSERT_TRUE(control<QWidget>(m_window, "paNutrientInfo")->isVisibleTo(m_window));
    const QString help =
        QString::fromUtf8(readFileBytes(preferences().TempDirectory() + QStringLiteral("nutrientinfo.html")));
    const QString name = NationalNutrientName(nutrients[shortRow]);
    SCOPED_TRACE(help.toStdString());
    EXPECT_TRUE(help.contains(QStringLiteral("<td align=\"center\">") + feedtexts::Onbekend + QLatin1Char(' ') +
                              UnknownValueMark() + QStringLiteral("</td>")));
    EXPECT_TRUE(help.contains(UnknownValueMark() + QStringLiteral("</th>")));
    EXPECT_FALSE(help.contains(QStringLiteral("Te weinig")));
    EXPECT_TRUE(help.contains(UnknownFeedsNote(FeedsLackingNutrient(*horse->ForListe(), nutrients[shortRow]))));
    EXPECT_EQ(rowsShortOfTheHeader(help), QStringList());
}

// A row of a report's nutrient table: from where the pattern matches to the row's end.
QString reportRow(const QString &html, const QRegularExpression &start)
{
    const QRegularExpressionMatch found = start.match(html);
    if (!found.hasMatch())
        return {};
    const qsizetype at = found.capturedStart();
    return html.mid(at, html.indexOf(QStringLiteral("</tr>"), at) - at);
}

// With the shipped hay given, the ration sheet and the ration in short mark the share of
// every nutrient whose sum rests on the hay's unknown figures as they mark its intake: no
// such share reads as an established percentage, and the sheet shows no such nutrient as
// outside the optimum unless it is known to be too much.
TEST_F(RoughageDialogTest, TheRationReportsMarkTheSharesThatRestOnTheHaysUnknownFigures)
{
    THest *horse = giveShippedHay();
    ASSERT_NE(horse, nullptr);
    // The ration page computes what its reports show.
    showPageChain(m_window->findChild<QWidget *>(QStringLiteral("tsForplan")), m_window);
    const QString mark = QStringLiteral("<font color=\"grey\">") + UnknownValueMark() + QStringLiteral("</font>");
    const QString sheet = horse->ForplanAsHTML(false);
    const QString simple = horse->RationSimpleAsHTML();
    const QList<int> sheetNutrients = RationNutrientIndexes(nationalTables().UseNutrientInRation);
    const QList<int> simpleNutrients = {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 15, 16, 17};
    int checked = 0;
    for (const UnknownRationValue &value : UnknownRationValues(*horse->ForListe())) {
        if (!(horse->Behov()->GetAnalyse(value.index) > 0.0))
            continue;
        const QString name = QRegularExpression::escape(NationalNutrientName(value.index));
        SCOPED_TRACE(name.toStdString());
        if (sheetNutrients.contains(value.index)) {
            const QString row =
                reportRow(sheet, QRegularExpression(QStringLiteral("<td Align=\"left\"><font color=\"(red|black)\">") +
                                                    name + QStringLiteral("\\*?</td>")));
            EXPECT_EQ(row.count(mark), 2) << row.toStdString();  // the intake and its share
            // Not known to fall short: not red and starred as outside the optimum.
            if (horse->Resultat()->GetAnalyse(value.index) <= horse->Behov()->GetAnalyse(value.index)) {
                EXPECT_FALSE(row.contains(QStringLiteral("\"red\""))) << row.toStdString();
            }
            ++checked;
        }
        if (simpleNutrients.contains(value.index)) {
            const QString row = reportRow(
                simple, QRegularExpression(QStringLiteral("<td class=\"na left\">") + name + QStringLiteral("  \\(")));
            EXPECT_EQ(row.count(mark), 2) << row.toStdString();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "the hay leaves out figures the reports show";
}

}  // namespace
}  // namespace havrion::test
