#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <memory>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/webaddresses.h"
#include "register/programstart.h"
#include "shell/frmbackupchoice.h"
#include "shell/frmhavriondownload.h"
#include "shell/frmsplash.h"
#include "shell/mainwindow.h"
#include "support/fakewebservice.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"
#include "widgets/clicklabel.h"
#include "widgets/radiogroup.h"
#include "windows/support/windowworld.h"
#include "support/eventually.h"

namespace havrion {
namespace {

using test::control;

// The picture the splash shows.
QPixmap shownPicture(const TfrmSplash &splash) { return control<QLabel>(&splash, "imgSplash")->pixmap(); }

TEST(SplashPictureName, YearAndTwoDigitMonth)
{
    EXPECT_EQ(SplashPictureFileName(QDate(2024, 3, 31)), QStringLiteral("2024_03splash.jpg"));
    EXPECT_EQ(SplashPictureFileName(QDate(2026, 12, 1)), QStringLiteral("2026_12splash.jpg"));
}

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        if (!HasPreferences())
            CreatePreferences();
        ResetShellState();
        setClock(&m_clock);
        m_file = TPreferences::Imagesdirectory() + QStringLiteral("2026_12splash.jpg");
        QFile::remove(m_file);
        web.setReply(QStringLiteral("/res/general/2026_12splash.jpg"), {200, "<html>no picture</html>"});
    }
    void TearDown() override
    {
        QFile::remove(m_file);
        ResetShellState();
        setClock(nullptr);
        DiscardPreferences();
    }

    FixedClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    QString m_file;
    test::FakeWebService web;
    test::UseFakeWebService use{web};
    test::ScriptedMessages messages;
    Tmainform main;
};

TEST_F(SplashTest, OfflineWithoutThePictureDrawsOneAndMakesNoFile)
{
    TfrmSplash splash(main.services(), &main);
    EXPECT_FALSE(splash.LoadSplashPicture());
    EXPECT_FALSE(shownPicture(splash).isNull());
    EXPECT_FALSE(QFileInfo::exists(m_file));
    EXPECT_TRUE(web.requests().isEmpty());
    EXPECT_EQ(splash.size(), QSize(805, 584));
    EXPECT_EQ(control<TClickLabel>(&splash, "lblStart")->text(), QStringLiteral("Start"));
    EXPECT_EQ(control<TClickLabel>(&splash, "lblStart")->x(), 604);  // three quarters of the width
}

// The drawn picture is drawn at each start: nothing is kept in the cache folder (nor
// anywhere else in the user's folders) for a later start.
TEST_F(SplashTest, TheDrawnPictureIsDrawnAtStartAndKeptNowhere)
{
    const QString home = QDir::homePath();
    const auto files = [&] {
        QStringList all;
        for (const QString &folder : {home, QStandardPaths::writableLocation(QStandardPaths::CacheLocation)})
            for (const QFileInfo &f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
                all << f.absoluteFilePath();
        return all;
    };
    const QStringList before = files();
    const QSize size(805, 584);
    TfrmSplash splash(main.services(), &main);
    EXPECT_FALSE(splash.LoadSplashPicture());
    EXPECT_EQ(shownPicture(splash).toImage(), TfrmSplash::drawSplashImage(size));
    EXPECT_EQ(TfrmSplash::drawnSplash(size).toImage(), TfrmSplash::drawSplashImage(size));
    EXPECT_EQ(files(), before);
    EXPECT_TRUE(QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation))
                    .entryList({QStringLiteral("splash-*")}, QDir::Files)
                    .isEmpty());
    // Another size is drawn for itself.
    EXPECT_EQ(TfrmSplash::drawnSplash(QSize(400, 300)).size(), QSize(400, 300));
}

// Without the month's picture the splash draws its own when it is first painted; a splash
// that is hidden again before it paints (a Start given straight away) draws nothing.
TEST_F(SplashTest, TheDrawnPictureIsDrawnWhenTheSplashFirstPaints)
{
    const QSize size(805, 584);
    {
        TfrmSplash quick(main.services(), &main);
        EXPECT_TRUE(shownPicture(quick).isNull());
        quick.show();
        quick.hide();
        QCoreApplication::processEvents();
        EXPECT_TRUE(shownPicture(quick).isNull());
    }
    TfrmSplash splash(main.services(), &main);
    EXPECT_TRUE(shownPicture(splash).isNull()) << "nothing drawn before it paints";
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    ASSERT_EVENTUALLY(!shownPicture(splash).isNull());
    EXPECT_EQ(shownPicture(splash).cacheKey(), TfrmSplash::drawnSplash(size).cacheKey());
    EXPECT_FALSE(QFileInfo::exists(m_file));
}

// The start picture is for a start that waits: it is made hidden and shows (with the
// drawn splash) only once the start has run a moment in the event loop; a start that is
// done before then paints no picture at all.
TEST_F(SplashTest, TheStartPictureShowsOnlyWhenTheStartWaits)
{
    const QSize size(805, 584);
    {
        const std::unique_ptr<QWidget> quick = TfrmSplash::ShowStartPicture();
        EXPECT_FALSE(quick->isVisible());
    }
    const std::unique_ptr<QWidget> waiting = TfrmSplash::ShowStartPicture();
    EXPECT_FALSE(waiting->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return waiting->isVisible(); }, 5000));
    auto *label = qobject_cast<QLabel *>(waiting.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->pixmap().cacheKey(), TfrmSplash::drawnSplash(size).cacheKey());  // the splash's own drawing
    EXPECT_FALSE(waiting->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// A message the start shows while it waits (the off-line warning of a server that refuses)
// is never covered by the start picture, which would hide it from the user with no window
// manager to bring it forward: the picture waits until the message is answered.
TEST_F(SplashTest, TheStartPictureWaitsUntilTheStartsMessageIsAnswered)
{
    const std::unique_ptr<QWidget> picture = TfrmSplash::ShowStartPicture();
    QDialog message;
    message.setWindowModality(Qt::ApplicationModal);
    message.show();
    QTest::qWait(600);
    EXPECT_FALSE(picture->isVisible());
    message.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->isVisible(); }, 5000));
}

// A reply that is no picture is not kept: the next start asks again.
TEST_F(SplashTest, OnlineADownloadThatIsNoPictureLeavesNoFile)
{
    shellState().online = true;
    TfrmSplash splash(main.services(), &main);
    EXPECT_FALSE(splash.LoadSplashPicture());
    EXPECT_FALSE(web.requests().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_file));
}

TEST_F(SplashTest, OnlineThePicturesDownloadIsShown)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString source = test::testRoot() + QStringLiteral("/splashsource.jpg");
    ASSERT_TRUE(picture.save(source, "JPEG"));
    web.setReply(QStringLiteral("/res/general/2026_12splash.jpg"), {200, test::readFileBytes(source), 0, "image/jpeg"});
    shellState().online = true;
    TfrmSplash splash(main.services(), &main);
    EXPECT_TRUE(splash.LoadSplashPicture());
    EXPECT_TRUE(QFileInfo(m_file).size() > 0);
    EXPECT_EQ(shownPicture(splash).size(), QSize(40, 30));
}

TEST_F(SplashTest, StartHidesTheSplashAndShowsTheMainWindow)
{
    TfrmSplash splash(main.services(), &main);
    splash.show();
    emit control<TClickLabel>(&splash, "lblStart")->clicked();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_TRUE(main.isVisible());
    main.close();
}

TEST_F(SplashTest, SmallShellWindowsTexts)
{
    TfrmBackupChoice backup(main.services());
    EXPECT_EQ(backup.windowTitle(), QStringLiteral("Backup data"));
    const QStringList options = control<TRadioGroup>(&backup, "rgBackupOptions")->items();
    EXPECT_EQ(options.value(1), QStringLiteral("Gebruiker selectie directory"));
    EXPECT_TRUE(options.value(0).startsWith(QStringLiteral("Standaard directory ( ")));
    shellState().serverVersionText = QStringLiteral("2.40");
    TfrmHavrionDownload notice(main.services());
    notice.Oversett();
    EXPECT_EQ(notice.windowTitle(), QStringLiteral("Een nieuwe versie van Havrion is nu beschikbaar (Versie: 2.40)"));
    EXPECT_TRUE(control<QLabel>(&notice, "Label1")->text().contains(QStringLiteral("U versie 2.35")));
    EXPECT_TRUE(notice.DownloadPageURL().endsWith(QStringLiteral("/nl/program/download/latest-version")));
}

// The main window and the download notice stand in the middle of the screen, the backup
// choice in the middle of the main window.
TEST_F(SplashTest, WindowsAreCentredWhenShown)
{
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // A shown window is placed when the window system has placed it: the test waits for
    // that rather than for a time.
    auto expectCentre = [](const QWidget &w, const QPoint &centre) {
        const auto off = [&] { return (w.frameGeometry().center() - centre).manhattanLength(); };
        (void)QTest::qWaitFor([&] { return off() <= 2; });
        EXPECT_LE(off(), 2) << w.objectName().toStdString();
    };
    main.resize(600, 400);
    main.move(0, 0);
    main.show();
    main.centreOnScreen();
    expectCentre(main, screenCentre);
    main.move(20, 10);
    TfrmBackupChoice backup(main.services(), &main);
    backup.show();
    expectCentre(backup, main.frameGeometry().center());
    TfrmHavrionDownload notice(main.services(), &main);
    notice.show();
    expectCentre(notice, screenCentre);
    notice.close();
    backup.close();
    main.close();
}

}  // namespace
}  // namespace havrion
