#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "horses/grovforvalg.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "support/eventually.h"
#include "support/urlrecorder.h"
#include "widgets/imagelist.h"
#include "widgets/radiogroup.h"
#include "windows/horse/frmhorseinfo.h"
#include "windows/horse/frmroughages.h"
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

}  // namespace
}  // namespace havrion::test
