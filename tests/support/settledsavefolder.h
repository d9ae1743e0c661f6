#pragma once
// A fresh save folder for a test that starts the main window: the national tables, the
// preferences with a new folder under the test root, the given clock and an empty feed
// collection, and then a first start of the main window, which settles the folder as a
// user's first run does (the guaranty list of the shipped feeds among it).

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "feeds_xml/feedcollection.h"
#include "horses/stall.h"
#include "feeds/forliste.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "support/testenv.h"
#include "windows/common/sharedwindows.h"

namespace havrion::test {

// `folder` names the folder; a number counts the calls, so each call gets a new one.
inline void settleFreshSaveFolder(const QString &folder, Clock *clock)
{
    ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
    CreatePreferences();
    static int run = 0;
    const QString save = testRoot() + QStringLiteral("/%1%2/").arg(folder).arg(++run);
    QDir().mkpath(save);
    preferences().SetActiveSaveDirectory(save);
    setClock(clock);
    registerStableClasses();
    ResetGlobalFeedCollection();
    ResetShellState();
    Tmainform w;
    const SharedWindows shared(w.services(), &w);
    w.InitialiserMain2();
}

// What settleFreshSaveFolder set up, undone: the feed collection, the clock, the preferences
// and their file.
inline void endFreshSaveFolder()
{
    ResetGlobalFeedCollection();
    setClock(nullptr);
    DestroyPreferences();
    QFile::remove(TPreferences::PreferenceFileName());
}

// The user's double-click on the list's node in the main window's tree.
inline void openListFromTheTree(Tmainform &w, TForListe &list)
{
    auto *tree = w.findChild<MainTree *>(QStringLiteral("tvAll"));
    ASSERT_NE(tree, nullptr);
    emit tree->doubleClicked(tree->registerModel()->indexOf(&list));
    QCoreApplication::processEvents();
}

}  // namespace havrion::test
