// An imported copy of a stable the tree has takes a new name, and its feed list the name that
// goes with it: no two nodes of the tree share a name.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>

#include "feeds_xml/feedlist.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

class ImportedCopyNameTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!HasFatalFailure())
            form().show();
    }

    // Every node text of the main tree, depth first.
    QStringList nodeTexts()
    {
        QStringList texts;
        RegisterTreeModel &model = *mainTree(&form()).registerModel();
        std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
            for (int row = 0; row < model.rowCount(parent); ++row) {
                const QModelIndex node = model.index(row, 0, parent);
                texts << node.data().toString();
                walk(node);
            }
        };
        walk(QModelIndex());
        return texts;
    }

    void expectNoNameTwice()
    {
        const QStringList texts = nodeTexts();
        for (const QString &text : texts)
            EXPECT_EQ(texts.count(text), 1) << text.toStdString() << " in " << texts.join(QLatin1Char('|')).toStdString();
    }

    // Imports the file through the menu command, accepting the free name offered.
    void importThroughMenu(const char *command, const QString &file)
    {
        messages().fileNames = {file};
        messages().answers = {Answer::Yes, Answer::No};
        control<QAction>(&form(), command)->trigger();
    }
};

TEST_F(ImportedCopyNameTest, AnXmlStableImportedTwiceGivesItsCopyAFeedListOfItsOwn)
{
    const QString elsewhere = m_env->saveFolder() + QStringLiteral("../elsewhere/");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString file = elsewhere + QStringLiteral("Weidestal.xml");
    {
        TStable stable(QStringLiteral("Weidestal"));
        stable.FeedList().SetFeedListName(QStringLiteral("Voederlijst Weidestal"));
        ASSERT_TRUE(stable.Savetofile(file));
    }
    importThroughMenu("miImportXmlStable", file);
    importThroughMenu("miImportXmlStable", file);
    const QList<TStable *> stables = reg().XmlStables();
    ASSERT_EQ(stables.size(), 2) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(stables.at(0)->FeedList().FeedListName(), QStringLiteral("Voederlijst Weidestal"));
    EXPECT_EQ(stables.at(1)->StableName(), QStringLiteral("Weidestal_copy1"));
    EXPECT_EQ(stables.at(1)->FeedList().FeedListName(), QStringLiteral("Voederlijst_Weidestal_copy1"));
    expectNoNameTwice();
}

TEST_F(ImportedCopyNameTest, AStableOfTheFirstModelImportedAsACopyGivesItsFeedListTheCopysName)
{
    const QString elsewhere = m_env->saveFolder() + QStringLiteral("../elsewhere/Stal A/");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::copy(world().stall->StallFilPath(), elsewhere + QStringLiteral("Stal A.hvs")));
    importThroughMenu("miImportStable", elsewhere + QStringLiteral("Stal A.hvs"));
    TStall *copy = reg().LeverStallNode(QStringLiteral("Stal A_copy1"));
    ASSERT_NE(copy, nullptr) << messages().texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(copy->ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Stal A_copy1"));
    expectNoNameTwice();
}

}  // namespace
}  // namespace havrion::test
