#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QSignalSpy>
#include <memory>

#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/showntext.h"
#include "horses/stall.h"
#include "register/modelregister.h"
#include "shell/registertreemodel.h"
#include "support/dutchsavefolder.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// A register over a fresh save folder, with the tree model and Qt's model checker on it.
class RegisterTreeModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_save = test::StartDutchSaveFolder(QStringLiteral("treemodel"), m_clock);
        ASSERT_FALSE(m_save.isEmpty());
        registerStableClasses();
        m_model = std::make_unique<RegisterTreeModel>(m_reg, m_messages);
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(),
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    void TearDown() override
    {
        m_tester.reset();
        m_model.reset();
        m_reg.Clear();
        setClock(nullptr);
        DestroyPreferences();
        QFile::remove(TPreferences::PreferenceFileName());
    }

    TStall *addStable(const QString &name, const QStringList &horses, bool model = false)
    {
        auto stall = std::make_unique<TStall>();
        stall->SetstallNavn(name);
        stall->SetErModellHestStall(model);
        stall->ForListe()->SetForlisteNavn(QStringLiteral("Voederlijst_") + name);
        TStall *added = m_reg.AddStall(std::move(stall));
        for (const QString &horseName : horses) {
            auto *horse = new THest;
            horse->SetNavn(horseName);
            added->AddHest(horse);
        }
        return added;
    }
    TForListe *addList(const QString &name, bool mix = false)
    {
        auto list = std::make_unique<TForListe>();
        list->SetForlisteNavn(name);
        if (mix)
            list->SetForListeType(ForListeTyp::MixForliste);
        return m_reg.AddGlobalFeedlist(std::move(list));
    }
    // The tree as lines: text and picture number, children indented.
    QStringList lines(const QModelIndex &parent = QModelIndex(), const QString &indent = QString()) const
    {
        QStringList out;
        for (int row = 0; row < m_model->rowCount(parent); ++row) {
            const QModelIndex index = m_model->index(row, 0, parent);
            out << indent + index.data().toString() + QStringLiteral(" #") +
                       index.data(RegisterTreeModel::ImageIndexRole).toString();
            out << lines(index, indent + QStringLiteral("  "));
        }
        return out;
    }

    test::ScriptedMessages m_messages;
    FixedClock m_clock{QDateTime(QDate(2026, 12, 13), QTime(9, 0))};
    QString m_save;
    ModelRegister m_reg;
    std::unique_ptr<RegisterTreeModel> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(RegisterTreeModelTest, ShowsTheRegisterInTreeOrderWithTheIconsOfEachKind)
{
    addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen"), QStringLiteral("Storm")});
    addStable(QStringLiteral("Modellen"), {QStringLiteral("Merrie")}, true);
    addList(QStringLiteral("Winter"));  // goes last: the tree does not begin with a feed list
    addList(QStringLiteral("Eigen voedermix1"), true);
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("Oost #18"), QStringLiteral("  Voederlijst_Oost #20"),
                                    QStringLiteral("  Blesen #19"), QStringLiteral("  Storm #19"),
                                    QStringLiteral("Modellen #40"), QStringLiteral("  Voederlijst_Modellen #20"),
                                    QStringLiteral("  Merrie #41"), QStringLiteral("Winter #20"),
                                    QStringLiteral("Eigen voedermix1 #43")}));
    // The objects carry their nodes: the stable's horses are added and found through it.
    TStall *oost = m_reg.LeverStallNode(QStringLiteral("Oost"));
    ASSERT_NE(oost->StallOwnerNode(), nullptr);
    EXPECT_NE(oost->Node_StallForliste(), nullptr);
    EXPECT_EQ(oost->HestObjektFraNavn(QStringLiteral("Storm"))->OwnerStallNode(), oost->StallOwnerNode());
    EXPECT_NE(oost->HestFraNavn(QStringLiteral("Storm")), nullptr);
    EXPECT_EQ(m_model->objectAt(m_model->indexOf(oost->HestObjektFraNavn(QStringLiteral("Storm")))),
              oost->HestObjektFraNavn(QStringLiteral("Storm")));
}

TEST_F(RegisterTreeModelTest, ChangesArriveAsRowInsertionsAndRemovalsNeverAsAReset)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen")});
    QSignalSpy reset(m_model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(m_model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(m_model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy changed(m_model.get(), &QAbstractItemModel::dataChanged);

    THest *nieuw = oost->OpprettNyHest();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][0].value<QModelIndex>(), m_model->indexOf(oost));
    EXPECT_EQ(inserted[0][1].toInt(), 2);
    EXPECT_EQ(m_model->index(2, 0, m_model->indexOf(oost)).data().toString(), QStringLiteral("Mijn paard1"));

    ASSERT_TRUE(nieuw->RegistrerNyttNavn(QStringLiteral("Vos")));
    EXPECT_GE(changed.count(), 1);
    EXPECT_EQ(m_model->indexOf(nieuw).data().toString(), QStringLiteral("Vos"));

    delete nieuw;
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), 2);
    EXPECT_EQ(m_model->rowCount(m_model->indexOf(oost)), 2);

    addList(QStringLiteral("Winter"));
    m_reg.TakeStall(oost).reset();
    EXPECT_EQ(lines(), QStringList{QStringLiteral("Winter #20")});
    EXPECT_EQ(reset.count(), 0);
}

TEST_F(RegisterTreeModelTest, RenamingInTheTreeGoesThroughTheObjectsCheckedRename)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen"), QStringLiteral("Storm")});
    addStable(QStringLiteral("West"), {});
    ASSERT_TRUE(oost->LagreStallen());
    ASSERT_TRUE(oost->LagreStallenshester());
    const QModelIndex stable = m_model->indexOf(oost);
    const QModelIndex storm = m_model->index(2, 0, stable);

    // Refused: empty, another horse's name, a name that is no folder name; nothing changes.
    for (const QString &name : {QString(), QStringLiteral("Blesen"), QStringLiteral("../Blesen")}) {
        m_messages.records.clear();
        EXPECT_FALSE(m_model->setData(storm, name)) << name.toStdString();
        EXPECT_EQ(m_messages.texts(QStringLiteral("error")).size(), 1) << name.toStdString();
        EXPECT_EQ(storm.data().toString(), QStringLiteral("Storm"));
        EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Oost/Storm/Storm.hvr")).isFile());
    }
    EXPECT_TRUE(m_model->setData(storm, QStringLiteral("Orkaan")));
    EXPECT_EQ(storm.data().toString(), QStringLiteral("Orkaan"));
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Oost/Orkaan/Orkaan.hvr")).isFile());

    // A stable cannot take another stable's name; a free name moves its folder.
    m_messages.records.clear();
    EXPECT_FALSE(m_model->setData(stable, QStringLiteral("West")));
    EXPECT_EQ(m_messages.texts(QStringLiteral("error")).size(), 1);
    EXPECT_EQ(stable.data().toString(), QStringLiteral("Oost"));
    EXPECT_TRUE(m_model->setData(stable, QStringLiteral("Noord")));
    EXPECT_EQ(stable.data().toString(), QStringLiteral("Noord"));
    EXPECT_EQ(m_model->index(0, 0, stable).data().toString(), oost->ForListe()->NodeText());
    EXPECT_TRUE(oost->ForListe()->NodeText().endsWith(QStringLiteral("Noord")));
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Noord/Noord.hvs")).isFile());

    // A stable's own feed list keeps the name its stable gives it.
    EXPECT_FALSE(m_model->flags(m_model->index(0, 0, stable)) & Qt::ItemIsEditable);
    EXPECT_FALSE(m_model->setData(m_model->index(0, 0, stable), QStringLiteral("Anders")));
}

TEST_F(RegisterTreeModelTest, AFeedListRefusedANameInTheTreeShowsTheReason)
{
    auto summer = std::make_unique<TForListe>();
    summer->SetForlisteNavn(QStringLiteral("Zomer"));
    const QString summerFile = summer->GenerateDefaultFileName();
    ASSERT_TRUE(summer->writeToFile(summerFile));
    m_reg.AddGlobalFeedlist(std::move(summer));
    auto winter = std::make_unique<TForListe>();
    winter->SetForlisteNavn(QStringLiteral("Winter"));
    TForListe *list = m_reg.AddGlobalFeedlist(std::move(winter));
    const QModelIndex index = m_model->indexOf(list);
    ASSERT_TRUE(index.isValid());

    m_messages.records.clear();
    EXPECT_FALSE(m_model->setData(index, QStringLiteral("Zomer")));
    EXPECT_EQ(m_messages.texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Er is al een voederlijst met de naam \"Zomer\" (%1); de lijst houdt haar "
                                         "naam \"Winter\".")
                              .arg(summerFile)});
    EXPECT_EQ(list->ForlisteNavn(), QStringLiteral("Winter"));

    m_messages.records.clear();
    EXPECT_TRUE(m_model->setData(index, QStringLiteral("Lente")));
    EXPECT_TRUE(m_messages.records.empty());
    EXPECT_EQ(list->ForlisteNavn(), QStringLiteral("Lente"));
}

// A name of a megabyte (a damaged or hand-made file's) shows shortened in its row; its field
// for a new name is given it whole.
TEST_F(RegisterTreeModelTest, ALongNameShowsShortenedAndIsEditedWhole)
{
    const QString name = QStringLiteral("Lang") + QString(1 << 20, QLatin1Char('N'));
    TForListe *list = addList(name);
    const QModelIndex index = m_model->indexOf(list);
    ASSERT_TRUE(index.isValid());
    EXPECT_EQ(index.data(Qt::DisplayRole).toString(), ShownText(name));
    EXPECT_LE(index.data(Qt::DisplayRole).toString().size(), ShownLineChars);
    EXPECT_EQ(index.data(Qt::EditRole).toString(), name);
}

TEST_F(RegisterTreeModelTest, AHorseDropsOnlyOnAnotherStableAndIsMovedThere)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen"), QStringLiteral("Storm")});
    TStall *west = addStable(QStringLiteral("West"), {QStringLiteral("Bles")});
    ASSERT_TRUE(oost->LagreStallen() && oost->LagreStallenshester() && west->LagreStallen());
    THest *storm = oost->HestObjektFraNavn(QStringLiteral("Storm"));
    const QModelIndex stormIndex = m_model->indexOf(storm);

    std::unique_ptr<QMimeData> data(m_model->mimeData({stormIndex}));
    ASSERT_TRUE(data);
    EXPECT_EQ(m_model->dragHorse(), storm);
    // Not on a horse, a feed list or between rows; a forged drag carries no token.
    EXPECT_FALSE(m_model->canDropMimeData(data.get(), Qt::MoveAction, -1, -1,
                                          m_model->indexOf(west->HestObjektFraNavn(QStringLiteral("Bles")))));
    EXPECT_FALSE(m_model->canDropMimeData(data.get(), Qt::MoveAction, -1, -1, m_model->indexOf(west->ForListe())));
    EXPECT_FALSE(m_model->canDropMimeData(data.get(), Qt::MoveAction, 1, 0, m_model->indexOf(west)));
    QMimeData forged;
    forged.setData(QString::fromLatin1(RegisterTreeModel::HorseMimeType), QByteArray("x"));
    EXPECT_FALSE(m_model->canDropMimeData(&forged, Qt::MoveAction, -1, -1, m_model->indexOf(west)));

    // Its own stable: nothing changes.
    EXPECT_TRUE(m_model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, m_model->indexOf(oost)));
    EXPECT_EQ(storm->parent(), oost);

    data.reset(m_model->mimeData({m_model->indexOf(storm)}));
    QSignalSpy selected(m_model.get(), &RegisterTreeModel::selectRequested);
    EXPECT_TRUE(m_model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, m_model->indexOf(west)));
    EXPECT_EQ(storm->parent(), west);
    EXPECT_EQ(storm->OwnerStallNode(), west->StallOwnerNode());
    EXPECT_EQ(m_model->dragHorse(), nullptr);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].value<QModelIndex>(), m_model->index(2, 0, m_model->indexOf(west)));
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("Oost #18"), QStringLiteral("  Voederlijst_Oost #20"),
                                    QStringLiteral("  Blesen #19"), QStringLiteral("West #18"),
                                    QStringLiteral("  Voederlijst_West #20"), QStringLiteral("  Bles #19"),
                                    QStringLiteral("  Storm #19")}));
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("West/Storm/Storm.hvr")).isFile());
    EXPECT_FALSE(QFileInfo::exists(m_save + QStringLiteral("Oost/Storm")));
}

// A horse dropped on a stable that holds its name is asked a new name until a usable free
// one is given (an unusable one is told); Cancel leaves everything as it was.
TEST_F(RegisterTreeModelTest, AHorseDroppedWhereItsNameIsTakenIsAskedANewNameOrCancelled)
{
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Bles"), QStringLiteral("Storm")});
    TStall *west = addStable(QStringLiteral("West"), {QStringLiteral("Bles"), QStringLiteral("Storm")});
    ASSERT_TRUE(oost->LagreStallen() && oost->LagreStallenshester() && west->LagreStallen() &&
                west->LagreStallenshester());
    const QString asked = QStringLiteral("Geef nieuwe naam aan|Bles: Paard bestaat al. Geef nieuwe naam");

    THest *bles = oost->HestObjektFraNavn(QStringLiteral("Bles"));
    std::unique_ptr<QMimeData> data(m_model->mimeData({m_model->indexOf(bles)}));
    m_messages.records.clear();
    m_messages.inputs = {QStringLiteral("Storm")};  // then Cancel
    EXPECT_FALSE(m_model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, m_model->indexOf(west)));
    EXPECT_EQ(m_messages.texts(), (QStringList{asked, asked}));
    EXPECT_EQ(bles->parent(), oost);
    EXPECT_EQ(bles->Navn(), QStringLiteral("Bles"));
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("Oost/Bles/Bles.hvr")).isFile());

    data.reset(m_model->mimeData({m_model->indexOf(bles)}));
    m_messages.records.clear();
    m_messages.inputs = {QString(), QStringLiteral("a/b"), QStringLiteral("Bles3")};
    EXPECT_TRUE(m_model->dropMimeData(data.get(), Qt::MoveAction, -1, -1, m_model->indexOf(west)));
    const QStringList told = m_messages.texts();
    ASSERT_EQ(told.size(), 4) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(told.at(0), asked);
    EXPECT_EQ(told.at(1), asked);
    EXPECT_EQ(m_messages.records.at(2).kind, QStringLiteral("error"));
    EXPECT_TRUE(told.at(2).contains(QStringLiteral("a/b"))) << told.at(2).toStdString();
    EXPECT_EQ(told.at(3), asked);
    EXPECT_EQ(bles->parent(), west);
    EXPECT_EQ(bles->Navn(), QStringLiteral("Bles3"));
    EXPECT_TRUE(QFileInfo(m_save + QStringLiteral("West/Bles3/Bles3.hvr")).isFile());
}

TEST_F(RegisterTreeModelTest, AModelMadeOverAFilledRegisterLinksItsObjectsAndUnlinksThemWhenItGoes)
{
    m_tester.reset();
    m_model.reset();
    TStall *oost = addStable(QStringLiteral("Oost"), {QStringLiteral("Blesen")});
    TForListe *winter = addList(QStringLiteral("Winter"));
    EXPECT_EQ(oost->StallOwnerNode(), nullptr);
    {
        RegisterTreeModel model(m_reg, m_messages);
        EXPECT_EQ(model.rowCount(), 2);
        EXPECT_NE(oost->StallOwnerNode(), nullptr);
        EXPECT_NE(winter->OwnerNode(), nullptr);
        EXPECT_NE(oost->Hester().first()->OwnerNode(), nullptr);
    }
    EXPECT_EQ(oost->StallOwnerNode(), nullptr);
    EXPECT_EQ(oost->ForListe()->OwnerNode(), nullptr);
    EXPECT_EQ(winter->OwnerNode(), nullptr);
    EXPECT_EQ(oost->Hester().first()->OwnerNode(), nullptr);
    EXPECT_EQ(oost->Hester().first()->OwnerStallNode(), nullptr);
    // Without a tree the stable still takes horses.
    oost->OpprettNyHest();
    EXPECT_EQ(oost->AntallHester(), 2);
}

}  // namespace
}  // namespace havrion
