// The test main: every test program runs with HOME, XDG_* and TMPDIR in a fresh
// temporary folder and the offscreen platform when there is no display. The core's test
// programs run under a QGuiApplication (the core has no widgets); the window tests under a
// QApplication.

#include <gtest/gtest.h>

#ifdef HAVRION_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "support/testenv.h"

namespace {

QString g_root;

}  // namespace

namespace havrion::test {

QString testRoot() { return g_root; }

}  // namespace havrion::test

// The sanitizers' settings of every test program. CTest hands a discovered test only the
// first entry of a list of environment settings, so they are built in here as well; the
// environment still overrides them, and programs a test starts get them through it.
namespace {

constexpr char AsanSettings[] = "detect_leaks=1:abort_on_error=0";
constexpr char UbsanSettings[] = "halt_on_error=1:print_stacktrace=1";

}  // namespace

extern "C" const char *__asan_default_options() { return AsanSettings; }
extern "C" const char *__ubsan_default_options() { return UbsanSettings; }

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);

    // Make the fresh folder before Qt reads any of these variables.
    QByteArray base = qgetenv("TMPDIR");
    if (base.isEmpty())
        base = "/tmp";
    QByteArray pattern = base + "/havrion-test-XXXXXX";
    char *made = mkdtemp(pattern.data());
    if (!made) {
        fprintf(stderr, "cannot create a temporary folder under %s\n", base.constData());
        return 2;
    }
    const QByteArray root(made);
    g_root = QString::fromLocal8Bit(root);
    const char *sub[] = {"home", "data", "config", "cache", "runtime", "tmp"};
    for (const char *s : sub)
        QDir().mkpath(g_root + QLatin1Char('/') + QLatin1String(s));
    QFile::setPermissions(g_root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", root + "/home");
    qputenv("XDG_DATA_HOME", root + "/data");
    qputenv("XDG_CONFIG_HOME", root + "/config");
    qputenv("XDG_CACHE_HOME", root + "/cache");
    qputenv("XDG_RUNTIME_DIR", root + "/runtime");
    qputenv("XDG_DOCUMENTS_DIR", root + "/home/Documents");
    qputenv("TMPDIR", root + "/tmp");
    if (qEnvironmentVariableIsEmpty("ASAN_OPTIONS"))
        qputenv("ASAN_OPTIONS", AsanSettings);
    if (qEnvironmentVariableIsEmpty("UBSAN_OPTIONS"))
        qputenv("UBSAN_OPTIONS", UbsanSettings);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    int rc;
    {
        TestApplication app(argc, argv);
        TestApplication::setApplicationName(QStringLiteral("havrion"));
        rc = RUN_ALL_TESTS();
    }
    QDir(g_root).removeRecursively();
    return rc;
}
