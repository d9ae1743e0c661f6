#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "shell/frmsplash.h"
#include "shell/mainwindow.h"
#include "support/scriptedmessages.h"
#include "widgets/clicklabel.h"

namespace havrion {
namespace {

// One caption of the main window: the control's objectName, the property and the text.
struct MainCaption {
    const char *control;
    const char *property;
    const char *text;
};

// The commands get their captions where they are built; those that follow the program's
// state (the feed-update switch, the version and the month) are set by Oversett.
const MainCaption kMainCaptions[] = {
    {"miFile1", "title", "Bestand"},
    {"miMainDeleteStable", "text", "Verwijder stal"},
    {"miBackupData", "text", "Backup data (Stallen, paarden )"},
    {"miChangeSaveFolder", "text", "Toon mappen voor Havrion documenten"},
    {"lblShowWelcomepage", "text", "Toon mappen voor Havrion documenten"},
    {"miPreferences", "title", "Configureer programma"},
    {"miEpoststalloghester", "text", "Email stal/paard"},
    {"miOpenSourceInfo", "text", "Help: OpenSource voeders"},
    {"miDisableFeedUpdateFromVendrel", "text", "Snelle start: Zet voeder update uit bij opstart Havrion"},
    {"btnFindHorse", "text", "Zoeken"},
    {"btnFindHorse", "toolTip", "Vind een paard "},
    {"btnClose", "text", "Sluit Havrion af"},
    {"btnClose", "toolTip", "Sluit Havrion af"},
    {"lblResetFeedDownload", "text", "Herstel voederdownload"},
};

TEST(MainWindowCaptions, EveryCommandHasItsCaption)
{
    Tmainform w;
    for (const MainCaption &row : kMainCaptions) {
        SCOPED_TRACE(row.control);
        QObject *control = w.findChild<QObject *>(QLatin1String(row.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->property(row.property).toString(), QString::fromUtf8(row.text));
    }
    auto *navigation = w.findChild<QTabWidget *>(QStringLiteral("pcNavigate"));
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->tabText(navigation->indexOf(w.findChild<QWidget *>(QStringLiteral("tsVersion")))),
              QStringLiteral("Versie"));
    // Every item of the menu bar's menus and of the open-source button's menu, and every tool
    // button, has a caption (the tree's pop-up menu takes its captions from the node it opens on).
    QList<QMenu *> menus = w.menuBar()->findChildren<QMenu *>();
    menus.append(w.findChild<QMenu *>(QStringLiteral("PopOpenSource")));
    for (QMenu *menu : menus) {
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->text().isEmpty()) << action->objectName().toStdString();
            }
        }
    }
    for (QToolButton *button :
         w.findChild<QToolBar *>(QStringLiteral("ToolBar2"))->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->objectName().startsWith(QLatin1String("btn"))) {
            EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
        }
    }
}

TEST(MainWindowCaptions, TheSplashLinksHaveTheirCaptionsBeforeItShows)
{
    test::ScriptedMessages messages;
    TfrmSplash splash(WindowServices(messages), nullptr);
    EXPECT_EQ(splash.findChild<TClickLabel *>(QStringLiteral("lblStart"))->text(), QStringLiteral("Start"));
    EXPECT_EQ(splash.findChild<TClickLabel *>(QStringLiteral("lblHjelp"))->text(), QStringLiteral("Help"));
    EXPECT_EQ(splash.findChild<TClickLabel *>(QStringLiteral("lblClose"))->text(), QStringLiteral("Sluiten"));
}

}  // namespace
}  // namespace havrion
