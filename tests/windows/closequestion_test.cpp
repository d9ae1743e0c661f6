// A window's close question asks about every edit its object holds since it was last read
// or saved, whoever made it: an edit made before the window opened (through another
// window, the stable, a price passed on, an import) is asked about as well, and a window
// opened and closed on an untouched object asks nothing, also when the clock moved on to
// the next day since the start read it.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMdiSubWindow>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedlist.h"
#include "horses/hest.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "shell/mainwindow.h"
#include "widgets/mdichildwindow.h"
#include "widgets/windowmanager.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

enum class Kind { FirstGenHorse, SecondGenHorse, FirstGenList, SecondGenList, FirstGenStable, SecondGenStable };

struct EditBeforeOpenCase {
    const char *name;
    Kind kind;
    bool edited;  // edited without a window before the window opens
};

void PrintTo(const EditBeforeOpenCase &c, std::ostream *out) { *out << c.name; }

// The world's save folder with the XML stable "Weide" saved beside "Stal A", as the program
// saves it; the program is started again over it, so every object is as the start reads it.
class EditBeforeOpenWindowTest : public WindowTest, public ::testing::WithParamInterface<EditBeforeOpenCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        TStable *imported = importXmlStable(*m_env);
        ASSERT_NE(imported, nullptr);
        ASSERT_TRUE(imported->LagreStallen());
        ASSERT_TRUE(m_env->restart());
        mainWindow().show();
        m_weide = importXmlStable(*m_env);
        ASSERT_NE(m_weide, nullptr);
        ASSERT_EQ(reg().XmlStables().size(), 1) << "the stable is the one the start read";
        messages().records.clear();
        // The user comes back to the program the next morning.
        m_env->fixedClock().set(windowWorldNow().addDays(1).addSecs(3600));
    }

    // The object whose window the case opens.
    QObject *object() const
    {
        switch (GetParam().kind) {
        case Kind::FirstGenHorse: return m_env->world().horse(QStringLiteral("Blesen"));
        case Kind::SecondGenHorse: return m_weide->GetHorse(QStringLiteral("Zwerver"));
        case Kind::FirstGenList: return m_env->world().feedList;
        case Kind::SecondGenList: return reg().xmlRowsOf(m_weide);
        case Kind::FirstGenStable: return m_env->world().stall;
        case Kind::SecondGenStable: return m_weide;
        }
        return nullptr;
    }

    // One stored edit made on the model, as another window or a passed-on price makes it.
    void edit() const
    {
        switch (GetParam().kind) {
        case Kind::FirstGenHorse: m_env->world().horse(QStringLiteral("Blesen"))->Setbrystmal(191); break;
        case Kind::SecondGenHorse:
            m_weide->GetHorse(QStringLiteral("Zwerver"))->SetHorseOwner(QStringLiteral("Piet"));
            break;
        case Kind::FirstGenList:
            m_env->world().feedList->FinnForNodeFraNavn(QStringLiteral("Haver"))->SetPris(0.55);
            break;
        case Kind::SecondGenList: m_weide->FeedList().SetPrice(-907, 0.25); break;
        case Kind::FirstGenStable: m_env->world().stall->SetStallEier(QStringLiteral("Piet")); break;
        case Kind::SecondGenStable: m_weide->SetStableOwner(QStringLiteral("Piet")); break;
        }
    }

    TStable *m_weide = nullptr;
};

TEST_P(EditBeforeOpenWindowTest, TheCloseAsksExactlyAboutAnEditMadeBeforeTheWindowOpened)
{
    QObject *model = object();
    ASSERT_NE(model, nullptr);
    if (GetParam().edited)
        edit();
    QWidget *window = mainWindow().windowManager().open(*model);
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    auto *child = qobject_cast<MdiChildWindow *>(window);
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->mdiFrame(), nullptr);

    messages().answers = {Answer::No};
    EXPECT_TRUE(child->mdiFrame()->close());
    runDeferredDeletes();
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), GetParam().edited ? 1 : 0)
        << messages().texts().join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EditBeforeOpenWindowTest,
    ::testing::Values(EditBeforeOpenCase{"FirstGenHorseEdited", Kind::FirstGenHorse, true},
                      EditBeforeOpenCase{"FirstGenHorseUntouched", Kind::FirstGenHorse, false},
                      EditBeforeOpenCase{"SecondGenHorseEdited", Kind::SecondGenHorse, true},
                      EditBeforeOpenCase{"SecondGenHorseUntouched", Kind::SecondGenHorse, false},
                      EditBeforeOpenCase{"FirstGenListEdited", Kind::FirstGenList, true},
                      EditBeforeOpenCase{"FirstGenListUntouched", Kind::FirstGenList, false},
                      EditBeforeOpenCase{"SecondGenListEdited", Kind::SecondGenList, true},
                      EditBeforeOpenCase{"SecondGenListUntouched", Kind::SecondGenList, false},
                      EditBeforeOpenCase{"FirstGenStableEdited", Kind::FirstGenStable, true},
                      EditBeforeOpenCase{"FirstGenStableUntouched", Kind::FirstGenStable, false},
                      EditBeforeOpenCase{"SecondGenStableEdited", Kind::SecondGenStable, true},
                      EditBeforeOpenCase{"SecondGenStableUntouched", Kind::SecondGenStable, false}),
    [](const ::testing::TestParamInfo<EditBeforeOpenCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace havrion::test
