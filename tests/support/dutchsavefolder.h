#pragma once
// How most tests of the horse model begin: the Dutch national tables, the default
// preferences, a fresh save folder as the active one, and a fixed clock.

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "support/testenv.h"

namespace havrion::test {

// Starts the world above and returns the new save folder "<test root>/<name><n>/save/"
// (n counts the calls, so every test gets a folder of its own). A failure to load the
// tables fails the test and gives an empty text.
inline QString StartDutchSaveFolder(const QString &name, Clock &clock)
{
    if (!StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok()) {
        ADD_FAILURE() << "the Dutch national tables did not load";
        return {};
    }
    QFile::remove(TPreferences::PreferenceFileName());  // the defaults, not an earlier test's
    CreatePreferences();
    static int run = 0;
    const QString save = testRoot() + QStringLiteral("/%1%2/save/").arg(name).arg(++run);
    QDir().mkpath(save);
    preferences().SetActiveSaveDirectory(save);
    setClock(&clock);
    return save;
}

}  // namespace havrion::test
