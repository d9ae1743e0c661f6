#include <gtest/gtest.h>

#include <QPoint>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "register/registercommands.h"
#include "support/dutchsavefolder.h"
#include "support/savedstable.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

using Answer = UserMessages::Answer;

// A register over a fresh save folder; stables are added and saved through the model.
class RegisterCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("registercommands"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
        m_feeds = preferences().FeedsDirectory();
        registerStableClasses();
    }
    void TearDown() override
    {
        // The commands hand back what the user is told; they show nothing themselves.
        EXPECT_TRUE(m_messages.records.empty()) << m_messages.texts().join(QLatin1Char('|')).toStdString();
        m_reg.Clear();
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }

    TStall *addStable(const QString &name, const QStringList &horses, bool model = false)
    {
        return test::AddSavedStable(m_reg, name, horses, [model](TStall &stall) { stall.SetErModellHestStall(model); });
    }
    // Every file below the save folder (the feeds folder left out), relative to it, sorted.
    QStringList listing() const
    {
        QStringList files;
        QDirIterator it(m_save, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = QDir(m_save).relativeFilePath(it.next());
            if (!path.startsWith(QStringLiteral("Feeds/")))
                files.append(path);
        }
        files.sort();
        return files;
    }
    QByteArray read(const QString &relative) const
    {
        QFile file(m_save + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    QString m_save;
    QString m_feeds;
    ModelRegister m_reg;
};

// ---- Tree queries on awkward trees -------------------------------------------------------------

TEST_F(RegisterCommandsTest, TreeQueriesOnSameNamedStablesAndAListNamedLikeAStable)
{
    TStall *first = addStable(QStringLiteral("Oost"), {QStringLiteral("Bles"), QStringLiteral("Storm")});
    auto second = std::make_unique<TStall>();
    second->SetstallNavn(QStringLiteral("Oost"));
    TStall *last = m_reg.AddStall(std::move(second));
    for (const char *name : {"Storm", "Vos", "Vos"}) {
        auto *horse = new THest;
        horse->SetNavn(QString::fromUtf8(name));
        last->AddHest(horse);
    }
    TStall *west = addStable(QStringLiteral("West"), {QStringLiteral("Merrie")});

    EXPECT_EQ(m_reg.LeverStallNode(QStringLiteral("Oost")), first);
    EXPECT_EQ(m_reg.LeverHesteNavnListe(QStringLiteral("Oost")),
              (QStringList{QStringLiteral("Bles"), QStringLiteral("Storm")}));
    EXPECT_EQ(m_reg.LeverAntallHester_prStall(QStringLiteral("Oost")), 2);
    // The horse query takes the last node of the name, and its last horse of the name.
    EXPECT_EQ(m_reg.LeverHesteNode_prStall(QStringLiteral("Oost"), QStringLiteral("Storm")), last->Hester().at(0));
    EXPECT_EQ(m_reg.LeverHesteNode_prStall(QStringLiteral("Oost"), QStringLiteral("Vos")), last->Hester().at(2));
    EXPECT_EQ(m_reg.LeverHesteNode_prStall(QStringLiteral("Oost"), QStringLiteral("Bles")), nullptr);
    EXPECT_EQ(m_reg.LeverStallNavneListe(),
              (QStringList{QStringLiteral("Oost"), QStringLiteral("Oost"), QStringLiteral("West")}));

    // A list named like a stable: the first node of the name in tree order is found. The list
    // comes last here (the tree does not begin with a list), so the stable is found, and the
    // horse query, which takes the last node of the name, finds no stable there.
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(QStringLiteral("West"));
    TForListe *westList = m_reg.AddGlobalFeedlist(std::move(list));
    EXPECT_EQ(m_reg.topObjects().last(), westList);
    EXPECT_EQ(m_reg.LeverForlisteNode(QStringLiteral("West")), west);
    EXPECT_EQ(m_reg.LeverHesteNode_prStall(QStringLiteral("West"), QStringLiteral("Merrie")), nullptr);
    EXPECT_EQ(m_reg.LeverStallNode(QStringLiteral("West")), west);

    // With the list first in the tree, the list is found.
    ModelRegister other;
    auto early = std::make_unique<TForListe>();
    early->SetForlisteNavn(QStringLiteral("West"));
    TForListe *earlyList = other.AddGlobalFeedlist(std::move(early));
    auto stable = std::make_unique<TStall>();
    stable->SetstallNavn(QStringLiteral("West"));
    TStall *otherWest = other.AddStall(std::move(stable));
    EXPECT_EQ(other.LeverForlisteNode(QStringLiteral("West")), earlyList);
    EXPECT_EQ(other.LeverStallNode(QStringLiteral("West")), otherWest);
}

// ---- Names of new objects ---------------------------------------------------------------------

struct StableNameCase {
    QStringList stables;
    QStringList leftoverFolders;
    QString expected;
};

class NewStableNameTest : public RegisterCommandsTest, public ::testing::WithParamInterface<StableNameCase> {};

TEST_P(NewStableNameTest, IsNeverTheNameOfAStableOrOfAFolderInTheSaveFolder)
{
    for (const QString &name : GetParam().stables) {
        auto stall = std::make_unique<TStall>();
        stall->SetstallNavn(name);
        m_reg.AddStall(std::move(stall));
    }
    for (const QString &folder : GetParam().leftoverFolders)
        QDir().mkpath(m_save + folder);
    EXPECT_EQ(NewStableName(m_reg, SaveFolder(m_save)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewStableNameTest,
    ::testing::Values(
        StableNameCase{{}, {}, QStringLiteral("Mijn stal1")},
        StableNameCase{{QStringLiteral("Mijn stal1"), QStringLiteral("Mijn stal2")}, {}, QStringLiteral("Mijn stal3")},
        StableNameCase{{QStringLiteral("Mijn stal2"), QStringLiteral("Mijn stal1")}, {}, QStringLiteral("Mijn stal3")},
        StableNameCase{{QStringLiteral("Mijn stal2")}, {}, QStringLiteral("Mijn stal1")},
        // A stable kept under another setting is not in the tree, but its folder is there.
        StableNameCase{{}, {QStringLiteral("Mijn stal1")}, QStringLiteral("Mijn stal2")}));

TEST_F(RegisterCommandsTest, ANewStableTakesTheGuarantyListsFeedsOrTellsThatItIsMissing)
{
    const Reported<TStall *> made = CreateNewStable(m_reg);
    TStall *first = made.value;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->stallNavn(), QStringLiteral("Mijn stal1"));
    EXPECT_EQ(first->ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Mijn stal1"));
    EXPECT_EQ(first->ForListe()->AntallFor(), 0);
    EXPECT_EQ(
        made.notices.texts(Notice::Kind::Information),
        QStringList{QStringLiteral("Garantievoederlijst ontbrekende ! Kopieer voer van bestaande voederlijsten")});
    EXPECT_EQ(made.notices.all().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Mijn stal1")));  // nothing written

    auto guaranty = std::make_unique<TForListe>();
    guaranty->SetForlisteNavn(QStringLiteral("Garantie voeders"));
    guaranty->SetErGarantiForliste(true);
    auto *oats = new TFor;
    oats->SetFornavn(QStringLiteral("Haver"));
    guaranty->Add(oats);
    const QString file = m_feeds + QStringLiteral("Garantie voeders.hvf");
    EXPECT_TRUE(guaranty->writeToFile(file));
    guaranty->SetForListeFilNavn(file);
    m_reg.AddGlobalFeedlist(std::move(guaranty));

    const Reported<TStall *> madeAgain = CreateNewStable(m_reg);
    TStall *second = madeAgain.value;
    ASSERT_TRUE(second);
    EXPECT_EQ(second->stallNavn(), QStringLiteral("Mijn stal2"));
    EXPECT_EQ(second->ForListe()->ForlisteNavn(), QStringLiteral("Voederlijst_Mijn stal2"));
    ASSERT_EQ(second->ForListe()->AntallFor(), 1);
    EXPECT_EQ(second->ForListe()->GetFor(0)->Fornavn(), QStringLiteral("Haver"));
    EXPECT_FALSE(second->ForListe()->ErGarantiForliste());
    EXPECT_TRUE(second->ForListe()->ForListeFilNavn().isEmpty());
    EXPECT_TRUE(madeAgain.notices.isEmpty());
    EXPECT_EQ(m_reg.topObjects().last(), second);
}

TEST_F(RegisterCommandsTest, MixListNamesAreProposedInOrderAndATakenAnswerIsAskedAgain)
{
    EXPECT_EQ(ProposedMixListName(QStringList{}), QStringLiteral("Eigen voedermix1"));
    EXPECT_EQ(ProposedMixListName(QStringList{QStringLiteral("Eigen voedermix1")}), QStringLiteral("Eigen voedermix2"));

    // The owner's name is asked with the proposal; an empty answer makes nothing.
    const TextQuestion asked = NewMixListQuestion(m_reg);
    EXPECT_EQ(asked.caption, QStringLiteral("Nieuwe voedermix"));
    EXPECT_EQ(asked.prompt, QStringLiteral("Eigenaar"));
    EXPECT_EQ(asked.value, QStringLiteral("Eigen voedermix1"));
    EXPECT_EQ(NewMixListCommand(m_reg, QString()).value, nullptr);
    EXPECT_TRUE(m_reg.topObjects().isEmpty());

    // The proposal taken as it is.
    EXPECT_FALSE(MixListNameTakenQuestion(m_reg, QStringLiteral("Eigen voedermix1")));
    const Reported<TForListe *> made = NewMixListCommand(m_reg, QStringLiteral("Eigen voedermix1"));
    TForListe *mix = made.value;
    ASSERT_TRUE(mix);
    EXPECT_TRUE(made.notices.isEmpty());
    EXPECT_EQ(mix->ForlisteNavn(), QStringLiteral("Eigen voedermix1"));
    EXPECT_EQ(mix->ForListeType(), ForListeTyp::MixForliste);
    EXPECT_TRUE(mix->ForBlanding());
    EXPECT_EQ(mix->Forblandingstype(), 11);
    EXPECT_FALSE(QFileInfo::exists(m_feeds + QStringLiteral("Eigen voedermix1.mix")));

    // A taken answer is asked again, and makes nothing.
    const std::optional<TextQuestion> again = MixListNameTakenQuestion(m_reg, QStringLiteral("Eigen voedermix1"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->caption, QStringLiteral("Eigen voedermix1 bestaat al! Opgeslagen waarden veranderen?!"));
    EXPECT_EQ(again->prompt, QStringLiteral("Eigenaar"));
    EXPECT_EQ(again->value, QStringLiteral("Eigen voedermix1"));
    EXPECT_EQ(NewMixListCommand(m_reg, QStringLiteral("Eigen voedermix1")).value, nullptr);
    EXPECT_EQ(NewMixListQuestion(m_reg).value, QStringLiteral("Eigen voedermix2"));
    EXPECT_EQ(m_reg.GlobaleForlister().size(), 1);

    // A mix file of the feeds folder counts as taken as well.
    TForListe stored;
    stored.SetForListeType(ForListeTyp::MixForliste);
    stored.SetForlisteNavn(QStringLiteral("Eigen voedermix2"));
    EXPECT_TRUE(stored.writeToFile(m_feeds + QStringLiteral("Eigen voedermix2.mix")));
    EXPECT_EQ(ProposedMixListName([&](const QString &name) { return QFileInfo::exists(m_feeds + name + ".mix"); }),
              QStringLiteral("Eigen voedermix1"));
    EXPECT_EQ(NewMixListQuestion(m_reg).value, QStringLiteral("Eigen voedermix3"));
    const std::optional<TextQuestion> fileTaken = MixListNameTakenQuestion(m_reg, QStringLiteral("Eigen voedermix2"));
    ASSERT_TRUE(fileTaken);
    EXPECT_EQ(fileTaken->caption, QStringLiteral("Eigen voedermix2 bestaat al! Opgeslagen waarden veranderen?!"));
    EXPECT_FALSE(MixListNameTakenQuestion(m_reg, QStringLiteral("Eigen voedermix3")));
    ASSERT_TRUE(NewMixListCommand(m_reg, QStringLiteral("Eigen voedermix3")).value);
    EXPECT_EQ(m_reg.Navneliste_GlobaleForlister(),
              (QStringList{QStringLiteral("Eigen voedermix1"), QStringLiteral("Eigen voedermix3")}));
}

TEST_F(RegisterCommandsTest, ANewFeedListIsWrittenButNeverOverwritesAFileOrTakesAnEmptyOrBadName)
{
    // The name is asked; an empty name creates nothing.
    const TextQuestion asked = NewFeedListQuestion();
    EXPECT_EQ(asked.caption, QStringLiteral("Nieuwe Voederlijst"));
    EXPECT_EQ(asked.prompt, QStringLiteral("Naam voederlijst"));
    EXPECT_TRUE(asked.value.isEmpty());
    const Reported<TForListe *> empty = NewFeedListCommand(m_reg, QString());
    EXPECT_EQ(empty.value, nullptr);
    EXPECT_TRUE(empty.notices.isEmpty());
    EXPECT_TRUE(m_reg.topObjects().isEmpty());

    TForListe *zomer = NewFeedListCommand(m_reg, QStringLiteral("Zomer")).value;
    ASSERT_TRUE(zomer);
    EXPECT_TRUE(QFileInfo(m_feeds + QStringLiteral("Zomer.hvf")).isFile());
    EXPECT_EQ(zomer->ForListeFilNavn(), m_feeds + QStringLiteral("Zomer.hvf"));

    // A file of the name left in the feeds folder stays as it is.
    QFile other(m_feeds + QStringLiteral("Winter.hvf"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("someone else's list");
    other.close();
    for (const QString &name : {QStringLiteral("Winter"), QStringLiteral("Zomer"), QStringLiteral("../Winter"),
                                QStringLiteral(".verborgen")}) {
        const Reported<TForListe *> refused = NewFeedListCommand(m_reg, name);
        EXPECT_EQ(refused.value, nullptr) << name.toStdString();
        EXPECT_EQ(refused.notices.texts(Notice::Kind::Error).size(), 1) << name.toStdString();
        EXPECT_EQ(refused.notices.all().size(), 1) << name.toStdString();
    }
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), QByteArray("someone else's list"));
    EXPECT_EQ(m_reg.GlobaleForlister().size(), 1);
}

TEST_F(RegisterCommandsTest, TheStableOfACommandIsTheOnlyOneOrTheSelectedOne)
{
    const QString create = QStringLiteral("Creeer een nieuwe stal alvorens verder te gaan!");
    const QString select = QStringLiteral("Selecteer een stal door te klikken op een stal pictogram");
    // The stable chosen, or the message.
    const auto expect = [this](QObject *selected, bool needsSelection, TStall *stall, const QString &message) {
        const Result<TStall *> chosen = StableForCommand(m_reg, selected, needsSelection);
        EXPECT_EQ(chosen.ok(), stall != nullptr) << message.toStdString();
        if (chosen) {
            EXPECT_EQ(*chosen, stall);
        }
        EXPECT_EQ(chosen.error(), message);
    };
    expect(nullptr, false, nullptr, create);
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Bles")});
    THest *bles = oost->HestObjektFraNavn(QStringLiteral("Bles"));
    expect(bles, false, oost, QString());
    // Saving wants a selection, even with one stable.
    expect(nullptr, true, nullptr, select);
    TStall *west = addStable(QStringLiteral("West"), {});
    expect(west, false, west, QString());
    expect(bles, false, nullptr, select);
    expect(bles, true, nullptr, select);
}

// ---- Moving a horse ------------------------------------------------------------------------------

TEST_F(RegisterCommandsTest, ADraggedHorseMovesWithItsFilesAndIsReownedByItsNewStable)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen"), QStringLiteral("Storm")});
    TStall *west = addStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    THest *storm = oost->HestObjektFraNavn(QStringLiteral("Storm"));
    QFile report(m_save + QStringLiteral("Oost/Storm/01_Rapport.htm"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("report");
    report.close();
    EXPECT_EQ(listing(),
              (QStringList{QStringLiteral("Oost/Blesen/Blesen.hvr"), QStringLiteral("Oost/Oost.hvs"),
                           QStringLiteral("Oost/Storm/01_Rapport.htm"), QStringLiteral("Oost/Storm/Storm.hvr"),
                           QStringLiteral("West/Bles/Bles.hvr"), QStringLiteral("West/West.hvs")}));

    const HorseMoveResult moved = MoveHorseToStable(*storm, *west);
    EXPECT_EQ(moved.move, HorseMove::Moved);
    EXPECT_EQ(listing(), (QStringList{QStringLiteral("Oost/Blesen/Blesen.hvr"), QStringLiteral("Oost/Oost.hvs"),
                                      QStringLiteral("West/Bles/Bles.hvr"), QStringLiteral("West/Storm/01_Rapport.htm"),
                                      QStringLiteral("West/Storm/Storm.hvr"), QStringLiteral("West/West.hvs")}));
    EXPECT_EQ(storm->parent(), west);
    EXPECT_EQ(storm->StallNavn(), QStringLiteral("West"));
    EXPECT_EQ(oost->Hesteliste(), QStringList{QStringLiteral("Blesen")});
    EXPECT_EQ(west->Hesteliste(), (QStringList{QStringLiteral("Bles"), QStringLiteral("Storm")}));
    EXPECT_EQ(m_reg.LeverHesteNode_prStall(QStringLiteral("West"), QStringLiteral("Storm")), storm);
    EXPECT_TRUE(moved.notices.isEmpty());
}

TEST_F(RegisterCommandsTest, DroppingOnItsOwnStableOrOnAnythingButAStableChangesNothing)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen"), QStringLiteral("Storm")});
    THest *storm = oost->HestObjektFraNavn(QStringLiteral("Storm"));
    const QStringList before = listing();
    EXPECT_EQ(MoveHorseToStable(*storm, *oost).move, HorseMove::SameStable);
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(oost->Hesteliste(), (QStringList{QStringLiteral("Blesen"), QStringLiteral("Storm")}));
    EXPECT_TRUE(CanDropHorseOn(storm, oost));
    EXPECT_FALSE(CanDropHorseOn(storm, oost->HestObjektFraNavn(QStringLiteral("Blesen"))));
    EXPECT_FALSE(CanDropHorseOn(storm, oost->ForListe()));
    EXPECT_FALSE(CanDropHorseOn(nullptr, oost));
}

TEST_F(RegisterCommandsTest, AHorseNamedLikeOneOfTheTargetIsAskedANewNameAndNeverOverwritesIt)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Bles")});
    TStall *west = addStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    // A folder left in the target stable counts as a horse's as well.
    QDir().mkpath(m_save + QStringLiteral("West/Bles2"));
    THest *bles = oost->HestObjektFraNavn(QStringLiteral("Bles"));
    const QByteArray westsBles = read(QStringLiteral("West/Bles/Bles.hvr"));

    // The move needs a new name.
    const HorseMoveResult first = MoveHorseToStable(*bles, *west);
    EXPECT_EQ(first.move, HorseMove::NeedsName);
    ASSERT_TRUE(first.question);
    EXPECT_EQ(first.question->caption, QStringLiteral("Geef nieuwe naam aan"));
    EXPECT_EQ(first.question->prompt, QStringLiteral("Bles: Paard bestaat al. Geef nieuwe naam"));
    EXPECT_TRUE(first.question->value.isEmpty());
    EXPECT_TRUE(first.notices.isEmpty());
    // Empty, unchanged and taken answers are asked again; an unusable one is told as well.
    const struct {
        const char *answer;
        int errors;
    } refused[] = {{"", 0}, {"Bles", 0}, {"Bles2", 0}, {"a/b", 1}};
    for (const auto &c : refused) {
        const HorseMoveResult again = MoveHorseToStable(*bles, *west, QString::fromUtf8(c.answer));
        EXPECT_EQ(again.move, HorseMove::NeedsName) << c.answer;
        ASSERT_TRUE(again.question) << c.answer;
        EXPECT_EQ(again.question->prompt, first.question->prompt) << c.answer;
        EXPECT_EQ(again.notices.texts(Notice::Kind::Error).size(), c.errors) << c.answer;
        EXPECT_EQ(bles->parent(), oost) << c.answer;
    }
    // Then a free name is taken.
    EXPECT_EQ(MoveHorseToStable(*bles, *west, QStringLiteral("Bles3")).move, HorseMove::Moved);
    EXPECT_EQ(bles->Navn(), QStringLiteral("Bles3"));
    EXPECT_EQ(west->Hesteliste(), (QStringList{QStringLiteral("Bles"), QStringLiteral("Bles3")}));
    EXPECT_EQ(read(QStringLiteral("West/Bles/Bles.hvr")), westsBles);
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("West/Bles3/Bles3.hvr")).isFile());
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("West/Bles3/Bles.hvr")));
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Oost/Bles")));
    EXPECT_TRUE(oost->Hesteliste().isEmpty());
}

TEST_F(RegisterCommandsTest, AMoveThatNeedsANewNameLeavesHorseStablesAndFilesAsTheyWere)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Bles")});
    TStall *west = addStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    THest *bles = oost->HestObjektFraNavn(QStringLiteral("Bles"));
    const QStringList before = listing();
    // Asked, answered with the taken name, then the user cancels: nothing moved.
    EXPECT_EQ(MoveHorseToStable(*bles, *west).move, HorseMove::NeedsName);
    EXPECT_EQ(MoveHorseToStable(*bles, *west, QStringLiteral("Bles")).move, HorseMove::NeedsName);
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(bles->parent(), oost);
    EXPECT_EQ(bles->Navn(), QStringLiteral("Bles"));
    EXPECT_EQ(west->AntallHester(), 1);
}

TEST_F(RegisterCommandsTest, AHorseDraggedOutOfAModelStableIsACopyAndTheModelHorseStays)
{
    TStall *model = addStable(QStringLiteral("Modellen"), {QStringLiteral("Merrie")}, true);
    TStall *west = addStable(QStringLiteral("West"), {});
    THest *merrie = model->HestObjektFraNavn(QStringLiteral("Merrie"));
    EXPECT_EQ(MoveHorseToStable(*merrie, *west).move, HorseMove::Moved);
    EXPECT_EQ(merrie->parent(), west);
    ASSERT_EQ(model->Hesteliste(), QStringList{QStringLiteral("Merrie")});
    EXPECT_NE(model->HestObjektFraNavn(QStringLiteral("Merrie")), merrie);
    EXPECT_EQ(model->HestObjektFraNavn(QStringLiteral("Merrie"))->Description(), QStringLiteral("notes of Merrie"));
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Modellen/Merrie/Merrie.hvr")).isFile());
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("West/Merrie/Merrie.hvr")).isFile());
}

// ---- Saving and deleting ---------------------------------------------------------------------------

TEST_F(RegisterCommandsTest, DeletingRemovesTheObjectWithItsOwnFilesOnly)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen"), QStringLiteral("Storm")});
    addStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    EXPECT_TRUE(DeleteHorse(*oost->HestObjektFraNavn(QStringLiteral("Storm"))).isEmpty());
    EXPECT_EQ(oost->Hesteliste(), QStringList{QStringLiteral("Blesen")});
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Oost/Storm")));

    EXPECT_TRUE(DeleteStable(m_reg, *oost).isEmpty());
    EXPECT_EQ(m_reg.LeverStallNavneListe(), QStringList{QStringLiteral("West")});
    EXPECT_EQ(listing(), (QStringList{QStringLiteral("West/Bles/Bles.hvr"), QStringLiteral("West/West.hvs")}));

    TForListe *zomer = NewFeedListCommand(m_reg, QStringLiteral("Zomer")).value;
    ASSERT_TRUE(zomer);
    EXPECT_TRUE(DeleteFeedList(m_reg, *zomer).isEmpty());
    EXPECT_TRUE(m_reg.GlobaleForlister().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_feeds + QStringLiteral("Zomer.hvf")));
}

TEST_F(RegisterCommandsTest, SavingATopFeedListWritesItIntoTheFeedsFolderAndAStablesListSavesTheStable)
{
    auto list = std::make_unique<TForListe>();
    list->SetForlisteNavn(QStringLiteral("Najaar"));
    TForListe *najaar = m_reg.AddGlobalFeedlist(std::move(list));
    EXPECT_TRUE(SaveFeedListFromWindow(*najaar));
    EXPECT_TRUE(QFileInfo(m_feeds + QStringLiteral("Najaar.hvf")).isFile());
    EXPECT_EQ(najaar->StartCheckSum(), najaar->CheckSum());

    TStall *oost = addStable(QStringLiteral("Oost"), {});
    QFile::remove(m_save + QStringLiteral("Oost/Oost.hvs"));
    EXPECT_TRUE(SaveFeedList(*oost->ForListe()));
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Oost/Oost.hvs")).isFile());
}

TEST_F(RegisterCommandsTest, TheFeedUpdateSwitchPressedTwiceRestoresTheFirstCaption)
{
    const QString first = FeedUpdateMenuCaption();
    EXPECT_EQ(first, QStringLiteral("Snelle start: Zet voeder update uit bij opstart Havrion"));
    EXPECT_EQ(ToggleFeedUpdateAtStart(),
              QStringLiteral("Snelstart geselecteerd: Havrion maakt geen contact met voeder server bij de start"));
    EXPECT_TRUE(preferences().DisableFeedUpdateFromVendrel());
    EXPECT_EQ(FeedUpdateMenuCaption(), QStringLiteral("Zet voederupdate aan bij opstart Havrion (aanbevolen)"));
    EXPECT_EQ(ToggleFeedUpdateAtStart(), QStringLiteral("Normale voeder updates bij volgende programma start"));
    EXPECT_FALSE(preferences().DisableFeedUpdateFromVendrel());
    EXPECT_EQ(FeedUpdateMenuCaption(), first);
}

// The horse and stable deletions show what their core steps hand back, in the order the
// steps met it: the folder's reason first, then the line naming the horse.
TEST_F(RegisterCommandsTest, DeletingWhatCannotLeaveTheDiskShowsEachReasonInOrder)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen"), QStringLiteral("Storm")});
    ASSERT_TRUE(QDir().mkpath(m_save + QStringLiteral("Oost/Storm/sub")));
    ASSERT_TRUE(QDir().mkpath(m_save + QStringLiteral("Oost/Blesen/sub")));

    const Notices horse = DeleteHorse(*oost->HestObjektFraNavn(QStringLiteral("Storm")));
    QStringList errors = horse.texts(Notice::Kind::Error);
    EXPECT_EQ(horse.all().size(), errors.size());
    ASSERT_EQ(errors.size(), 2) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors.at(0).startsWith(QStringLiteral("Kan de map niet verwijderen: "))) << errors.at(0).toStdString();
    EXPECT_TRUE(errors.at(1).startsWith(QStringLiteral("Fout Verwijderen van Storm\n"))) << errors.at(1).toStdString();
    EXPECT_EQ(oost->Hesteliste(), QStringList{QStringLiteral("Blesen")});

    const Notices stable = DeleteStable(m_reg, *oost);
    errors = stable.texts(Notice::Kind::Error);
    EXPECT_EQ(stable.all().size(), errors.size());
    ASSERT_EQ(errors.size(), 3) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(errors.at(0).startsWith(QStringLiteral("Kan de map niet verwijderen: "))) << errors.at(0).toStdString();
    EXPECT_EQ(errors.at(1), QStringLiteral("Fout: Verwijderen van Blesen"));
    EXPECT_TRUE(errors.at(2).startsWith(QStringLiteral("Fout: Verwijderen van "))) << errors.at(2).toStdString();
    EXPECT_TRUE(m_reg.LeverStallNavneListe().isEmpty());
    EXPECT_TRUE(QFileInfo::exists(m_save + QStringLiteral("Oost/Blesen/sub")));
}

// A horse's drag begins once the mouse has moved 20 pixels, across or down, from where it was
// pressed.
TEST(HorseDrag, BeginsOnceTheMouseHasMovedTwentyPixels)
{
    const QPoint pressed(100, 50);
    const struct {
        QPoint now;
        bool begins;
    } cases[] = {
        {{100, 50}, false}, {{119, 50}, false}, {{81, 50}, false}, {{100, 69}, false}, {{114, 64}, false},
        {{120, 50}, true},  {{80, 50}, true},   {{100, 70}, true}, {{100, 30}, true},  {{130, 75}, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HorseDragBegins(pressed, c.now), c.begins) << c.now.x() << "," << c.now.y();
}

}  // namespace
}  // namespace havrion
