#pragma once
// The start of the fuzz targets that need the program's tables: national tables, the
// shipped vocabulary, preferences with a save folder in the run's folder, a fixed
// clock; and the check that a file that reads saves into one that reads back the same.
// The readers give a refused file as their outcome: a refusal is a normal end of an input.

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include "foundation/clock.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/nutrientorganizer.h"
#include "foundation/preferences.h"
#include "foundation/textroutines.h"
#include "fuzzsupport.h"

namespace havrion::fuzz {

inline void setUpComponentFiles()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    setUp();
    QLocale::setDefault(QLocale::c());
    if (const Outcome started = StartNationalTables(QLocale(QStringLiteral("nl_NL"))); !started)
        failure("national tables do not start", started.error());
    CreatePreferences();
    preferences().SetActiveSaveDirectory(root() + QStringLiteral("save/"));
    QDir().mkpath(preferences().ActiveSaveDirectory());
    TNutrientOrganizer &organizer = GlobalNutrientOrganizer();
    if (const Result<QStringList> loaded =
            organizer.LoadfromXMLFile(QStringLiteral(HAVRION_SOURCE_DATA_DIR "/Resources/NutrientOrganizer.xml"));
        !loaded)
        failure("the shipped nutrient vocabulary does not load", loaded.error());
    organizer.NutrientSchemas.FActiveSchema = QString::fromLatin1(AllNutrientsSchema);
    static FixedClock clock(QDateTime(QDate(2026, 3, 15), QTime(9, 30)));
    setClock(&clock);
}

// The object's text after it was saved, and the text of the saved file read back.
inline void expectSameText(const QByteArray &saved, const QByteArray &readBack)
{
    if (saved != readBack)
        failure("a saved file reads back different", QString::fromUtf8(saved), QString::fromUtf8(readBack));
}

}  // namespace havrion::fuzz
