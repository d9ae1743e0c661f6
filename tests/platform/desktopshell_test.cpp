#include <gtest/gtest.h>

#include <QDesktopServices>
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
        // Only the address goes to the mail program: no query (some mail programs attach the
        // file it names), no fragment, nothing an address does not have.
        {QStringLiteral("mailto:x@example.org?attach=/home/anna/.ssh/id_rsa"), false},
        {QStringLiteral("MAILTO:x@example.org?subject=Hallo"), false},
        {QStringLiteral("mailto:x@example.org#top"), false},
        {QStringLiteral("mailto:x@example.org&attach=/etc/passwd"), false},
        {QStringLiteral("mailto:x@example.org%3Fattach=/etc/passwd"), false},
        {QStringLiteral("mailto:a@b.nl,c@d.nl"), false},
        {QStringLiteral("mailto:bakker"), false},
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
    EXPECT_EQ(shellTarget(QStringLiteral(" Mailto:owner@example.com ")).toString(),
              QStringLiteral("mailto:owner@example.com"));
    // Refused texts never reach the desktop.
    EXPECT_FALSE(OpenLink(QStringLiteral("ftp://example.com/x")));
    EXPECT_FALSE(OpenLink(script));
}

// A link the desktop fails to open is answered by the warning sound; a refused text by
// nothing at all, an opened one by no sound.
class FailingDesktop : public QObject {
    Q_OBJECT
public:
    FailingDesktop()
    {
        // A handler the desktop cannot reach: its open fails, as when no program takes the link.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "noSuchSlot");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "opened");
    }
    ~FailingDesktop() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    }
    QList<QUrl> reached;
public slots:
    void opened(const QUrl &url) { reached.append(url); }
};

TEST(DesktopShell, ALinkTheDesktopFailsToOpenBeeps)
{
    int beeps = 0;
    SetBeep([&beeps] { ++beeps; });
    FailingDesktop desktop;
    const struct {
        const char *text;
        DesktopOpen handed;
        bool opened;
        int beeps;
    } cases[] = {
        {"http://example.com/feeds", DesktopOpen::Failed, false, 1},
        {"mailto:owner@example.com", DesktopOpen::Opened, true, 0},
        {"ftp://example.com/x", DesktopOpen::Refused, false, 0},
        {"mailto:owner@example.com?attach=/etc/passwd", DesktopOpen::Refused, false, 0},
    };
    for (const auto &c : cases) {
        beeps = 0;
        EXPECT_EQ(handToDesktop(QString::fromUtf8(c.text)), c.handed) << c.text;
        EXPECT_EQ(beeps, 0) << c.text;  // handing over alone makes no sound
        EXPECT_EQ(OpenLink(QString::fromUtf8(c.text)), c.opened) << c.text;
        EXPECT_EQ(beeps, c.beeps) << c.text;
    }
    EXPECT_EQ(desktop.reached, (QList<QUrl>{QUrl(QStringLiteral("mailto:owner@example.com")),
                                            QUrl(QStringLiteral("mailto:owner@example.com"))}));
    SetBeep({});
}

}  // namespace havrion

#include "desktopshell_test.moc"
