// A new user's first start in a process whose files may not grow past 16 KB (ulimit -f):
// the data tree and the feed collection cannot be copied, and the start says why in the
// system's words and works on with the shipped collection, read where it lies.

#include <gtest/gtest.h>

#include <QDir>

#include "feeds/forliste.h"
#include "register/modelregister.h"
#include "support/filesizelimit.h"
#include "support/testenv.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

TEST(StartUnderFileSizeLimit, GivesTheSystemsReasonAndKeepsTheGuarantyFeedList)
{
    QByteArray report;
    reportUnderFileSizeLimit(
        [] {
            // A fresh user: no data tree and no documents yet.
            const QString root = testRoot() + QStringLiteral("/filesizelimit-start");
            QDir(root).removeRecursively();
            qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
            qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/home/.local/share")));
            qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(root + QStringLiteral("/home/Documents")));
            QDir().mkpath(root + QStringLiteral("/home/Documents"));
            QByteArray said;
            WindowWorld world(root);
            for (const ScriptedMessages::Record &record : world.messages().records)
                said += record.kind.toUtf8() + ": " + record.text.toUtf8() + '\n';
            bool guaranty = false;
            for (const TForListe *list : world.mainWindow().Register().GlobaleForlister())
                guaranty = guaranty || list->ErGarantiForliste();
            said += guaranty ? "guaranty list: yes\n" : "guaranty list: no\n";
            return said;
        },
        &report);
    const std::string told = report.toStdString();
    EXPECT_TRUE(report.contains("File too large")) << told;
    EXPECT_FALSE(report.contains("Unknown error")) << told;
    EXPECT_FALSE(report.contains("No feed collection is shipped")) << told;
    EXPECT_TRUE(report.contains("guaranty list: yes")) << told;
}

}  // namespace
}  // namespace havrion::test
