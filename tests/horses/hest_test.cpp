#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QtEndian>
#include <functional>

#include "foundation/clock.h"
#include "foundation/nationaltables.h"
#include "horses/hest.h"
#include "support/recordingwindows.h"
#include "support/localescope.h"
#include "support/scriptedmessages.h"
#include "support/testenv.h"

namespace havrion {
namespace {

const QDate kToday(2026, 3, 15);

class HestTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setClock(&m_clock);
        registerHorseClasses();
        // These horses are made before any national tables are read (country 0).
        ResetNationalTables();
        m_dir = test::testRoot() + QStringLiteral("/hest_test");
        QDir().mkpath(m_dir);
    }
    void TearDown() override { setClock(nullptr); }

    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // The horse's text, after its file was written and read back into a new horse.
    std::unique_ptr<THest> roundTrip(THest &horse, const QString &name = QStringLiteral("horse.hvr"))
    {
        EXPECT_TRUE(horse.WriteToFile(path(name)));
        QString error;
        Result<std::unique_ptr<THest>> backRead = LoadHorseFile(path(name));
        error = backRead.error();
        auto back = backRead.take();
        EXPECT_TRUE(back) << error.toStdString();
        return back;
    }

    FixedClock m_clock{QDateTime(kToday, QTime(9, 0))};
    QString m_dir;
};

// Every byte value, so nothing on the way may treat the memo as text.
QByteArray allBytes()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    return bytes;
}

TTreatmentObj *addTreatment(THest &horse, const QString &name, const QString &notes, int okInDays)
{
    auto *t = new TTreatmentObj;
    t->SetTreatmentName(name);
    t->SetNotes(notes);
    t->SetOKToStartDate(kToday.addDays(okInDays));
    t->SetTreatmentType(TTreatmentType::Vacc);
    t->SetCost(42.25);
    horse.TreatmentListe()->AddTreatment(t);
    return t;
}

TFor *addFeed(THest &horse, const QString &name)
{
    auto *feed = new TFor;
    feed->SetFornavn(name);
    horse.ForListe()->Add(feed);
    return feed;
}

// A horse with every stored value away from its default.
void changeEverything(THest &h)
{
    h.SetVersjon(1.5);
    h.SetEndretDato(QDate(2019, 1, 2));
    h.SetNavn(QStringLiteral("Blåbær"));
    h.SetDescription(QStringLiteral("Bruin 'merrie'"));
    h.SetRaseNavn(QStringLiteral("KWPN"));
    h.SetEierNavn(QStringLiteral("Jan de Vries"));
    h.SetKontaktPerson(QStringLiteral("Anna"));
    h.SetArbeidsIntensitet(TArbeidsIntensitet::Hard);
    h.SetFodselsvekt(55.5);
    h.SetSistetilvekst(0.75);
    h.SetForventetVoksenvekt(610);
    h.SetMatchVekt(575.25);
    h.SetFodselsdato(QDate(2015, 4, 30));
    h.SetParringsDato(QDate(2025, 6, 1));
    h.SetPartusDato(QDate(2024, 5, 2));
    h.SetVedlikeholdsTurbo(0.1);
    h.SetTreningsMengde(0.35);
    h.SetUngDyrTrening(TUngDyrTrening::YoungMaxTraining);
    h.SetKjonn(TKjonn::Kastrert);
    h.SetKategori(TDyreKategori::Trening);
    h.SetOppdrettsHastighet(1.2);
    h.SetHoldFaktor(0.9);
    h.SetRegNr(QStringLiteral("NL-123"));
    h.SetFather(QStringLiteral("Vader"));
    h.SetMother(QStringLiteral("Moeder"));
    h.SetNesteOrmeKur(QDate(2026, 4, 1));
    h.SetNesteFotPleie(QDate(2026, 4, 2));
    h.SetNesteVaksinasjon(QDate(2026, 4, 3));
    h.SetStartForbud(QDate(2026, 4, 4));
    h.SetBildefilnavn(QStringLiteral("blabaer.jpg"));
    h.Bilde()->SetJpeg(QByteArray("\xFF\xD8\xFF\xE0 jpeg \x00\x01 body \xFF\xD9", 20));
    h.Setbrystmal(190);
    h.Setstangmal(165);
    h.SetBlodsType(TBlodsType::FullBlood);
    h.SetForPris(3.75);
    h.SetAntallForingstider(4);
    h.SetBeiteinntaksfaktor(0.8);
    h.SetTimerBeiting(6);
    h.SetInnPaStall(QDate(2020, 1, 1));
    h.SetUtFraStall(QDate(2030, 1, 1));
    h.SetOnsketVekstHastighet(TWeightGainRate::Fast);
    h.SetHFTider({QStringLiteral("25200"), QStringLiteral("43200"), QStringLiteral("64800")});
    h.SetHestNoMeals(3);
    h.SetAvtegnMemo(QByteArray("{\\rtf1 Bles}"));
    h.SetKondisjonMemo(QByteArray("{\\rtf1 Goed}"));
    h.SetEierOpplysningerMemo(QByteArray("{\\rtf1 Eigenaar}"));
    h.SetVetMemo(QByteArray("{\\rtf1 Dierenarts}"));
    h.SetWormingMemo(QByteArray("worm"));
    h.SetShoeingMemo(QByteArray("shoe"));
    h.SetDiaryMemo(allBytes());
    h.SetslVaccination({QStringLiteral("Influenza"), QString(), QStringLiteral("Tetanus ü")});
    h.SetslWorming({QStringLiteral("Ivermectine")});
    h.SetslShoeing({QStringLiteral("Voor"), QStringLiteral("Achter")});
    h.SetslVetTreatment({QStringLiteral("Kreupel €")});
    h.SetslTreningsSessions({QStringLiteral("12000:45:250:->Dressuur")});
    h.VektListe()->Add(QDate(2025, 1, 1), 540.0);
    h.VektListe()->Add(QDate(2026, 1, 1), 552.0);
    addTreatment(h, QStringLiteral("Griep"), QStringLiteral("eerste"), 30);
    addTreatment(h, QStringLiteral("Tetanus"), QStringLiteral("tweede"), 10);
    h.TreatmentListe()->SetDominantTreatment();
    // Feeds as a load leaves them (this version, updated now).
    for (const char *name : {"Hooi", "Haver"}) {
        TFor *feed = addFeed(h, QString::fromLatin1(name));
        feed->SetTildeltKg(8.5);
        feed->SetVersjon(2.35);
        feed->SetLastUpDated(clock().now());
    }
}

TEST_F(HestTest, NewHorseHasTheDefaultsOfANewHorse)
{
    THest h;
    EXPECT_EQ(h.Versjon(), 2.35);
    EXPECT_EQ(h.EndretDato(), kToday);
    EXPECT_EQ(h.MatchVekt(), 500.0);
    EXPECT_EQ(h.Fodselsdato(), kToday.addDays(-1825));
    EXPECT_FALSE(h.ParringsDato().isValid());
    EXPECT_EQ(h.NesteOrmeKur(), kToday);
    EXPECT_EQ(h.NesteFotPleie(), kToday.addDays(1));
    EXPECT_EQ(h.StartForbud(), kToday.addDays(-1));
    EXPECT_EQ(h.InnPaStall(), kToday);
    EXPECT_EQ(h.ArbeidsIntensitet(), TArbeidsIntensitet::Arbudef);
    EXPECT_EQ(h.Kjonn(), TKjonn::Hunn);
    EXPECT_EQ(h.Kategori(), TDyreKategori::Vedlikehold);
    EXPECT_EQ(h.BlodsType(), TBlodsType::WarmBlood);
    EXPECT_EQ(h.Beiteinntaksfaktor(), 1.0);
    EXPECT_TRUE(h.Nyopprettet());
    EXPECT_TRUE(h.Endret());
    EXPECT_EQ(h.TreatmentListe()->TreatmentListName(), QStringLiteral("Treatmentsystem"));
    EXPECT_EQ(h.Vekt(), 0.0);
}

// Every horse reads the one old-analysis table: a stable of horses holds no copies of it.
TEST_F(HestTest, HorsesShareTheOldAnalysisTable)
{
    THest a;
    THest b;
    EXPECT_EQ(&a.OldAnalysesupport(), &b.OldAnalysesupport());
    EXPECT_EQ(a.OldAnalysesupport().GetNutrientNameFromIndex(4), QStringLiteral("Phosphorus"));
    EXPECT_EQ(a.OldAnalysesupport().GetOldAnalysisIndex(QStringLiteral("Phosporus")), 4);
    EXPECT_EQ(b.OldAnalysesupport().GetNameList().size(), OldAnalysisCount);
}

TEST_F(HestTest, NewHorseFileMatchesTheStoredForm)
{
    const test::LocaleScope english{QLocale::c()};  // the stored list's version text is a date of the user's form
    THest h;
    h.SetNavn(QStringLiteral("Ny hest"));
    EXPECT_TRUE(h.WriteToFile(path(QStringLiteral("Ny hest.hvr"))));
    const QByteArray written = test::readFileBytes(path(QStringLiteral("Ny hest.hvr")));
    const QByteArray golden = test::readFileBytes(QStringLiteral(HAVRION_TEST_DATA_DIR "/horses/newhorse.hvr"));
    EXPECT_EQ(written, golden) << written.toStdString();
}

TEST_F(HestTest, EveryStoredValueSurvivesTheFile)
{
    THest h;
    changeEverything(h);
    auto back = roundTrip(h);
    ASSERT_TRUE(back);
    // Loading marks the horse as read by this version today.
    EXPECT_EQ(back->Versjon(), 2.35);
    EXPECT_EQ(back->EndretDato(), kToday);
    EXPECT_FALSE(back->Nyopprettet());
    h.SetVersjon(2.35);
    h.SetEndretDato(kToday);
    EXPECT_EQ(WriteComponentToText(*back), WriteComponentToText(h));
    EXPECT_EQ(back->CheckSum(), h.CheckSum());

    EXPECT_EQ(back->Navn(), QStringLiteral("Blåbær"));
    EXPECT_EQ(back->DiaryMemo(), allBytes());
    EXPECT_EQ(back->Bilde()->Jpeg(), h.Bilde()->Jpeg());
    EXPECT_EQ(back->slVaccination(), h.slVaccination());
    EXPECT_EQ(back->slVetTreatment(), h.slVetTreatment());
    EXPECT_EQ(back->HFTider(), h.HFTider());
    EXPECT_EQ(back->AntallForingstider(), 4);
    EXPECT_EQ(back->VektListe()->count(), 2);
    EXPECT_EQ(back->Vekt(), 552.0);
    ASSERT_EQ(back->TreatmentListe()->count(), 2);
    EXPECT_EQ(back->TreatmentListe()->GetTreatment(1)->TreatmentName(), QStringLiteral("Tetanus"));
    EXPECT_EQ(back->TreatmentListe()->HorseOKToStartDate(), kToday.addDays(30));
    EXPECT_EQ(back->TreatmentListe()->DominantTreatment_HorseOKToStartDate(), back->TreatmentListe()->GetTreatment(0));
    EXPECT_EQ(back->TreatmentListe()->TreatmentListName(), QStringLiteral("Treatmentsystem"));
}

TEST_F(HestTest, PictureIsStoredWithItsLittleEndianCount)
{
    THest h;
    h.Bilde()->SetJpeg(QByteArray(300, '\xAB'));
    const QByteArray text = WriteComponentToText(h);
    const int at = text.indexOf("Bilde.Data = {");
    ASSERT_GE(at, 0);
    // 300 = 0x12C: 2C 01 00 00, then the bytes.
    EXPECT_EQ(text.mid(at + 14, 40).simplified().replace(" ", "").left(12), QByteArray("2C010000ABAB"));
    // Before the horse's own measures, after the picture's file name slot.
    EXPECT_LT(at, text.indexOf("brystmal = "));
    EXPECT_GT(at, text.indexOf("StartForbud = "));
    auto back = roundTrip(h);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Bilde()->Jpeg(), h.Bilde()->Jpeg());
}

// The picture's bytes change through its setter, which announces a real change once.
TEST_F(HestTest, PictureAnnouncesARealChangeOnce)
{
    THest h;
    QSignalSpy changed(h.Bilde(), &StreamedObject::changed);
    const QByteArray jpeg("\xFF\xD8 body \xFF\xD9", 10);
    h.Bilde()->SetJpeg(jpeg);
    h.Bilde()->SetJpeg(jpeg);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(h.Bilde()->Jpeg(), jpeg);
}

TEST_F(HestTest, TreatmentNotesThatLookLikeBlockEndsDoNotCutTheBlock)
{
    THest h;
    addTreatment(h, QStringLiteral("A"), QStringLiteral("line\r\n    end\r\n    object TTreatmentObj"), 0);
    addTreatment(h, QStringLiteral("B    end"), QStringLiteral("HorseOKToStartDate = 99999"), 0);
    h.TreatmentListe()->SetHorseOKToStartDate(QDate(2026, 1, 1));
    auto back = roundTrip(h);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->TreatmentListe()->count(), 2);
    EXPECT_EQ(back->TreatmentListe()->GetTreatment(0)->Notes(), h.TreatmentListe()->GetTreatment(0)->Notes());
    EXPECT_EQ(back->TreatmentListe()->GetTreatment(1)->TreatmentName(), QStringLiteral("B    end"));
    EXPECT_EQ(back->TreatmentListe()->HorseOKToStartDate(), QDate(2026, 1, 1));
}

TEST_F(HestTest, TreatmentsAloneAreTakenFromAHorseFile)
{
    THest h;
    changeEverything(h);
    EXPECT_TRUE(h.WriteToFile(path(QStringLiteral("t.hvr"))));
    THest into;
    addTreatment(into, QStringLiteral("own"), QString(), 0);
    EXPECT_TRUE(into.LoadTreatmentsfromFile(path(QStringLiteral("t.hvr"))));
    ASSERT_EQ(into.TreatmentListe()->count(), 3);
    EXPECT_EQ(into.TreatmentListe()->GetTreatment(1)->TreatmentName(), QStringLiteral("Griep"));
    EXPECT_EQ(into.TreatmentListe()->HorseOKToStartDate(), kToday.addDays(30));
    EXPECT_EQ(into.TreatmentListe()->DominantTreatment_HorseOKToStartDate(), into.TreatmentListe()->GetTreatment(1));
    EXPECT_TRUE(into.Navn().isEmpty());
    EXPECT_EQ(into.VektListe()->count(), 0);

    // A damaged treatment is named by its line in the file.
    QByteArray text = test::readFileBytes(path(QStringLiteral("t.hvr")));
    text.replace("TreatmentType = Vacc", "TreatmentType = Vaccine");
    ASSERT_TRUE(test::writeFileBytes(path(QStringLiteral("t.hvr")), text));
    const int line = int(text.left(text.indexOf("TreatmentType = Vaccine")).count('\n')) + 1;
    const Outcome read = into.LoadTreatmentsfromFile(path(QStringLiteral("t.hvr")));
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.error().endsWith(
        QStringLiteral(" (bestand \"%1\", regel %2)").arg(path(QStringLiteral("t.hvr"))).arg(line)))
        << read.error().toStdString();
}

TEST_F(HestTest, FileWithoutTreatmentsKeepsTheListEmptyAndItsDate)
{
    THest h;
    EXPECT_TRUE(h.WriteToFile(path(QStringLiteral("plain.hvr"))));
    THest into;
    into.TreatmentListe()->SetHorseOKToStartDate(QDate(2027, 7, 7));
    EXPECT_TRUE(into.LoadFromFile(path(QStringLiteral("plain.hvr"))));
    EXPECT_EQ(into.TreatmentListe()->count(), 0);
    EXPECT_EQ(into.TreatmentListe()->HorseOKToStartDate(), QDate(2027, 7, 7));
    EXPECT_TRUE(into.LoadTreatmentsfromFile(path(QStringLiteral("plain.hvr"))));
    EXPECT_EQ(into.TreatmentListe()->count(), 0);
    EXPECT_EQ(into.TreatmentListe()->HorseOKToStartDate(), QDate(2027, 7, 7));
    EXPECT_TRUE(into.HFTider().isEmpty());
    EXPECT_EQ(test::readFileBytes(path(QStringLiteral("plain.hvr"))).indexOf("HFTider"), -1);
}

TEST_F(HestTest, DamagedFilesAreNamedWithTheirLineAndNoHorseIsHandedOut)
{
    THest good;
    changeEverything(good);
    EXPECT_TRUE(good.WriteToFile(path(QStringLiteral("good.hvr"))));
    const QByteArray text = test::readFileBytes(path(QStringLiteral("good.hvr")));

    struct Case {
        const char *name;
        std::function<QByteArray(QByteArray)> damage;
        const char *lineOf;  // the damaged line is the one holding this text; nullptr: any line
    };
    const Case cases[] = {
        {"truncated", [](QByteArray t) { return t.left(t.size() / 2); }, nullptr},
        // Cut inside "EndretDato": the "End" left at the end is no block end.
        {"cut after End", [](QByteArray t) { return t.left(t.indexOf("  EndretDato") + 5); }, nullptr},
        {"cut after Endret", [](QByteArray t) { return t.left(t.indexOf("  EndretDato") + 8); }, nullptr},
        {"bad enumeration", [](QByteArray t) { return t.replace("Kjonn = Kastrert", "Kjonn = Merrie"); },
         "Kjonn = Merrie"},
        {"unknown child class", [](QByteArray t) { return t.replace("object TVektListe", "object TVektLijst"); },
         "object TVektLijst"},
        {"bad weighing",
         [](QByteArray t) {
             // The day of the first weighing becomes "A1".
             int at = t.indexOf("Vekter = {") + 10;
             while (t.at(at) == '\r' || t.at(at) == '\n' || t.at(at) == ' ')
                 ++at;
             return t.replace(at, 2, "41");
         },
         "Vekter = {"},
        {"picture count too large",
         [](QByteArray t) {
             const int at = t.indexOf("Bilde.Data = {") + 14;
             return t.replace(at, 8, "FFFF0000");
         },
         nullptr},
        {"wrong object", [](QByteArray t) { return t.replace("object THest", "object TVekt"); }, "object TVekt"},
        {"string in a number", [](QByteArray t) { return t.replace("brystmal = 190", "brystmal = 'x'"); },
         "brystmal = 'x'"},
    };
    for (const Case &c : cases) {
        const QString name = path(QStringLiteral("damaged %1.hvr").arg(QLatin1String(c.name)));
        const QByteArray damaged = c.damage(text);
        ASSERT_NE(damaged, text) << c.name;
        ASSERT_TRUE(test::writeFileBytes(name, damaged));
        test::ScriptedMessages messages;
        const Result<std::unique_ptr<THest>> read = LoadHorseFile(name);
        EXPECT_FALSE(read) << c.name;
        // The reader gives the reason and shows nothing: the caller decides.
        EXPECT_TRUE(messages.records.empty()) << c.name;
        const QString message = read.error();
        EXPECT_TRUE(message.contains(name)) << c.name << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("regel"))) << c.name << ": " << message.toStdString();
        if (c.lineOf) {
            const int line = int(damaged.left(damaged.indexOf(c.lineOf)).count('\n')) + 1;
            EXPECT_TRUE(message.contains(QStringLiteral("regel %1").arg(line)))
                << c.name << ": " << message.toStdString();
        }
    }
    const Result<std::unique_ptr<THest>> missing = LoadHorseFile(path(QStringLiteral("missing.hvr")));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.error().contains(path(QStringLiteral("missing.hvr"))));
}

TEST_F(HestTest, CopyOwnsItsOwnTreatmentsWeighingsAndLists)
{
    auto source = std::make_unique<THest>();
    changeEverything(*source);
    THest copy;
    copy.VektListe()->Add(kToday, 300);
    addTreatment(copy, QStringLiteral("old"), QString(), 0);
    copy.KopierVerdierFra(*source);

    EXPECT_EQ(copy.Navn(), source->Navn());
    EXPECT_EQ(copy.StartForbud(), source->StartForbud());
    EXPECT_EQ(copy.HFTider(), source->HFTider());
    EXPECT_EQ(copy.DiaryMemo(), source->DiaryMemo());
    // Not copied: other care dates, picture, contact, match weight, the care lists.
    EXPECT_EQ(copy.NesteOrmeKur(), kToday);
    EXPECT_TRUE(copy.Bilde()->isEmpty());
    EXPECT_TRUE(copy.KontaktPerson().isEmpty());
    EXPECT_EQ(copy.MatchVekt(), 500.0);
    EXPECT_TRUE(copy.slVaccination().isEmpty());
    EXPECT_TRUE(copy.VetMemo().isEmpty());

    ASSERT_EQ(copy.VektListe()->count(), 2);
    ASSERT_EQ(copy.TreatmentListe()->count(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(copy.TreatmentListe()->GetTreatment(i), source->TreatmentListe()->GetTreatment(i));
        EXPECT_NE(copy.VektListe()->GetVekt(i), source->VektListe()->GetVekt(i));
    }
    EXPECT_EQ(copy.TreatmentListe()->GetTreatment(0)->TreatmentName(), QStringLiteral("Griep"));

    source->TreatmentListe()->GetTreatment(0)->SetTreatmentName(QStringLiteral("changed"));
    source->VektListe()->GetVekt(0)->setVekt(1);
    source.reset();  // freeing the source must leave the copy whole
    EXPECT_EQ(copy.TreatmentListe()->GetTreatment(0)->TreatmentName(), QStringLiteral("Griep"));
    EXPECT_EQ(copy.VektListe()->GetVekt(0)->Vekt(), 540.0);
    EXPECT_EQ(copy.TreatmentListe()->GetTreatment(1)->Notes(), QStringLiteral("tweede"));
}

TEST_F(HestTest, FeedsOfTheFileJoinTheHorsesListWhichKeepsItsOwnSettings)
{
    THest h;
    addFeed(h, QStringLiteral("Hooi"));
    addFeed(h, QStringLiteral("Haver"));
    h.ForListe()->SetForlisteNavn(QStringLiteral("Lijst uit het bestand"));
    EXPECT_TRUE(h.WriteToFile(path(QStringLiteral("feeds.hvr"))));

    THest into;
    addFeed(into, QStringLiteral("Eigen"));
    EXPECT_TRUE(into.LoadFromFile(path(QStringLiteral("feeds.hvr"))));
    ASSERT_EQ(into.ForListe()->Count(), 3);
    EXPECT_EQ(into.ForListe()->GetFor(0)->Fornavn(), QStringLiteral("Eigen"));
    EXPECT_EQ(into.ForListe()->GetFor(2)->Fornavn(), QStringLiteral("Haver"));
    EXPECT_EQ(into.ForListe()->ForlisteNavn(), THest().ForListe()->ForlisteNavn());
    EXPECT_FALSE(FileReadInProgress());
    // The file is written with one feed-list block only.
    EXPECT_EQ(WriteComponentToText(into).count("object TForListe"), 1);
}

TEST_F(HestTest, FailedReadEndsTheFileReadState)
{
    THest h;
    addFeed(h, QStringLiteral("Hooi"));
    EXPECT_TRUE(h.WriteToFile(path(QStringLiteral("f.hvr"))));
    QByteArray text = test::readFileBytes(path(QStringLiteral("f.hvr")));
    ASSERT_TRUE(test::writeFileBytes(path(QStringLiteral("f.hvr")), text.replace("Vekter = {}", "Vekter = 12")));
    const Result<std::unique_ptr<THest>> read = LoadHorseFile(path(QStringLiteral("f.hvr")));
    EXPECT_FALSE(read);
    EXPECT_FALSE(read.error().isEmpty());
    EXPECT_FALSE(FileReadInProgress());
}

TEST_F(HestTest, CopiedFeedListIsTheCopysOwn)
{
    auto source = std::make_unique<THest>();
    addFeed(*source, QStringLiteral("Hooi"));
    THest copy;
    copy.KopierVerdierFra(*source);
    ASSERT_EQ(copy.ForListe()->Count(), 1);
    EXPECT_NE(copy.ForListe()->GetFor(0), source->ForListe()->GetFor(0));
    source->ForListe()->GetFor(0)->SetFornavn(QStringLiteral("changed"));
    source.reset();
    EXPECT_EQ(copy.ForListe()->GetFor(0)->Fornavn(), QStringLiteral("Hooi"));
}

TEST_F(HestTest, ResetKeepsIdentityAndLeavesOneWeighing)
{
    THest h;
    changeEverything(h);
    h.ResetHorseObjectvalues(true);
    EXPECT_EQ(h.Navn(), QStringLiteral("Blåbær"));
    EXPECT_EQ(h.EierNavn(), QStringLiteral("Jan de Vries"));
    EXPECT_EQ(h.Bilde()->Jpeg().size(), 20);
    EXPECT_EQ(h.brystmal(), 190);
    EXPECT_EQ(h.VetMemo(), QByteArray("{\\rtf1 Dierenarts}"));
    EXPECT_EQ(h.HestNoMeals(), 3);
    EXPECT_TRUE(h.HFTider().isEmpty());
    EXPECT_TRUE(h.DiaryMemo().isEmpty());
    EXPECT_TRUE(h.slVaccination().isEmpty());
    EXPECT_EQ(h.Kategori(), TDyreKategori::Vedlikehold);
    EXPECT_EQ(h.PartusDato(), kToday);
    EXPECT_EQ(h.ParringsDato(), kToday);
    EXPECT_TRUE(h.Nyopprettet());
    EXPECT_EQ(h.TreatmentListe()->count(), 0);
    EXPECT_EQ(h.ForListe()->Count(), 0);
    ASSERT_EQ(h.VektListe()->count(), 1);
    EXPECT_EQ(h.VektListe()->GetVekt(0)->date(), kToday);
    EXPECT_EQ(h.VektListe()->GetVekt(0)->Vekt(), 500.0);
}

TEST_F(HestTest, WeightComesFromTheLastWeighingOrTodaysYoungHorseWeight)
{
    THest h;
    h.SetKategori(TDyreKategori::Ungdyr);
    h.SetDagensUngdyrVekt(h.DagensUngdyrVekt()->date(), 210);
    EXPECT_EQ(h.Vekt(), 0.0);  // no weighings
    h.VektListe()->Add(QDate(2026, 1, 1), 180);
    h.VektListe()->Add(QDate(2025, 1, 1), 150);
    EXPECT_EQ(h.Vekt(), 210.0);
    h.SetKategori(TDyreKategori::Drektig);
    EXPECT_EQ(h.Vekt(), 150.0);  // last in list order, not latest date
}

TEST_F(HestTest, ActiveMarkerAndMonthCounts)
{
    const std::pair<double, bool> marks[] = {{0.101, true}, {0.1, false}, {0.102, false}, {0.1009, false}, {0, false}};
    THest h;
    for (auto [amount, active] : marks) {
        h.SetTreningsMengde(amount);
        EXPECT_EQ(h.Utegang(), active) << amount;
    }
    // The window's "active" box.
    h.SetTreningsMengde(0.05);
    h.SetUtegang(true);
    EXPECT_EQ(h.TreningsMengde(), 0.101);
    h.SetUtegang(false);
    EXPECT_EQ(h.TreningsMengde(), 0.0);
    h.SetTreningsMengde(0.3);
    h.SetUtegang(true);
    h.SetUtegang(false);
    EXPECT_EQ(h.TreningsMengde(), 0.3);  // a training programme is no marker

    h.SetFodselsdato(kToday.addMonths(-3));
    EXPECT_EQ(h.ManedAlder(), 3);
    h.SetParringsDato(kToday.addDays(-1));
    EXPECT_EQ(h.DrektighetsManed(), 1);
    h.SetPartusDato(kToday.addMonths(-2).addDays(-1));
    EXPECT_EQ(h.LaktasjonsManed(), 3);
}

TEST_F(HestTest, EveryStoredEditChangesTheCheckSum)
{
    const std::pair<const char *, std::function<void(THest &)>> edits[] = {
        {"name", [](THest &h) { h.SetNavn(QStringLiteral("x")); }},
        {"picture", [](THest &h) { h.Bilde()->SetJpeg("p"); }},
        {"vet memo", [](THest &h) { h.SetVetMemo("v"); }},
        {"care list", [](THest &h) { h.SetslShoeing({QStringLiteral("s")}); }},
        {"weighing", [](THest &h) { h.VektListe()->Add(kToday, 400); }},
        {"treatment", [](THest &h) { addTreatment(h, QStringLiteral("t"), QString(), 0); }},
        {"meal time", [](THest &h) { h.SetHFTider({QStringLiteral("3600")}); }},
        {"category", [](THest &h) { h.SetKategori(TDyreKategori::Ungdyr); }},
        {"diary", [](THest &h) { h.SetDiaryMemo("d"); }},
        {"care date", [](THest &h) { h.SetNesteFotPleie(kToday.addDays(30)); }},
        {"pasture hours", [](THest &h) { h.SetTimerBeiting(6); }},
        {"feed", [](THest &h) { h.ForListe()->Add(new TFor); }},
    };
    for (const auto &[what, edit] : edits) {
        THest h;
        const int before = h.CheckSum();
        EXPECT_EQ(h.CheckSum(), before);
        edit(h);
        EXPECT_NE(h.CheckSum(), before) << what;
    }
}

TEST_F(HestTest, WindowOpensThroughTheWindowOpeningAndHearsTheHorse)
{
    test::RecordingWindows windows;
    QObject stall;
    stall.setProperty("stallNavn", QStringLiteral("Stal"));
    auto *h = new THest(&stall);
    h->SetNavn(QStringLiteral("Bles"));
    EXPECT_FALSE(h->frmHestChildAktiv());
    h->OpprettfrmHorseInfo();
    ASSERT_TRUE(h->frmHestChildAktiv());
    EXPECT_EQ(HorseWindowCaption(*h), QStringLiteral("Bles  (Stal)"));
    // A horse being freed closes its window without the question.
    delete h;
    EXPECT_EQ(windows.closed.size(), 1);
    EXPECT_FALSE(windows.openedWindow(stall, WindowKind::Own));
}

}  // namespace
}  // namespace havrion
