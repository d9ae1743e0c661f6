// "Laatst gewijzigd" of a feed list, where the user reads it: the feed-list window's
// information (and, for the guaranty list, the main window's label), made, saved, opened
// again in the same run and at a new start. It shows the time the list holds, which is the
// time of its last change as its file stores it.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>

#include "feeds/forliste.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/shownfigures.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/registertreemodel.h"
#include "support/testenv.h"
#include "widgets/windowmanager.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlfeedlistworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

enum class ListKind {
    New,       // a new list of the first model, from the main window's menu
    NewXml,    // a new list of the XML model, from the XML feed-list window's menu
    Guaranty,  // the guaranty list, which the main window's label names too
};

struct ChangeTimeCase {
    const char *name;
    ListKind kind;
    const char *locale;
};

void PrintTo(const ChangeTimeCase &c, std::ostream *out) { *out << c.name; }

const QString kListName = QStringLiteral("Zomerlijst");

// Moments with seconds and milliseconds, on one day: the list is made, saved, and the
// program started again, each at its own time.
const QDateTime kMade(QDate(2026, 12, 13), QTime(14, 37, 42, 345));
const QDateTime kSaved(QDate(2026, 12, 13), QTime(15, 12, 27, 800));
const QDateTime kStartedAgain(QDate(2026, 12, 13), QTime(16, 48, 9, 120));

// The first line of the feed-list window's information.
std::string shownChange(const QWidget *window)
{
    const auto *info = control<QLabel>(window, "lblForlisteinfo");
    return info ? info->text().section(QLatin1Char('\n'), 0, 0).toStdString() : std::string();
}

// What that line reads for a list changed at that moment.
std::string changeLine(const QDateTime &changed)
{
    return (feedxmltexts::LaatstGewijzigd + QStringLiteral(": ") + ShownDateLongTime(changed)).toStdString();
}

// A moment as a test failure shows it.
std::string moment(const QDateTime &at) { return at.toString(Qt::ISODateWithMs).toStdString(); }

// The XML model's file keeps the minute of a change; its seconds are not stored.
QDateTime toTheMinute(const QDateTime &moment)
{
    return QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute()));
}

class FeedListChangeTime : public ::testing::TestWithParam<ChangeTimeCase> {
protected:
    void SetUp() override
    {
        static int run = 0;
        m_env = std::make_unique<WindowWorld>(testRoot() + QStringLiteral("/changetime%1").arg(++run),
                                              QLocale(QString::fromLatin1(GetParam().locale)));
        ASSERT_TRUE(m_env->ok());
        m_env->mainWindow().show();
    }
    void TearDown() override { m_env.reset(); }

    ModelRegister &reg() const { return m_env->mainWindow().Register(); }

    // The model object of the case's list in the program as it now runs.
    QObject *listNode() const
    {
        switch (GetParam().kind) {
        case ListKind::New: return reg().LeverForlisteNode(kListName);
        case ListKind::NewXml:
            for (XmlFeedListNode *node : reg().XmlFeedLists())
                if (node->list().FeedListName() == kListName)
                    return node;
            return nullptr;
        case ListKind::Guaranty:
            for (TForListe *list : reg().GlobaleForlister())
                if (list->ErGarantiForliste())
                    return list;
            return nullptr;
        }
        return nullptr;
    }

    // The time of the last change the list holds.
    std::string heldChange() const
    {
        QObject *node = listNode();
        if (auto *list = qobject_cast<TForListe *>(node))
            return moment(list->EndretDato());
        if (auto *xml = qobject_cast<XmlFeedListNode *>(node))
            return moment(xml->list().LastUpdated());
        return {};
    }

    // Opens the list's window through the main tree, as a double click does.
    QWidget *openList()
    {
        QObject *node = listNode();
        if (!node)
            return nullptr;
        MainTree &tree = mainTree(&m_env->mainWindow());
        tree.OpenNode(tree.registerModel()->indexOf(node));
        QCoreApplication::processEvents();
        return m_env->mainWindow().windowManager().windowOf(*node);
    }

    static void closeWindow(QWidget *window)
    {
        auto *sub = qobject_cast<QMdiSubWindow *>(window->parentWidget());
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sub->close());
        runDeferredDeletes();
    }

    // Makes the case's list as the user does; the new lists are then opened from the tree.
    void makeList()
    {
        switch (GetParam().kind) {
        case ListKind::New:
            m_env->messages().inputs = {kListName};
            control<QAction>(&m_env->mainWindow(), "miMainNewFeedlist")->trigger();
            break;
        case ListKind::NewXml: {
            // The new list comes from an XML feed-list window: the one of the stable Weide.
            TStable *stable = importXmlStable(*m_env);
            ASSERT_NE(stable, nullptr);
            XmlStableRows *rows = reg().xmlRowsOf(stable);
            ASSERT_NE(rows, nullptr);
            MainTree &tree = mainTree(&m_env->mainWindow());
            tree.OpenNode(tree.registerModel()->indexOf(rows));
            QWidget *weide = m_env->mainWindow().windowManager().windowOf(*rows);
            ASSERT_NE(weide, nullptr);
            m_env->messages().inputs = {kListName};
            control<QAction>(weide, "miNyListe")->trigger();
            closeWindow(weide);
            break;
        }
        case ListKind::Guaranty: break;  // made by the program's start
        }
        QCoreApplication::processEvents();
        ASSERT_NE(listNode(), nullptr);
    }

    std::unique_ptr<WindowWorld> m_env;
};

TEST_P(FeedListChangeTime, TheWindowShowsTheStoredTimeOfTheChangeBeforeAndAfterASaveAndANewStart)
{
    const ChangeTimeCase &c = GetParam();
    const bool xml = c.kind == ListKind::NewXml;
    // The time as the list's file keeps it.
    const auto stored = [xml](const QDateTime &moment) { return xml ? toTheMinute(moment) : moment; };

    m_env->fixedClock().set(kMade);
    makeList();
    QWidget *window = openList();
    ASSERT_NE(window, nullptr);
    if (c.kind != ListKind::Guaranty) {
        EXPECT_EQ(heldChange(), moment(stored(kMade)));
        EXPECT_EQ(shownChange(window), changeLine(stored(kMade))) << "made";
    }

    // A save of the first model dates the change at the time of the save; the XML model's
    // save writes the date the list holds.
    m_env->fixedClock().set(kSaved);
    control<QAction>(window, "miSaveList")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_env->messages().texts(QStringLiteral("error")), QStringList());
    const QDateTime changed = xml ? stored(kMade) : kSaved;
    EXPECT_EQ(heldChange(), moment(changed));
    const std::string afterSave = shownChange(window);
    EXPECT_EQ(afterSave, changeLine(changed)) << "saved";
    EXPECT_EQ(afterSave.find("00:00:00"), std::string::npos) << afterSave;

    closeWindow(window);
    window = openList();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownChange(window), afterSave) << "opened again";

    m_env->fixedClock().set(kStartedAgain);
    ASSERT_TRUE(m_env->restart());
    m_env->mainWindow().show();
    EXPECT_EQ(heldChange(), moment(changed)) << "read at the new start";
    window = openList();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(shownChange(window), afterSave) << "at the new start";
    if (c.kind == ListKind::Guaranty) {
        const QString label = control<QLabel>(&m_env->mainWindow(), "lblFeedlistInfo")->text();
        EXPECT_EQ(label.section(QLatin1Char('\n'), -1).toStdString(), ShownDateLongTime(changed).toStdString())
            << "the main window's label";
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, FeedListChangeTime,
                         ::testing::Values(ChangeTimeCase{"New_nl_NL", ListKind::New, "nl_NL"},
                                           ChangeTimeCase{"New_en_GB", ListKind::New, "en_GB"},
                                           ChangeTimeCase{"New_C", ListKind::New, "C"},
                                           ChangeTimeCase{"NewXml_nl_NL", ListKind::NewXml, "nl_NL"},
                                           ChangeTimeCase{"NewXml_en_GB", ListKind::NewXml, "en_GB"},
                                           ChangeTimeCase{"NewXml_C", ListKind::NewXml, "C"},
                                           ChangeTimeCase{"Guaranty_nl_NL", ListKind::Guaranty, "nl_NL"},
                                           ChangeTimeCase{"Guaranty_en_GB", ListKind::Guaranty, "en_GB"},
                                           ChangeTimeCase{"Guaranty_C", ListKind::Guaranty, "C"}),
                         [](const ::testing::TestParamInfo<ChangeTimeCase> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace havrion::test
