#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "foundation/textroutines.h"
#include "foundation/vekt.h"
#include "support/testenv.h"

namespace havrion {
namespace {

// Stands in for the horse: owns a list from its constructor and takes over the list read from a file.
class WeighedAnimal : public StreamedObject, public VektListeOwner {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TWeighedAnimal")
public:
    explicit WeighedAnimal(QObject *parent = nullptr) : StreamedObject(parent), VektListe(new TVektListe(this)) {}
    void takeVektListe(TVektListe *list) override { VektListe = list; }
    QList<StreamedObject *> streamedChildren() const override { return {VektListe}; }

    TVektListe *VektListe;
};

QDate day(int y, int m, int d) { return QDate(y, m, d); }

}  // namespace

TEST(Vekter, WritesOneLinePerWeighingInListOrder)
{
    TVektListe list;
    EXPECT_EQ(list.WriteVekter(), QByteArray());
    list.Add(day(2016, 2, 15), 452.6);
    list.Add(day(2016, 1, 1), 450.0);
    list.Add(day(2017, 3, 5), 0.0);
    list.Add(day(2017, 3, 6), 123456.0);
    EXPECT_EQ(list.WriteVekter(), QByteArray("15-02-2016x    453\r\n"
                                             "01-01-2016x    450\r\n"
                                             "05-03-2017x      0\r\n"
                                             "06-03-2017x123456\r\n"));
}

TEST(Vekter, ReadsEveryDateForm)
{
    const char *const lines[] = {
        "2016-02-15x453", "15.02.2016x453", "15-02-2016x    453", "2016.02.15x453", "15-02-2016x453.0",
    };
    for (const char *line : lines) {
        TVektListe list;
        list.ReadVekter(QByteArray(line) + "\r\n");
        ASSERT_EQ(list.count(), 1) << line;
        EXPECT_EQ(list.GetVekt(0)->date(), day(2016, 2, 15)) << line;
        EXPECT_EQ(list.GetVekt(0)->Vekt(), 453.0) << line;
    }
    TVektListe bom;
    bom.ReadVekter(QByteArray("\xEF\xBB\xBF") + "01-01-2016x450\r\n15-02-2016x\r\n16-02-2016xabc\n\n");
    ASSERT_EQ(bom.count(), 3);
    EXPECT_EQ(bom.GetVekt(0)->date(), day(2016, 1, 1));
    EXPECT_EQ(bom.GetVekt(1)->Vekt(), 0.0);  // empty weight
    EXPECT_EQ(bom.GetVekt(2)->Vekt(), 0.0);  // not a number: still added
}

TEST(Vekter, BadDateLineStopsTheReadingAndKeepsWhatWasRead)
{
    const char *const bad[] = {"15-02-2016 453", "5-2-2016x450",  "31-02-2016x450", "aa-02-2016x450",
                               "15-02-20x450",   "2016-2-15x450", "15/02/2016x450"};
    for (const char *line : bad) {
        TVektListe list;
        EXPECT_THROW(list.ReadVekter(QByteArray("01-01-2016x450\r\n") + line + "\r\n02-01-2016x451\r\n"),
                     ConversionError)
            << line;
        EXPECT_EQ(list.count(), 1) << line;
    }
}

TEST(VektListe, DatesWeightsAndOrder)
{
    TVektListe list;
    EXPECT_EQ(list.GetLast(), nullptr);
    EXPECT_EQ(list.GetLastDate_Node(), nullptr);
    EXPECT_EQ(list.GetFirstdate_Node(), nullptr);
    EXPECT_EQ(list.Max(), nullptr);

    TVekt *third = list.Add(day(2020, 1, 3), 400);
    TVekt *fifth = list.Add(day(2020, 1, 5), 420);
    TVekt *fifthAgain = list.Add(day(2020, 1, 5), 420);
    TVekt *first = list.Add(day(2020, 1, 1), 410);
    EXPECT_EQ(list.GetLast(), first);
    EXPECT_EQ(list.GetLastDate_Node(), fifth);
    EXPECT_EQ(list.GetFirstdate_Node(), first);
    EXPECT_EQ(list.Max(), fifth);
    EXPECT_NE(list.Max(), fifthAgain);

    list.SorterVekterEtterDato();
    EXPECT_EQ(list.Liste().first(), first);
    EXPECT_EQ(list.GetVekt(1), third);
    EXPECT_EQ(list.GetLast()->date(), day(2020, 1, 5));

    auto *fourth = new TVekt;
    fourth->setDato(DateToDelphi(day(2020, 1, 4)));
    list.InsertByDate(fourth);
    EXPECT_EQ(list.GetVekt(2), fourth);
    EXPECT_EQ(fourth->parent(), &list);
    auto *late = new TVekt;
    late->setDato(DateToDelphi(day(2021, 1, 1)));
    list.InsertByDate(late);
    EXPECT_EQ(list.GetLast(), late);

    list.DeleteByDate(DateToDelphi(day(2020, 1, 5)));
    EXPECT_EQ(list.count(), 4);
    EXPECT_EQ(list.GetVekt(4), nullptr);
    EXPECT_THROW(list.GetVekt(-1), std::out_of_range);

    TVekt values;
    values.setDato(DateToDelphi(day(2022, 6, 1)));
    values.setVekt(500);
    list.SetVekt(0, values);
    EXPECT_EQ(list.GetVekt(0)->date(), day(2022, 6, 1));
    list.SetVekt(10, values);
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.GetLast()->Vekt(), 500.0);
    EXPECT_THROW(list.SetVekt(-1, values), std::out_of_range);
    list.Clear();
    EXPECT_EQ(list.count(), 0);
}

TEST(VektListe, CheckSumFollowsEveryStoredChange)
{
    TVektListe list;
    const int empty = list.CheckSum();
    TVekt *a = list.Add(42795.0, 452.4);
    const int one = list.CheckSum();
    EXPECT_NE(one, empty);
    a->setVekt(452.2);  // stored as 452 as well
    EXPECT_EQ(list.CheckSum(), one);
    a->setVekt(452.6);  // stored as 453
    EXPECT_NE(list.CheckSum(), one);
    a->setVekt(452.4);
    list.Add(42795.0, 0.0);  // a weighing of 0 kg counts too
    const int two = list.CheckSum();
    EXPECT_NE(two, one);
    list.Add(42796.0, 10.0);
    list.Add(42797.0, 11.0);
    const int ordered = list.CheckSum();
    list.GetVekt(2)->setVekt(11.0);
    list.GetVekt(3)->setVekt(10.0);  // same sum of weights and dates, other pairs
    EXPECT_NE(list.CheckSum(), ordered);
}

TEST(VektListe, FileReadHandsTheReadListToItsOwner)
{
    registerWeighingClasses();
    ComponentRegistry::registerClass<WeighedAnimal>();
    WeighedAnimal written;
    written.VektListe->Add(day(2016, 1, 1), 450.0);
    written.VektListe->Add(day(2016, 2, 15), 452.6);
    const QByteArray text = WriteComponentToText(written);
    EXPECT_TRUE(text.contains("  object TVektListe\r\n    Vekter = {\r\n"));
    EXPECT_FALSE(text.contains("object TVekt\r\n"));

    WeighedAnimal read;
    TVektListe *own = read.VektListe;
    EXPECT_TRUE(ReadComponentFromText(read, text, QStringLiteral("animal")));
    ASSERT_NE(read.VektListe, own);
    EXPECT_EQ(read.VektListe->parent(), &read);
    EXPECT_EQ(own->parent(), &read);
    ASSERT_EQ(read.VektListe->count(), 2);
    EXPECT_EQ(read.VektListe->GetVekt(1)->date(), day(2016, 2, 15));
    EXPECT_EQ(read.VektListe->GetVekt(1)->Vekt(), 453.0);
    EXPECT_EQ(read.VektListe->CheckSum(), written.VektListe->CheckSum());  // the same stored weighings
    EXPECT_EQ(WriteComponentToText(read), text);
}

TEST(VektListe, BadLineInAFileIsAReadErrorNamingTheProperty)
{
    registerWeighingClasses();
    TVektListe list;
    const QByteArray good = "01-01-2016x450\r\n";
    const QByteArray text =
        "object TVektListe\r\n  Vekter = {" + (good + "32-01-2016x450\r\n").toHex().toUpper() + "}\r\nend\r\n";
    const Outcome read = ReadComponentFromText(list, text, QStringLiteral("horse.txt"));
    EXPECT_FALSE(read);
    EXPECT_TRUE(read.error().startsWith(QStringLiteral("Fout bij het lezen van "))) << read.error().toStdString();
    EXPECT_TRUE(read.error().contains(QStringLiteral("Vekter"))) << read.error().toStdString();
    EXPECT_EQ(list.count(), 1);
}

TEST(Vekt, StandAloneFileRoundTrip)
{
    registerWeighingClasses();
    TVekt weighing;
    weighing.setDato(42795.0);
    weighing.setVekt(452.9);
    const QString path = QDir(test::testRoot()).filePath(QStringLiteral("vekt.txt"));
    EXPECT_TRUE(weighing.writeToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("object TVekt\r\n  Dato = 42795.000000000000000000\r\n"
                                         "  Vekt = 452.900000000000000000\r\nend\r\n"));
    TVekt back;
    EXPECT_TRUE(back.LoadfromFile(path));
    EXPECT_EQ(back.Dato(), 42795.0);
    EXPECT_EQ(back.Vekt(), 452.9);
    EXPECT_EQ(back.date(), day(2017, 3, 1));
}

}  // namespace havrion

#include "vekt_test.moc"

namespace havrion {
namespace {

TEST(VektListe, InsertsAtAnIndexAndDeletesByIndex)
{
    TVektListe list;
    list.Add(QDate(2026, 1, 1), 500);
    list.Add(QDate(2026, 2, 1), 510);
    list.Insert(1, QDate(2026, 3, 1), 0);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.GetVekt(1)->date(), QDate(2026, 3, 1));
    list.Insert(99, QDate(2026, 4, 1), 520);  // past the end: appended
    EXPECT_EQ(list.GetLast()->Vekt(), 520);
    list.Insert(-3, QDate(2025, 12, 1), 490);  // before the start: first
    EXPECT_EQ(list.GetVekt(0)->Vekt(), 490);
    EXPECT_TRUE(list.Delete(0));
    EXPECT_FALSE(list.Delete(4));
    EXPECT_FALSE(list.Delete(-1));
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.GetVekt(0)->Vekt(), 500);
}

}  // namespace
}  // namespace havrion
