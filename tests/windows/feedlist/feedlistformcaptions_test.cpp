#include <gtest/gtest.h>

#include <QTabWidget>
#include <functional>
#include <ostream>

#include "windows/feedlist/forlisteinfo.h"
#include "windows/support/windowpages.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"

namespace havrion {
namespace {

// One caption of the feed-list window: the control's objectName, the property ("tab" for a
// page's title in its page control) and the text the user sees.
struct Caption {
    const char *control;
    const char *property;
    const char *text;
};

QString shownCaption(QWidget &window, const Caption &row)
{
    const QString name = QLatin1String(row.control);
    if (QLatin1String(row.property) == QLatin1String("tab")) {
        auto *page = window.findChild<QWidget *>(name);
        // A page sits in the page control's stack; the page control is the stack's parent.
        auto *tabs = page ? qobject_cast<QTabWidget *>(page->parentWidget()->parentWidget()) : nullptr;
        return tabs ? tabs->tabText(tabs->indexOf(page)) : QStringLiteral("<no page>");
    }
    QObject *control = window.findChild<QObject *>(name);
    return control ? control->property(row.property).toString() : QStringLiteral("<no control>");
}

// The captions come from the form as the user has always seen them: composed texts,
// leading and trailing spaces, line breaks, the menu's items and the hints of the lists;
// what carries the user's currency or a state is still set by the window.
const Caption kFeedListCaptions[] = {
    {"btnClose", "text", "Sluiten"},
    {"miForlisteInfo", "text", "Informatie, Voederkosten"},
    {"miSaveListAs", "text", "Opslaan Voederlijst als..."},
    {"miFeeds", "title", "Voeder(s)"},
    {"tsFeeds", "tab", "Werk met Voeder(s)"},
    {"tsCompareFeeds", "tab", " Vergelijk n\u00FCtrient concentraties in voeders "},
    {"tsProducer", "tab", "Voerproducenten"},
    {"lblFeedProducer_AnalysisDownload", "text",
     "Download voederanalyses op ruwvoeder van producenten die samenwerken met Havrion"},
    {"grbDonorForliste", "title", " Selecteer voederlijst en voeders om te kopieeren "},
    {"btnSortFeeds", "text", "Sorteer "},
    {"lbFeedChoices", "toolTip",
     "Dubbelklik om te selecteren. Gebruik Crtl of Shift om meerdere ingangen te selecteren"},
    // The feed tree the window puts in the form tree's place keeps the form's hint.
    {"tvFeeds", "toolTip", "Klik voor selectie - Dubbelklik voor n\u00FCtrient aandeel in rantsoen"},
    {"lblFeedColorsExplanation", "text",
     "Groen : Vastgestelde waarden van lab. of standaard voeders\n\nGeel : Gemiddelde waarden van officiele "
     "bronnen\n\nRood: Waarden voorzien door de gebruiker"},
    {"meFeedByID", "plainText",
     "Een voerproducent die met Havrion samenwerkt geeft u de code van de analyse van uw voer. Voer de code in "
     "en download de analyse."},
    {"lblgaranti", "text",
     "Beschermd voeder. N\u00FCtrient samenstelling beschermd door producent. Kan niet worden veranderd"},
    {"ForPrisLbl", "text", "Voederkosten \u20AC/kg"},
    {"btnToggleDM_PerKg", "text", "Per kg droge stof"},
};

// The own analysed feed's button, under its name in each window: the XML model's window
// shows the captions the form gives it too.
struct WindowCaptions {
    const char *window;
    std::function<QWidget *(test::WindowWorld &)> open;
    Caption ownAnalysedFeed;
};

void PrintTo(const WindowCaptions &c, std::ostream *os) { *os << c.window; }

const WindowCaptions kWindows[] = {
    {"TForListeInfo", [](test::WindowWorld &w) -> QWidget * { return test::feedListPage(w, "tsInfo"); },
     {"btnOwnAnalysedFeedXML", "text", "Ik heb een datafile (xml-formaat)"}},
    {"frmFeedListInfo", [](test::WindowWorld &w) { return test::feedListInfoPage(w, "tsInfo"); },
     {"btnOwnAnalysedFeed", "text", "Ik heb een datafile (xml-formaat)"}},
};

class FeedListFormCaptionsTest : public test::WindowTest, public ::testing::WithParamInterface<WindowCaptions> {
protected:
    void TearDown() override
    {
        test::closeFeedListWindowsUnchanged(mainWindow());
        WindowTest::TearDown();
    }
};

TEST_P(FeedListFormCaptionsTest, TheWindowShowsTheFormsCaptions)
{
    QWidget *window = GetParam().open(*m_env);
    ASSERT_NE(window, nullptr);
    for (const Caption &row : kFeedListCaptions) {
        SCOPED_TRACE(row.control);
        EXPECT_EQ(shownCaption(*window, row), QString::fromUtf8(row.text));
    }
    EXPECT_EQ(shownCaption(*window, GetParam().ownAnalysedFeed), QString::fromUtf8(GetParam().ownAnalysedFeed.text));
}

INSTANTIATE_TEST_SUITE_P(BothWindows, FeedListFormCaptionsTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCaptions> &info) {
                             return std::string(info.param.window);
                         });

}  // namespace
}  // namespace havrion
