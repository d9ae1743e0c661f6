#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "support/eventually.h"
#include "support/modalanswer.h"
#include "support/scriptedmessages.h"
#include "windows/common/dlgbilde_hest.h"
#include "windows/common/frmedit.h"
#include "windows/common/frmmemo.h"
#include "windows/common/frmprogress.h"
#include "windows/common/sharedwindows.h"
#include "windows/support/windowworld.h"

namespace havrion {
namespace {

using test::click;
using test::control;

using SmallWindowsTest = test::WindowTest;

QStringList logLines(const TfrmProgress &w)
{
    QStringList out;
    const auto *list = w.findChild<QListWidget *>(QStringLiteral("lbLogg"));
    for (int i = 0; list && i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

TEST_F(SmallWindowsTest, ProgressShowsTheNewestLogLineFirst)
{
    TfrmProgress &w = frmProgress();
    w.Init(QStringLiteral("Voeders laden"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isModal());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Voeders laden"));
    EXPECT_FALSE(control<QPushButton>(&w, "btnClose")->isVisible());
    EXPECT_TRUE(control<QProgressBar>(&w, "ProgressBar1")->isVisible());
    EXPECT_EQ(control<QLabel>(&w, "lblLogg")->text(), QStringLiteral("Actielogboek"));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    w.ReportLogg(QStringLiteral("a"));
    w.ReportLogg(QStringLiteral("b"));
    EXPECT_EQ(logLines(w), (QStringList{QStringLiteral("2: b"), QStringLiteral("1: a")}));
    EXPECT_EQ(w.loggCount(), 2);
    w.ReportTask(QStringLiteral("Stal A"));
    EXPECT_EQ(control<QLabel>(&w, "lblTask")->text(), QStringLiteral("Stal A"));
    EXPECT_EQ(logLines(w).first(), QStringLiteral("3: Stal A"));
    w.ReportTaskProgress(QStringLiteral("1 van 2"));
    EXPECT_EQ(control<QLabel>(&w, "lblTaskProgress")->text(), QStringLiteral("1 van 2"));
    w.SetMax(10);
    w.ReportProgress(4);
    EXPECT_EQ(control<QProgressBar>(&w, "ProgressBar1")->value(), 4);

    // the window cannot be closed while the job runs
    w.close();
    EXPECT_TRUE(w.isVisible());

    w.JobDone();
    EXPECT_TRUE(control<QPushButton>(&w, "btnClose")->isVisible());
    EXPECT_EQ(control<QPushButton>(&w, "btnClose")->text(), QStringLiteral("Sluiten"));
    EXPECT_FALSE(control<QProgressBar>(&w, "ProgressBar1")->isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    click(&w, "btnClose");
    EXPECT_FALSE(w.isVisible());

    // a new job starts from a clean window
    w.Init(QStringLiteral("Opnieuw"));
    EXPECT_TRUE(logLines(w).isEmpty());
    EXPECT_EQ(w.loggCount(), 0);
    EXPECT_TRUE(control<QLabel>(&w, "lblTask")->text().isEmpty());
    w.JobDone();
}

TEST_F(SmallWindowsTest, ProgressLetsPendingEventsRunWhileTheJobGoesOn)
{
    TfrmProgress &w = frmProgress();
    w.Init(QStringLiteral("Laden"));
    w.SetMax(3);
    int ran = 0;
    QTimer::singleShot(0, &w, [&ran] { ++ran; });
    w.ReportProgress(1);
    EXPECT_EQ(ran, 1);
    QTimer::singleShot(0, &w, [&ran] { ++ran; });
    progress().step(QStringLiteral("Stal A"));
    EXPECT_EQ(ran, 2);
    w.JobDone();
}

TEST_F(SmallWindowsTest, ProgressIsTheProgramsProgress)
{
    TfrmProgress &w = frmProgress();
    EXPECT_EQ(&progress(), static_cast<Progress *>(&w));
    progress().start(QStringLiteral("Downloaden"), 2);
    progress().step(QStringLiteral("Voeder 1/2"));
    auto *bar = control<QProgressBar>(&frmProgress(), "ProgressBar1");
    EXPECT_EQ(bar->maximum(), 2);
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(control<QLabel>(&frmProgress(), "lblTask")->text(), QStringLiteral("Voeder 1/2"));
    progress().finish();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(control<QPushButton>(&frmProgress(), "btnClose")->isVisible());
}

// The progress window is made at the first job (a start with no long job makes none), and
// from then on it is the program's Progress; a dismiss with no window made makes none.
TEST(SharedWindowsProgress, MadeAtTheFirstJob)
{
    test::ScriptedMessages messages;
    QWidget main;
    {
        const SharedWindows shared(WindowServices(messages), &main);
        EXPECT_EQ(main.findChild<TfrmProgress *>(), nullptr);
        progress().dismiss();
        EXPECT_EQ(main.findChild<TfrmProgress *>(), nullptr);
        progress().start(QStringLiteral("Laden"), 2);
        auto *made = main.findChild<TfrmProgress *>();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made, &frmProgress());
        EXPECT_EQ(&progress(), static_cast<Progress *>(made));
        EXPECT_TRUE(made->isVisible());
        progress().step(QStringLiteral("1/2"));
        EXPECT_EQ(control<QProgressBar>(made, "ProgressBar1")->value(), 1);
        progress().dismiss();
        EXPECT_FALSE(made->isVisible());
        EXPECT_EQ(main.findChildren<TfrmProgress *>().size(), 1);
    }
    // Asked for by name before any job, it is made then and serves the jobs after.
    {
        const SharedWindows shared(WindowServices(messages), &main);
        TfrmProgress &w = frmProgress();
        EXPECT_EQ(&progress(), static_cast<Progress *>(&w));
    }
    // With the shared windows gone, progress goes nowhere.
    EXPECT_EQ(main.findChild<TfrmProgress *>(), nullptr);
    progress().start(QStringLiteral("Laden"), 1);
    progress().dismiss();
    EXPECT_EQ(main.findChild<TfrmProgress *>(), nullptr);
}

TEST_F(SmallWindowsTest, ProgressDismissedEndsTheJobAndClosesTheWindow)
{
    TfrmProgress &w = frmProgress();
    // While the job runs: the job ends (normal cursor) and the window goes.
    progress().start(QStringLiteral("Updaten oude voederlijsten"), 3);
    progress().step(QStringLiteral("1/3  Stal A"));
    ASSERT_TRUE(w.isVisible());
    progress().dismiss();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // After finish: the window that waited for its close button goes.
    progress().start(QStringLiteral("Laden"), 1);
    progress().finish();
    ASSERT_TRUE(w.isVisible());
    progress().dismiss();
    EXPECT_FALSE(w.isVisible());
    // The next job shows it again, from a clean log.
    progress().start(QStringLiteral("Opnieuw"), 1);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(logLines(w).isEmpty());
    progress().dismiss();
}

// A job that can stop offers the cancel button: the window turns modal (the rest of the program
// waits), the button or Escape is the user's ask, and the window's end leaves it as before. A
// job without the offer has no button, and nothing asks it to stop.
TEST_F(SmallWindowsTest, ProgressOffersTheCancelOfAJobThatCanStop)
{
    TfrmProgress &w = frmProgress();
    auto *cancel = control<QPushButton>(&w, "btnCancel");
    const struct {
        const char *what;
        std::function<void()> ask;
    } asks[] = {
        {"the button", [&] { QTest::mouseClick(cancel, Qt::LeftButton); }},
        {"Escape", [&] { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    for (const auto &a : asks) {
        progress().start(QStringLiteral("Voederlijst \"Groot\" inlezen"), 100);
        EXPECT_FALSE(cancel->isVisible()) << a.what;
        EXPECT_FALSE(progress().cancelRequested()) << a.what;
        progress().offerCancel();
        EXPECT_TRUE(cancel->isVisible()) << a.what;
        EXPECT_EQ(cancel->text(), QStringLiteral("Annuleer")) << a.what;
        EXPECT_EQ(w.windowModality(), Qt::ApplicationModal) << a.what;
        EXPECT_TRUE(w.isVisible()) << a.what;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor) << a.what;
        progress().step(QStringLiteral("1 van 100 MB gelezen"));
        EXPECT_FALSE(progress().cancelRequested()) << a.what;
        a.ask();
        EXPECT_TRUE(progress().cancelRequested()) << a.what;
        EXPECT_TRUE(w.isVisible()) << a.what << ": the job still runs until it stops";
        progress().dismiss();
        EXPECT_FALSE(w.isVisible()) << a.what;
        EXPECT_EQ(w.windowModality(), Qt::NonModal) << a.what;
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << a.what;
    }
    progress().start(QStringLiteral("Laden"), 1);
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_EQ(w.windowModality(), Qt::NonModal);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_FALSE(progress().cancelRequested());
    EXPECT_TRUE(w.isVisible());
    progress().finish();
    EXPECT_FALSE(cancel->isVisible());
    progress().dismiss();
}

// A long job (a start over a thousand stables) keeps every line of its log, newest first.
TEST_F(SmallWindowsTest, ProgressKeepsEveryLineOfALongLog)
{
    constexpr int lines = 1200;
    progress().start(QStringLiteral("Updaten oude voederlijsten"), lines);
    for (int i = 1; i <= lines; ++i)
        progress().step(QStringLiteral("%1/%2  Stal %1").arg(i).arg(lines));
    TfrmProgress &w = frmProgress();
    EXPECT_EQ(control<QProgressBar>(&w, "ProgressBar1")->value(), lines);
    EXPECT_EQ(control<QLabel>(&w, "lblTask")->text(), QStringLiteral("1200/1200  Stal 1200"));
    const QStringList log = logLines(w);
    ASSERT_EQ(log.size(), lines);
    EXPECT_EQ(log.first(), QStringLiteral("1200: 1200/1200  Stal 1200"));
    EXPECT_EQ(log.at(lines - 2), QStringLiteral("2: 2/1200  Stal 2"));
    EXPECT_EQ(log.last(), QStringLiteral("1: 1/1200  Stal 1"));
    // The window repaints at intervals while the steps come fast; what the last steps
    // changed is painted once the interval is over, while the job still runs.
    ASSERT_EVENTUALLY(w.updatesEnabled());
    EXPECT_TRUE(control<QProgressBar>(&w, "ProgressBar1")->isVisible());
    progress().dismiss();
}

TEST_F(SmallWindowsTest, EditDialogGivesTheTypedText)
{
    TfrmEdit &w = frmEdit();
    EXPECT_EQ(control<QPushButton>(&w, "btnCancel")->text(), QStringLiteral("Annuleer"));
    EXPECT_TRUE(control<QLineEdit>(&w, "edText")->text().isEmpty());
    w.setExplanation(QStringLiteral("Naam van de map"));
    EXPECT_EQ(control<QLabel>(&w, "lblExplanation")->text(), QStringLiteral("Naam van de map"));
    bool focused = false;
    test::answerNextModal([&focused](QWidget *d) {
        auto *edit = d->findChild<QLineEdit *>(QStringLiteral("edText"));
        focused = d->focusWidget() == edit;
        QTest::keyClicks(edit, QStringLiteral("Stallen 2027"));
        click(d, "btnOK");
    });
    ASSERT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_TRUE(focused);
    EXPECT_EQ(w.text(), QStringLiteral("Stallen 2027"));

    test::answerNextModal([](QWidget *d) { click(d, "btnCancel"); });
    EXPECT_EQ(w.exec(), QDialog::Rejected);
}

TEST_F(SmallWindowsTest, MemoDialogCaptionsAndReset)
{
    TfrmMemo &w = frmMemo();
    EXPECT_EQ(control<QLabel>(&w, "lblExplanation")->text(), QStringLiteral("Commentaar"));
    EXPECT_EQ(control<QPushButton>(&w, "btnClear")->text(), QStringLiteral("Reset"));
    EXPECT_EQ(control<QPushButton>(&w, "btnCancel")->text(), QStringLiteral("Sluiten"));
    EXPECT_EQ(control<QPushButton>(&w, "btnClose")->text(), QStringLiteral("OK"));
    auto *memo = control<QPlainTextEdit>(&w, "meTekst");
    EXPECT_TRUE(memo->toPlainText().isEmpty());
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    w.setText(QStringLiteral("Minder haver geven"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("Minder haver geven"));
    test::answerNextModal([](QWidget *d) {
        click(d, "btnClear");
        click(d, "btnClose");
    });
    EXPECT_EQ(w.exec(), QDialog::Accepted);
    EXPECT_TRUE(w.text().isEmpty());
    // the memo keeps the text of its last use
    w.setText(QStringLiteral("blijft"));
    test::answerNextModal([](QWidget *d) { click(d, "btnCancel"); });
    EXPECT_EQ(w.exec(), QDialog::Rejected);
    EXPECT_EQ(w.text(), QStringLiteral("blijft"));
}

class PictureDialogTest : public test::WindowTest {
protected:
    static QListWidget *breedList(const TdlgBilde_Hest &d) { return control<QListWidget>(&d, "lbHorseImage"); }

    // A picture file of that size in the save folder.
    QString picture(const QString &name, int w, int h, const char *format = "JPEG")
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(0x9c, 0x5b, 0x2a));
        const QString path = world().saveFolder + name;
        EXPECT_TRUE(image.save(path, format));
        return path;
    }
};

TEST_F(PictureDialogTest, CaptionsAndTheCurrentPictureInProportion)
{
    TdlgBilde_Hest &d = dlgBilde_Hest();
    d.fillBreeds();
    d.setFileName(picture(QStringLiteral("blesen.jpg"), 400, 300));
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Selecteer foto"));
    EXPECT_EQ(control<QToolButton>(&d, "btnBrowseUserPicture")->toolTip(), QStringLiteral("Klik voor selectie"));
    EXPECT_EQ(control<QLabel>(&d, "lblFreePicture")->text(), QStringLiteral("Klik om ander beeld te selecteren"));
    EXPECT_EQ(control<QLabel>(&d, "lblBreedPicture")->text(), QStringLiteral("Selecteer een nieuwe foto"));
    EXPECT_EQ(control<QListWidget>(&d, "lbHorseImage")->toolTip(), QStringLiteral("Dubbelklik om te selecteren"));
    EXPECT_EQ(control<QPushButton>(&d, "btnAvbryt")->text(), QStringLiteral("Annuleer"));
    EXPECT_EQ(breedList(d)->count(), nationalTables().BreedWeights.size());
    ASSERT_GT(breedList(d)->count(), 0);
    EXPECT_EQ(breedList(d)->item(0)->text(), nationalTables().BreedWeights[0].BreedName);
    auto *panel = control<QFrame>(&d, "Panel1");
    EXPECT_EQ(panel->height(), 169);
    EXPECT_EQ(panel->width(), 225);
    EXPECT_EQ(d.picture().size(), QSize(400, 300));
    d.hide();
}

TEST_F(PictureDialogTest, BrowsedPictureIsChosenAndShown)
{
    TdlgBilde_Hest &d = dlgBilde_Hest();
    const QString first = picture(QStringLiteral("first.jpg"), 400, 300);
    d.setFileName(first);
    d.show();
    const QString portrait = picture(QStringLiteral("portrait.JPG"), 300, 400);
    messages().fileNames.push_back(portrait);
    click(&d, "btnBrowseUserPicture");
    EXPECT_EQ(d.fileName(), portrait);
    EXPECT_EQ(control<QFrame>(&d, "Panel1")->width(), 126);
    ASSERT_EQ(messages().records.size(), 1u);
    EXPECT_EQ(messages().records[0].kind, QStringLiteral("open"));
    EXPECT_EQ(messages().records[0].text, QStringLiteral("Open bestand"));
    EXPECT_EQ(messages().records[0].folder + QLatin1Char('/'), world().saveFolder);  // the current file's folder
    EXPECT_EQ(messages().records[0].filter, QStringLiteral("JPEG files (*.jpg) |*.JPG;*.JPEG"));
    d.hide();
}

TEST_F(PictureDialogTest, FileThatIsNoPictureIsRefusedAndTheOldOneStays)
{
    TdlgBilde_Hest &d = dlgBilde_Hest();
    const QString first = picture(QStringLiteral("first.jpg"), 400, 300);
    d.setFileName(first);
    d.show();
    const QString bad = world().saveFolder + QStringLiteral("notes.jpg");
    ASSERT_TRUE(test::writeFileBytes(bad, "this is text, not a picture"));
    messages().fileNames.push_back(bad);
    click(&d, "btnBrowseUserPicture");
    EXPECT_EQ(d.fileName(), first);
    EXPECT_EQ(d.picture().size(), QSize(400, 300));
    EXPECT_EQ(control<QFrame>(&d, "Panel1")->width(), 225);
    ASSERT_EQ(messages().texts(QStringLiteral("warning")).size(), 1);
    EXPECT_TRUE(messages().texts(QStringLiteral("warning")).first().contains(QStringLiteral("notes.jpg")));
    d.hide();
}

TEST_F(PictureDialogTest, BreedWithoutPictureTakesTheStandIn)
{
    TdlgBilde_Hest &d = dlgBilde_Hest();
    d.fillBreeds();
    d.show();
    ASSERT_GT(breedList(d)->count(), 0);
    // no breed picture in the images folder, and no stand-in (the shipped one put aside):
    // nothing changes
    const QString images = TPreferences::Imagesdirectory();
    const QString shipped = images + QStringLiteral("cavehorse.jpg");
    const QString aside = images + QStringLiteral("cavehorse.jpg.aside");
    QFile::remove(aside);
    ASSERT_TRUE(!QFileInfo::exists(shipped) || QFile::rename(shipped, aside));
    d.lbHorseImageDblClick(breedList(d)->item(0));
    EXPECT_TRUE(d.fileName().isEmpty());
    QImage standIn(200, 100, QImage::Format_RGB32);
    standIn.fill(Qt::gray);
    ASSERT_TRUE(standIn.save(images + QStringLiteral("cavehorse.jpg"), "JPEG"));
    d.lbHorseImageDblClick(breedList(d)->item(0));
    EXPECT_EQ(d.fileName(), images + QStringLiteral("cavehorse.jpg"));
    EXPECT_EQ(control<QFrame>(&d, "Panel1")->width(), 338);
    QFile::remove(shipped);
    if (QFileInfo::exists(aside))
        QFile::rename(aside, shipped);
    d.hide();
}

}  // namespace
}  // namespace havrion
