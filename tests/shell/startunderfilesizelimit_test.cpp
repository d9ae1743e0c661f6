// A new user's first start in a process whose files may not grow past 16 KB (ulimit -f):
// the data tree and the feed collection cannot be copied, and the start says why in the
// system's words and works on with the shipped collection, read where it lies.

#include <gtest/gtest.h>

#include <QDir>

#include <csignal>
#include <sys/resource.h>

#include "feeds/forliste.h"
#include "register/modelregister.h"
#include "support/testenv.h"
#include "windows/support/windowworld.h"

namespace havrion::test {
namespace {

TEST(StartUnderFileSizeLimit, GivesTheSystemsReasonAndKeepsTheGuarantyFeedList)
{
    // A fresh user: no data tree and no documents yet.
    const QString root = testRoot() + QStringLiteral("/filesizelimit-start");
    QDir(root).removeRecursively();
    QDir().mkpath(root + QStringLiteral("/home/Documents"));
    const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME"), documents = qgetenv("XDG_DOCUMENTS_DIR");
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/home/.local/share")));
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(root + QStringLiteral("/home/Documents")));
    QByteArray report;
    {
        // The program's files may grow to 16 KB (ulimit -f 16); a write past it fails.
        rlimit old{};
        ::getrlimit(RLIMIT_FSIZE, &old);
        const auto signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{16384, old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        {
            WindowWorld world(root);
            for (const ScriptedMessages::Record &record : world.messages().records)
                report += record.kind.toUtf8() + ": " + record.text.toUtf8() + '\n';
            bool guaranty = false;
            for (const TForListe *list : world.mainWindow().Register().GlobaleForlister())
                guaranty = guaranty || list->ErGarantiForliste();
            report += guaranty ? "guaranty list: yes\n" : "guaranty list: no\n";
        }
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, signal);
    }
    qputenv("HOME", home);
    qputenv("XDG_DATA_HOME", data);
    qputenv("XDG_DOCUMENTS_DIR", documents);
    const std::string told = report.toStdString();
    EXPECT_TRUE(report.contains("Het bestand is te groot")) << told;
    EXPECT_FALSE(report.contains("Unknown error")) << told;
    EXPECT_FALSE(report.contains("geen voedercollectie meegeleverd")) << told;
    EXPECT_TRUE(report.contains("guaranty list: yes")) << told;
}

}  // namespace
}  // namespace havrion::test
