#pragma once
// A horse in the stable "Stal A" of a fresh save folder, with the Dutch national tables,
// preferences and locale and a fixed clock; and the comparison of a report page with its
// expected file.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/reportblocks.h"
#include "horses/hest.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion::test {

// The page's report-file bytes against tests/data/<relativePath>; with HAVRION_WRITE_GOLDEN
// set the file is written instead.
inline void expectGoldenReport(const QString &html, const QString &relativePath)
{
    const QString path = QStringLiteral(HAVRION_TEST_DATA_DIR "/") + relativePath;
    const QByteArray bytes = ReportFileBytes(html);
    if (qEnvironmentVariableIsSet("HAVRION_WRITE_GOLDEN")) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
        out.write(bytes);
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << path.toStdString();
    EXPECT_EQ(bytes.toStdString(), in.readAll().toStdString()) << relativePath.toStdString();
}

class HorseInStableTest : public ::testing::Test {
protected:
    HorseInStableTest(const QDateTime &now, const QString &horseName) : m_clock(now), m_name(horseName) {}

    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        static int run = 0;
        m_save = testRoot() + QStringLiteral("/horseinstable%1/save/").arg(++run);
        QDir().mkpath(m_save);
        preferences().SetActiveSaveDirectory(m_save);
        setClock(&m_clock);
        registerHorseClasses();
        m_stall.setProperty("stallNavn", QStringLiteral("Stal A"));
        m_horse = new THest(&m_stall);
        m_horse->SetNavn(m_name);
    }
    void TearDown() override
    {
        delete m_horse;
        m_horse = nullptr;
        setClock(nullptr);
        DestroyPreferences();
    }

    ScriptedMessages m_messages;
    LocaleScope m_locale{QLocale(QStringLiteral("nl_NL"))};
    FixedClock m_clock;
    QString m_name;
    QObject m_stall;
    THest *m_horse = nullptr;
    QString m_save;
};

}  // namespace havrion::test
