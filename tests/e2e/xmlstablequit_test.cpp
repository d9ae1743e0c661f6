// A stable of the XML model imported and saved at the quit: the quit names no folder of it as
// one the program does not load, and the next start loads it.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "e2e/runningprogram.h"
#include "foundation/preferences.h"
#include "horses_xml/horse.h"
#include "horses_xml/stable.h"
#include "register/modelregister.h"
#include "register/registertexts.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

TEST(XmlStableQuit, AnXmlStableSavedAtTheQuitIsNoFolderTheStartDoesNotLoad)
{
    DutchFreshRun run;
    {
        RunningProgram program(QLocale(QStringLiteral("nl_NL")));
        ASSERT_TRUE(program.ok());
        const QString file = TPreferences::UserMyDocumentsFolder() + QStringLiteral("/Weidestal.xml");
        {
            TStable stable(QStringLiteral("Weidestal"));
            stable.AddHorse(new THorse(QStringLiteral("Appel")));
            ASSERT_TRUE(stable.Savetofile(file));
        }
        run.messages.fileNames = {file};
        control<QAction>(&program.main(), "miImportXmlStable")->trigger();
        ASSERT_EQ(program.reg().XmlStables().size(), 1) << run.messages.texts().join(QLatin1Char('|')).toStdString();
        // The quit asks for the stable that has no file in the save folder yet: Yes saves it.
        run.messages.records.clear();
        run.messages.answers = {Answer::Yes};
        control<QAction>(&program.main(), "FileExitItem")->trigger();
        EXPECT_FALSE(program.main().isVisible());
        const QString saved = preferences().ActiveSaveDirectory() + QStringLiteral("Weidestal/Weidestal.xml");
        EXPECT_TRUE(QFileInfo(saved).isFile()) << saved.toStdString();
        for (const QString &told : run.messages.texts())
            EXPECT_FALSE(told.startsWith(registertexts::MappenBlijven)) << told.toStdString();
    }
    RunningProgram again(QLocale(QStringLiteral("nl_NL")));
    ASSERT_TRUE(again.ok());
    ASSERT_EQ(again.reg().XmlStables().size(), 1);
    EXPECT_EQ(again.reg().XmlStables().first()->StableName(), QStringLiteral("Weidestal"));
    EXPECT_TRUE(again.reg().XmlStables().first()->HasHorse(QStringLiteral("Appel")));
}

}  // namespace
}  // namespace havrion::test
