// The program's closing through the main window: every changed window and every stable and
// horse never stored is asked for once; Yes saves, No drops, Cancel keeps the program open.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <sys/resource.h>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/adresser.h"
#include "foundation/preferences.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "register/feedpricebroadcast.h"
#include "register/modelregister.h"
#include "shell/maintree.h"
#include "shell/mainwindow.h"
#include "shell/registertreemodel.h"
#include "support/testenv.h"
#include "windows/support/windowworld.h"
#include "windows/support/xmlhorseworld.h"

namespace havrion::test {
namespace {

using Answer = UserMessages::Answer;

class MainWindowClosing : public WindowTest {
protected:
    // The main window shown, as the user sees it.
    void SetUp() override
    {
        WindowTest::SetUp();
        if (!HasFatalFailure())
            form().show();
    }

    // A new stable from the tool bar and a new horse in it, whose window opens.
    std::pair<TStall *, THest *> newStableAndHorse()
    {
        const int before = reg().Staller().size();
        QTest::mouseClick(control<QToolButton>(&form(), "btnNewStable"), Qt::LeftButton);
        EXPECT_EQ(reg().Staller().size(), before + 1);
        TStall *stall = reg().Staller().last();
        mainTree(&form()).selectObject(stall);
        QTest::mouseClick(control<QToolButton>(&form(), "btnNewHorse"), Qt::LeftButton);
        EXPECT_EQ(stall->Hester().size(), 1);
        THest *horse = stall->Hester().value(0);
        EXPECT_NE(horse ? OpenedWindow(*horse) : nullptr, nullptr);
        return {stall, horse};
    }
    // An age typed into the open window of the horse: the window holds an edit.
    void editAge(THest &horse, int years)
    {
        auto *window = qobject_cast<QWidget *>(OpenWindow(horse));
        ASSERT_NE(window, nullptr);
        auto *age = control<QSpinBox>(window, "pfAlder");
        age->setFocus();
        age->selectAll();
        QTest::keyClicks(age, QString::number(years));
        QTest::keyClick(age, Qt::Key_Return);
    }
    bool closeFromTheFileMenu()
    {
        control<QAction>(&form(), "FileExitItem")->trigger();
        return !form().isVisible();
    }
};

TEST_F(MainWindowClosing, YesSavesTheNewStableAndItsNewHorse)
{
    auto [stall, horse] = newStableAndHorse();
    ASSERT_NE(horse, nullptr);
    const QString stableFile = stall->StallFilPath();
    const QString horseFile = horse->Hestedir() + horse->HorseObjectFilename();
    messages().answers = {Answer::Yes, Answer::Yes};
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              (QStringList{CloseQuestionText(stall->stallNavn()), CloseQuestionText(horse->Navn())}));
    EXPECT_TRUE(QFileInfo(stableFile).isFile());
    EXPECT_TRUE(QFileInfo(horseFile).isFile());
}

TEST_F(MainWindowClosing, CancelKeepsTheProgramOpenWithNothingLostAndNoDropsLater)
{
    auto [stall, horse] = newStableAndHorse();
    ASSERT_NE(horse, nullptr);
    const QString stableFile = stall->StallFilPath();
    messages().answers = {Answer::Cancel};
    EXPECT_FALSE(closeFromTheFileMenu());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(reg().LeverStallNode(stall->stallNavn()), stall);
    EXPECT_EQ(stall->Hester().value(0), horse);
    EXPECT_FALSE(QFileInfo(stableFile).exists());
    // No to both: nothing is written and the program ends.
    messages().records.clear();
    messages().answers = {Answer::No, Answer::No};
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_EQ(messages().texts(QStringLiteral("question")).size(), 2);
    EXPECT_FALSE(QFileInfo(stableFile).exists());
}

TEST_F(MainWindowClosing, AChangedWindowAsksOnceAndCancelKeepsItOpen)
{
    THest *horse = m_env->world().horse(QStringLiteral("Tinka"));
    ASSERT_NE(horse, nullptr);
    const QString file = horse->Hestedir() + horse->HorseObjectFilename();
    const QByteArray stored = readFileBytes(file);
    editAge(*horse, 9);
    messages().answers = {Answer::Cancel};
    EXPECT_FALSE(closeFromTheFileMenu());
    EXPECT_NE(OpenedWindow(*horse), nullptr);
    EXPECT_EQ(readFileBytes(file), stored);
    // Yes: saved, and asked only by its window.
    messages().records.clear();
    messages().answers = {Answer::Yes};
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{CloseQuestionText(QStringLiteral("Tinka"))});
    EXPECT_NE(readFileBytes(file), stored);
}

TEST_F(MainWindowClosing, NoInANewHorsesWindowIsTheOnlyQuestionForIt)
{
    auto [stall, horse] = newStableAndHorse();
    ASSERT_NE(horse, nullptr);
    const QString name = horse->Navn();
    editAge(*horse, 6);
    messages().answers = {Answer::No, Answer::Yes};
    EXPECT_TRUE(closeFromTheFileMenu());
    // The window asked for the horse, the program for the stable.
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              (QStringList{CloseQuestionText(name), CloseQuestionText(stall->stallNavn())}));
}

TEST_F(MainWindowClosing, TheWindowsCloseBoxTakesTheSamePath)
{
    auto [stall, horse] = newStableAndHorse();
    ASSERT_NE(horse, nullptr);
    messages().answers = {Answer::Cancel};
    EXPECT_FALSE(form().close());
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{CloseQuestionText(stall->stallNavn())});
}

TEST_F(MainWindowClosing, AChangedFeedListWindowAsksAndNoDropsTheChange)
{
    TForListe *list = m_env->world().feedList;
    ASSERT_NE(OpenWindow(*list), nullptr);
    const QString file = list->ForListeFilNavn();
    const QByteArray stored = readFileBytes(file);
    const double price = list->GetFor(0)->Pris();
    list->GetFor(0)->SetPris(price + 1.0);
    messages().answers = {Answer::Cancel};
    EXPECT_FALSE(closeFromTheFileMenu());
    EXPECT_NE(OpenedWindow(*list), nullptr);
    EXPECT_DOUBLE_EQ(list->GetFor(0)->Pris(), price + 1.0);
    messages().records.clear();
    messages().answers = {Answer::No};
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_EQ(messages().texts(QStringLiteral("question")),
              QStringList{CloseQuestionText(QStringLiteral("Winterrantsoen"))});
    EXPECT_EQ(readFileBytes(file), stored);
    EXPECT_DOUBLE_EQ(list->GetFor(0)->Pris(), price);
}

TEST_F(MainWindowClosing, AChangedFeedListWindowIsSavedOnYes)
{
    TForListe *list = m_env->world().feedList;
    ASSERT_NE(OpenWindow(*list), nullptr);
    const QString file = list->ForListeFilNavn();
    const QByteArray stored = readFileBytes(file);
    list->GetFor(0)->SetPris(list->GetFor(0)->Pris() + 1.0);
    messages().answers = {Answer::Yes};
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_NE(readFileBytes(file), stored);
}

TEST_F(MainWindowClosing, StaleFoldersGoOnlyFromTheDefaultSaveFolderAndOnlyWhenEmpty)
{
    const QString defaultSave = preferences().DefaultSaveDirectory();
    ASSERT_NE(QDir(defaultSave).absolutePath(), QDir(m_env->saveFolder()).absolutePath());
    QDir().mkpath(defaultSave + QStringLiteral("Leeg/Paard/"));
    QDir().mkpath(defaultSave + QStringLiteral("Foto's/"));
    ASSERT_TRUE(writeFileBytes(defaultSave + QStringLiteral("Foto's/bles.jpg"), "jpeg"));
    QDir().mkpath(m_env->saveFolder() + QStringLiteral("Leeg/"));
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_FALSE(QFileInfo::exists(defaultSave + QStringLiteral("Leeg")));
    EXPECT_TRUE(QFileInfo(defaultSave + QStringLiteral("Foto's/bles.jpg")).isFile());
    EXPECT_TRUE(QFileInfo(m_env->saveFolder() + QStringLiteral("Leeg")).isDir());
    // The folder left alone is named, in the question whether it goes aside.
    const QStringList told = messages().texts(QStringLiteral("question"));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("Foto's"))) << told.first().toStdString();
    EXPECT_TRUE(messages().texts(QStringLiteral("information")).isEmpty());
    QDir(defaultSave + QStringLiteral("Foto's")).removeRecursively();
}

TEST_F(MainWindowClosing, TheAddressBookIsWrittenWhenItChangedInAnOfflineRun)
{
    TAdresser &book = GlobalAddressBook();
    const QString file = book.fileName();
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(file));
    TAdrRec record;
    record.navn = QStringLiteral("Dierenarts Jansen");
    ASSERT_TRUE(book.AddRecord(record));
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_TRUE(readFileBytes(file).contains("Dierenarts Jansen"));
    book.setAdresseListe({});
}

// ---- Changes made outside any window ---------------------------------------------------------------
// A price or feed passed on to other lists and horses is saved at once; a save that fails
// (a full disk, a file-size limit) leaves the change in memory only, and a feed list renamed
// in the tree keeps its old name in its file. With no window open for them, the program's
// close asks about each.

// While it lives, no file of the process can grow by a byte: every save fails with "File
// too large" and leaves the file it would replace as it was.
class WritesFail {
public:
    WritesFail()
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, m_old.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~WritesFail()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_signal);
    }
    WritesFail(const WritesFail &) = delete;
    WritesFail &operator=(const WritesFail &) = delete;

private:
    rlimit m_old{};
    void (*m_signal)(int) = nullptr;
};

class WindowlessChangesAtClose : public MainWindowClosing {
protected:
    THest *horse(const char *name) { return m_env->world().horse(QString::fromUtf8(name)); }
    // A second loose feed list, stored in the feeds folder, with the world's feeds.
    TForListe *storedSecondList()
    {
        auto list = std::make_unique<TForListe>();
        list->SetForlisteNavn(QStringLiteral("Zomerrantsoen"));
        for (const FeedRow &row : kWorldFeeds)
            list->Add(makeWorldFeed(row));
        EXPECT_TRUE(list->writeToFile(list->GenerateDefaultFileName()));
        list->SetForListeFilNavn(list->GenerateDefaultFileName());
        return reg().AddGlobalFeedlist(std::move(list));
    }
    QStringList questions() const { return m_env->messages().texts(QStringLiteral("question")); }
};

TEST_F(WindowlessChangesAtClose, APricePassedOnToAStableAndItsHorsesThatCouldNotBeSavedIsAskedFor)
{
    TForListe *own = m_env->world().feedList;
    ASSERT_NE(OpenWindow(*own), nullptr);
    const QString feed = own->GetFor(0)->Fornavn();
    {
        const WritesFail full;
        EXPECT_FALSE(StoreFeedPrice(*own, feed, 0.5, {QPointer<TForListe>(m_env->world().stall->ForListe())}, true));
    }
    messages().records.clear();
    messages().answers = {Answer::No, Answer::No, Answer::No, Answer::No};
    EXPECT_TRUE(closeFromTheFileMenu());
    // The list's window asks for the list, the program for the stable and the horses it
    // passed the price on to.
    EXPECT_EQ(questions(), (QStringList{CloseQuestionText(QStringLiteral("Winterrantsoen")),
                                        CloseQuestionText(QStringLiteral("Stal A")),
                                        CloseQuestionText(QStringLiteral("Blesen")),
                                        CloseQuestionText(QStringLiteral("Tinka"))}));
    EXPECT_DOUBLE_EQ(horse("Tinka")->ForListe()->FinnForNodeFraNavn(feed)->Pris(), 0.5);
}

TEST_F(WindowlessChangesAtClose, APricePassedOnToAListThatCouldNotBeSavedIsAskedForAndSavedOnYes)
{
    TForListe *own = m_env->world().feedList;
    ASSERT_NE(OpenWindow(*own), nullptr);
    TForListe *other = storedSecondList();
    const QString file = other->ForListeFilNavn();
    const QByteArray stored = readFileBytes(file);
    {
        const WritesFail full;
        EXPECT_FALSE(StoreFeedPrice(*own, own->GetFor(1)->Fornavn(), 0.75, {QPointer<TForListe>(other)}, false));
    }
    EXPECT_EQ(readFileBytes(file), stored);
    messages().records.clear();
    messages().answers = {Answer::No, Answer::Yes};
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_EQ(questions(), (QStringList{CloseQuestionText(QStringLiteral("Winterrantsoen")),
                                        CloseQuestionText(QStringLiteral("Zomerrantsoen"))}));
    EXPECT_NE(readFileBytes(file), stored);
}

TEST_F(WindowlessChangesAtClose, AFeedPassedOnToTheStablesHorsesThatCouldNotBeSavedIsAskedFor)
{
    TStall *stall = m_env->world().stall;
    TFor *feed = stall->ForListe()->GetFor(0);
    feed->SetPris(feed->Pris() + 0.1);
    {
        const WritesFail full;
        EXPECT_EQ(stall->UpdateHorsesFeedlists(feed).size(), 2);
    }
    messages().records.clear();
    messages().answers = {Answer::No, Answer::No};
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_EQ(questions(), (QStringList{CloseQuestionText(QStringLiteral("Blesen")),
                                        CloseQuestionText(QStringLiteral("Tinka"))}));
}

TEST_F(WindowlessChangesAtClose, AChangeSavedLaterIsNotAskedForAgain)
{
    THest *tinka = horse("Tinka");
    ASSERT_NE(tinka, nullptr);
    {
        const WritesFail full;
        EXPECT_FALSE(tinka->LagrehestiStallen());
    }
    EXPECT_TRUE(tinka->LagrehestiStallen());
    messages().records.clear();
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_TRUE(questions().isEmpty()) << questions().join(QLatin1Char('|')).toStdString();
}

TEST_F(WindowlessChangesAtClose, AFeedListRenamedInTheTreeIsAskedForAndYesStoresTheNewName)
{
    TForListe *list = m_env->world().feedList;
    RegisterTreeModel *model = mainTree(&form()).registerModel();
    ASSERT_TRUE(model->setData(model->indexOf(list), QStringLiteral("Zomerrantsoen"), Qt::EditRole));
    const QString file = list->ForListeFilNavn();
    ASSERT_TRUE(file.endsWith(QStringLiteral("Zomerrantsoen.hvf"))) << file.toStdString();
    messages().records.clear();
    messages().answers = {Answer::Yes};
    EXPECT_TRUE(closeFromTheFileMenu());
    EXPECT_EQ(questions(), QStringList{CloseQuestionText(QStringLiteral("Zomerrantsoen"))});
    // The next start reads the list under its new name.
    EXPECT_TRUE(readFileBytes(file).contains("Zomerrantsoen"));
    EXPECT_FALSE(readFileBytes(file).contains("Winterrantsoen"));
}

// The end of the desktop session (a logout) closes the program as its close box does: the
// windows with edits and every stable never saved (an XML stable imported and changed
// without a window too) are asked for; Cancel keeps the session and writes nothing, Yes
// saves each whole, and the next start finds what was saved.
TEST_F(MainWindowClosing, TheEndOfTheDesktopSessionAsksForEveryUnsavedChange)
{
    THest *horse = m_env->world().horse(QStringLiteral("Tinka"));
    ASSERT_NE(horse, nullptr);
    const QString horseFile = horse->Hestedir() + horse->HorseObjectFilename();
    const QByteArray stored = readFileBytes(horseFile);
    editAge(*horse, 9);
    TStable *weide = importXmlStable(*m_env);
    ASSERT_NE(weide, nullptr);
    weide->SetStableOwner(QStringLiteral("Bert"));
    const QString stableFile = weide->StallDirNavn() + QStringLiteral("Weide.xml");

    messages().records.clear();
    messages().answers = {Answer::Yes, Answer::Cancel};
    EXPECT_FALSE(form().EndSession()) << "Cancel keeps the session from ending";
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(messages().texts(QStringLiteral("question")), (QStringList{CloseQuestionText(QStringLiteral("Tinka")), CloseQuestionText(QStringLiteral("Weide"))}));
    EXPECT_NE(readFileBytes(horseFile), stored) << "the horse's window saved it on Yes";
    EXPECT_FALSE(QFileInfo::exists(stableFile)) << "nothing of the cancelled stable is written";
    EXPECT_EQ(weide->StableOwner(), QStringLiteral("Bert"));

    messages().records.clear();
    messages().answers = {Answer::Yes};
    EXPECT_TRUE(form().EndSession());
    EXPECT_EQ(messages().texts(QStringLiteral("question")), QStringList{CloseQuestionText(QStringLiteral("Weide"))});
    ASSERT_TRUE(m_env->restart());
    TStable *read = nullptr;
    for (TStable *stable : reg().XmlStables())
        if (stable->StableName() == QStringLiteral("Weide"))
            read = stable;
    ASSERT_NE(read, nullptr) << "the next start finds the stable saved at the logout";
    EXPECT_EQ(read->StableOwner(), QStringLiteral("Bert"));
    EXPECT_EQ(read->Horses().Count(), 3);
}

}  // namespace
}  // namespace havrion::test
