#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/textroutines.h"
#include "platform/desktopshell.h"
#include "support/testenv.h"

namespace havrion {

TEST(DesktopShell, OnlyWebMailAndLocalDocumentsReachTheDesktop)
{
    const QString dir = test::testRoot() + QStringLiteral("/shell/");
    QDir().mkpath(dir);
    auto make = [&](const QString &name, QFileDevice::Permissions perms) {
        QFile f(dir + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        QFile::setPermissions(dir + name, perms);
        return dir + name;
    };
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QString report = make(QStringLiteral("report 1.html"), rw);
    const QString script = make(QStringLiteral("run.sh"), rw | QFileDevice::ExeOwner);
    const QString entry = make(QStringLiteral("evil.desktop"), rw);

    struct Case {
        QString text;
        bool opens;
    };
    const Case cases[] = {
        {QStringLiteral("http://example.com/feeds"), true},
        {QStringLiteral("HTTPS://example.com/a?b=c"), true},
        {QStringLiteral(" mailto:owner@example.com "), true},
        {report, true},
        {QUrl::fromLocalFile(report).toString(), true},
        {QStringLiteral("https:"), false},
        {QStringLiteral("http:///path"), false},
        {QStringLiteral("mailto:"), false},
        {QStringLiteral("ftp://example.com/x"), false},
        {QStringLiteral("javascript:alert(1)"), false},
        {QStringLiteral("smb://server/share"), false},
        {QStringLiteral("see http://example.com"), false},
        {QStringLiteral("report 1.html"), false},  // relative
        {script, false},
        {QUrl::fromLocalFile(script).toString(), false},
        {entry, false},
        {dir + QStringLiteral("missing.html"), false},
        {dir, false},
        {QString(), false},
        {QStringLiteral("http://example.com/") + QString(2100, QLatin1Char('a')), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(!shellTarget(c.text).isEmpty(), c.opens) << c.text.left(80).toStdString();
    EXPECT_EQ(shellTarget(report), QUrl::fromLocalFile(report));
    // Refused texts never reach the desktop.
    EXPECT_FALSE(OpenLink(QStringLiteral("ftp://example.com/x")));
    EXPECT_FALSE(OpenLink(script));
}

}  // namespace havrion
