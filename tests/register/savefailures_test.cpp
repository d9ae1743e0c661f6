// Every save of the program's own files gives the reason of a failure, naming the file or
// folder, and shows nothing itself: the caller decides what the user sees. What stood on
// disk before stays as it was.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <memory>
#include <unistd.h>

#include "feeds/forliste.h"
#include "feeds_xml/feedlist.h"
#include "foundation/adresser.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/forlistesaving.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/stable.h"
#include "support/filesizelimit.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Text long enough that its file passes the 16 KB limit of reportUnderFileSizeLimit.
QString longText() { return QString(24000, QLatin1Char('x')); }

// One save: the file it writes, a way to make that file large, and the save itself.
class Writer {
public:
    virtual ~Writer() = default;
    virtual QString file() const = 0;
    virtual void grow() = 0;
    virtual Outcome save() = 0;
};

class StableWriter : public Writer {
public:
    StableWriter() { m_stall.SetstallNavn(QStringLiteral("Noord")); }
    QString file() const override { return m_stall.StallFilPath(); }
    void grow() override { m_stall.SetDiverseOpplysninger(longText().toUtf8()); }
    Outcome save() override { return m_stall.LagreStallen(); }

private:
    TStall m_stall;
};

class HorseWriter : public Writer {
public:
    HorseWriter()
    {
        m_stall.SetstallNavn(QStringLiteral("Noord"));
        m_horse = new THest;
        m_horse->SetNavn(QStringLiteral("Blesen"));
        m_stall.AddHest(m_horse);
    }
    QString file() const override { return m_horse->Hestedir() + m_horse->HorseObjectFilename(); }
    void grow() override { m_horse->SetDescription(longText()); }
    Outcome save() override { return m_horse->LagrehestiStallen(); }

private:
    TStall m_stall;
    THest *m_horse = nullptr;  // owned by the stable
};

class XmlStableWriter : public Writer {
public:
    QString file() const override { return m_stable.StallDirNavn() + QStringLiteral("Zuid.xml"); }
    void grow() override { m_stable.SetStableDiary(QStringList{longText()}); }
    Outcome save() override { return m_stable.LagreStallen(); }

private:
    TStable m_stable{QStringLiteral("Zuid")};
};

class FeedListWriter : public Writer {
public:
    explicit FeedListWriter(const QString &folder) : m_file(folder + QStringLiteral("lists/Hooi_hvf.xml"))
    {
        m_list.SetFeedListName(QStringLiteral("Hooi"));
    }
    QString file() const override { return m_file; }
    void grow() override { m_list.SetFeedListName(longText()); }
    Outcome save() override { return m_list.SaveToFile(m_file); }

private:
    TFeedList m_list;
    QString m_file;
};

class LooseListWriter : public Writer {
public:
    explicit LooseListWriter(const QString &folder) : m_file(folder + QStringLiteral("feeds/Stro.hvf"))
    {
        m_list.SetForlisteNavn(QStringLiteral("Stro"));
    }
    QString file() const override { return m_file; }
    void grow() override { m_list.SetForlisteNavn(longText()); }
    Outcome save() override { return LagreForliste(m_list, m_file); }

private:
    TForListe m_list;
    QString m_file;
};

class AddressBookWriter : public Writer {
public:
    explicit AddressBookWriter(const QString &folder) : m_file(folder + QStringLiteral("book/HorseOwners.txt"))
    {
        TAdrRec record;
        record.navn = QStringLiteral("Ola");
        EXPECT_TRUE(m_book.AddRecord(record));
    }
    QString file() const override { return m_file; }
    void grow() override
    {
        TAdrRec record;
        record.navn = QStringLiteral("Kari");
        record.Kommentar = longText();
        EXPECT_TRUE(m_book.AddRecord(record));
    }
    Outcome save() override { return m_book.writeToFile(m_file); }

private:
    TAdresser m_book;
    QString m_file;
};

struct WriterKind {
    const char *name;
    std::function<std::unique_ptr<Writer>(const QString &saveFolder)> make;
};

const WriterKind kWriters[] = {
    {"stable", [](const QString &) { return std::make_unique<StableWriter>(); }},
    {"horse", [](const QString &) { return std::make_unique<HorseWriter>(); }},
    {"xml_stable", [](const QString &) { return std::make_unique<XmlStableWriter>(); }},
    {"feed_list", [](const QString &folder) { return std::make_unique<FeedListWriter>(folder); }},
    {"loose_list", [](const QString &folder) { return std::make_unique<LooseListWriter>(folder); }},
    {"address_book", [](const QString &folder) { return std::make_unique<AddressBookWriter>(folder); }},
};

enum class Trouble { TargetIsAFolder, FolderIsAFile, FileTooLarge, ReadOnlyFolder };

struct TroubleCase {
    const char *name;
    Trouble trouble;
};

const TroubleCase kTroubles[] = {
    {"target_is_a_folder", Trouble::TargetIsAFolder},
    {"folder_is_a_file", Trouble::FolderIsAFile},
    {"file_too_large", Trouble::FileTooLarge},
    {"read_only_folder", Trouble::ReadOnlyFolder},
};

class SaveFailures : public ::testing::TestWithParam<std::tuple<WriterKind, TroubleCase>> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(StartNationalTables(QLocale(QStringLiteral("nl_NL"))).ok());
        CreatePreferences();
        registerStableClasses();
        m_save = test::testRoot() + QStringLiteral("/savefailures/") +
                 QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())
                     .replace(QLatin1Char('/'), QLatin1Char('_')) +
                 QLatin1Char('/');
        QDir(m_save).removeRecursively();
        QDir().mkpath(m_save);
        preferences().SetActiveSaveDirectory(m_save);
    }
    void TearDown() override
    {
        if (!m_lockedFolder.isEmpty())
            QFile::setPermissions(m_lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        DestroyPreferences();
    }

    // The reason names the file or its folder, given as the user reads paths.
    static void expectNamesThePath(const QString &reason, const QString &file)
    {
        const QString folder = QFileInfo(file).path();
        const bool named = reason.contains(file) || reason.contains(QDir::toNativeSeparators(file)) ||
                           reason.contains(folder) || reason.contains(QDir::toNativeSeparators(folder));
        EXPECT_TRUE(named) << reason.toStdString() << "\nnames neither " << file.toStdString();
    }

    QString m_save;
    QString m_lockedFolder;
    test::ScriptedMessages m_messages;
};

TEST_P(SaveFailures, GiveTheReasonShowNothingAndKeepTheOldFile)
{
    const auto &[kind, trouble] = GetParam();
    std::unique_ptr<Writer> writer = kind.make(m_save);
    const QString file = writer->file();
    ASSERT_FALSE(file.isEmpty());
    const QString folder = QFileInfo(file).path();
    const QByteArray old = "the file as it was\r\n";

    switch (trouble.trouble) {
    case Trouble::TargetIsAFolder: {
        // A folder, holding a file, where the file belongs.
        ASSERT_TRUE(QDir().mkpath(file));
        ASSERT_TRUE(test::writeFileBytes(file + QStringLiteral("/inside.txt"), old));
        const Outcome saved = writer->save();
        EXPECT_FALSE(saved);
        expectNamesThePath(saved.error(), file);
        EXPECT_TRUE(QFileInfo(file).isDir());
        EXPECT_EQ(test::readFileBytes(file + QStringLiteral("/inside.txt")), old);
        break;
    }
    case Trouble::FolderIsAFile: {
        // A file where the folder belongs: the folder cannot be made.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder).path()));
        ASSERT_TRUE(test::writeFileBytes(folder, old));
        const Outcome saved = writer->save();
        EXPECT_FALSE(saved);
        expectNamesThePath(saved.error(), file);
        EXPECT_EQ(test::readFileBytes(folder), old);
        break;
    }
    case Trouble::FileTooLarge: {
        // The disk takes no more than 16 KB: the large file cannot be written whole.
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(test::writeFileBytes(file, old));
        writer->grow();
        QByteArray report;
        test::reportUnderFileSizeLimit(
            [&] {
                const Outcome saved = writer->save();
                const QString said = (saved ? QStringLiteral("saved") : QStringLiteral("not saved")) +
                                     QLatin1Char('\n') + QString::number(m_messages.records.size()) +
                                     QLatin1Char('\n') + saved.error();
                return said.toUtf8();
            },
            &report);
        const QString said = QString::fromUtf8(report);
        EXPECT_TRUE(said.startsWith(QStringLiteral("not saved\n0\n"))) << said.toStdString();
        expectNamesThePath(said.section(QLatin1Char('\n'), 2), file);
        EXPECT_EQ(test::readFileBytes(file), old);
        break;
    }
    case Trouble::ReadOnlyFolder: {
        if (::geteuid() == 0)
            GTEST_SKIP() << "permissions do not hold for the superuser";
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(test::writeFileBytes(file, old));
        m_lockedFolder = folder;
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const Outcome saved = writer->save();
        EXPECT_FALSE(saved);
        expectNamesThePath(saved.error(), file);
        EXPECT_EQ(test::readFileBytes(file), old);
        break;
    }
    }
    EXPECT_TRUE(m_messages.records.empty());
}

INSTANTIATE_TEST_SUITE_P(Writes, SaveFailures,
                         ::testing::Combine(::testing::ValuesIn(kWriters), ::testing::ValuesIn(kTroubles)),
                         [](const ::testing::TestParamInfo<std::tuple<WriterKind, TroubleCase>> &info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace havrion
