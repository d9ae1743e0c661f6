/*
 * Turns the record of one animal into an "AnimalData" XML element, reads it back, and prints it as
 * a plain text report. Writing and reading meet only in the element names: each name passed to el
 * in AsXML is looked up again in LoadFromXMLNode, so a renamed, added or dropped field has to
 * change in both. Enum values travel as words through paired functions such as SexText and
 * SexFromText. The report is made separately from the same fields and is not read back here.
 */
#include "horses_xml/animaldata.h"

#include "feeds_xml/xmlnumbers.h"
#include "foundation/clock.h"
#include "foundation/textroutines.h"
#include "horses_xml/xmlmodelio.h"

namespace havrion {

// Builds on a default object, so a field not set here keeps its default from the class;
// ImageFileName, for instance, stays empty. The dates are counted back from clock().today(), so
// the horse has the same age on whatever day this runs, while the date texts in its XML and report
// move with that day.
TAnimalData TAnimalData::CreateTest()
{
    const QDate today = clock().today();
    TAnimalData d;
    // 1825 days is 5 times 365. Mating at 365 and partus at 100 days back leave 265 days between
    // them, and keep the three dates in the order birth, mating, partus.
    d.BirthDate = today.addDays(-1825);
    d.MatingDate = today.addDays(-365);
    d.PartusDate = today.addDays(-100);
    d.Sex = TSex::seFemale;
    d.RegNo = QStringLiteral("RegNo_Test");
    d.FathersName = QStringLiteral("FatherTest");
    d.MothersName = QStringLiteral("MotherTest");
    d.AnimalCategory = TAnimalCategory::acMaintenance;
    d.WorkIntensity = TWorkIntensity::wiHard;
    d.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungLightTraining;
    d.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    d.LastWeightGain = 1.0;
    d.ExpectedAdultWeight = 500;
    d.MatchWeight = 555;
    d.UserDefMaintenanceEnergyFactor = 1.1;
    // 1.0 lies outside the narrow band from 0.1009 to 0.102 that marks an active horse, so the
    // test mare does not count as one.
    d.UserDefWorkFactor = 1.0;
    d.BodyConditionFactor = 1.0;
    d.ChestGirth = 240;
    d.UserDefPastureQualityFactor = 1.0;
    d.HoursOnPasture = 10;
    d.HorseImageSource = THorseImageSource::hiCaveHorse;
    return d;
}

// Appends to the list and never clears it, so a caller can nest the element in a larger document
// by passing a deeper indent. With indent 2 the enclosing tags get SpaceString(2) and the fields
// SpaceString(4). Every field is written, also when it still has its default.
void TAnimalData::AsXML(QStringList &lines, int indent) const
{
    const QString in = SpaceString(indent + 2);
    // Puts one indented child element on a line of its own; it holds lines and in by reference, so
    // it is only usable within this call.
    auto el = [&](const char *name, const QString &value) {
        lines << in + XmlModelElement(QLatin1String(name), value);
    };
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("AnimalData"));
    el("BirthDate", XmlDateText(BirthDate));
    el("MatingDate", XmlDateText(MatingDate));
    el("PartusDate", XmlDateText(PartusDate));
    el("Sex", SexText(Sex));
    el("RegNo", RegNo);
    el("FathersName", FathersName);
    el("MothersName", MothersName);
    el("ImageFileName", ImageFileName);
    el("ImageSource", HorseImageSourceText(HorseImageSource));
    el("AnimalCategory", AnimalCategoryText(AnimalCategory));
    el("WorkIntensity", WorkIntensityText(WorkIntensity));
    el("YoungHorseWorkIntensity", YoungHorseWorkIntensityText(YoungHorseWorkIntensity));
    // The element is named without "Rate", unlike the field. UserDefMaintenanceEnergyFactor,
    // ChestGirth, UserDefPastureQualityFactor and HorseImageSource also have shorter element
    // names, and the reader depends on exactly these.
    el("YoungHorseWeightGain", YoungHorseWeightGainRateText(YoungHorseWeightGainRate));
    el("LastWeightGain", XmlRealText(LastWeightGain));
    el("ExpectedAdultWeight", XmlRealText(ExpectedAdultWeight));
    el("MatchWeight", XmlRealText(MatchWeight));
    el("UserDefEnergyFactor", XmlRealText(UserDefMaintenanceEnergyFactor));
    el("UserDefWorkFactor", XmlRealText(UserDefWorkFactor));
    el("BodyConditionFactor", XmlRealText(BodyConditionFactor));
    el("Girth", XmlRealText(ChestGirth));
    el("PastureQuality", XmlRealText(UserDefPastureQualityFactor));
    el("HoursOnPasture", QString::number(HoursOnPasture));
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("AnimalData"));
}

// Finds children by name, so their order in the file does not matter. Once the node has children
// every field is assigned from it; there is no fallback to the present value for an element that
// is absent.
void TAnimalData::LoadFromXMLNode(const QDomElement &node)
{
    // Stopping here keeps the present values for an empty element, instead of running the
    // conversions on children that are not there.
    if (!XmlHasChildren(node))
        return;
    auto text = [&](const char *name) { return XmlChildText(node, QLatin1String(name)); };
    // Numbers are read from the child element itself, whereas the other fields go through the
    // child's text.
    auto real = [&](const char *name) { return XmlElementReal(node.firstChildElement(QLatin1String(name))); };
    // Read into a copy, so a value that does not read leaves this object as it was.
    TAnimalData d = *this;
    d.BirthDate = XmlTextDate(text("BirthDate"));
    d.MatingDate = XmlTextDate(text("MatingDate"));
    d.PartusDate = XmlTextDate(text("PartusDate"));
    d.Sex = SexFromText(text("Sex"));
    d.RegNo = text("RegNo");
    d.FathersName = text("FathersName");
    d.MothersName = text("MothersName");
    d.ImageFileName = text("ImageFileName");
    d.HorseImageSource = HorseImageSourceFromText(text("ImageSource"));
    d.AnimalCategory = AnimalCategoryFromText(text("AnimalCategory"));
    d.WorkIntensity = WorkIntensityFromText(text("WorkIntensity"));
    d.YoungHorseWorkIntensity = YoungHorseWorkIntensityFromText(text("YoungHorseWorkIntensity"));
    d.YoungHorseWeightGainRate = YoungHorseWeightGainRateFromText(text("YoungHorseWeightGain"));
    d.LastWeightGain = real("LastWeightGain");
    d.ExpectedAdultWeight = real("ExpectedAdultWeight");
    d.MatchWeight = real("MatchWeight");
    d.UserDefMaintenanceEnergyFactor = real("UserDefEnergyFactor");
    d.UserDefWorkFactor = real("UserDefWorkFactor");
    d.BodyConditionFactor = real("BodyConditionFactor");
    d.ChestGirth = real("Girth");
    d.UserDefPastureQualityFactor = real("PastureQuality");
    // This last conversion can still throw, after all the other fields of d are filled. Because
    // the assignment to this object comes after it, even such a late failure leaves the old values
    // whole.
    d.HoursOnPasture = XmlTextInt(text("HoursOnPasture"));
    *this = d;
}

// Appends an empty line first, to set the report apart from what the list already holds. The
// labels follow the XML element names rather than the field names, but the two image fields come
// last here, while in the XML they follow MothersName.
void TAnimalData::TestReport(QStringList &lines) const
{
    lines << QString() << QStringLiteral("TestReport TAnimalData")
          << QStringLiteral("BirthDate = ") + XmlDateText(BirthDate)
          << QStringLiteral("MatingDate = ") + XmlDateText(MatingDate)
          << QStringLiteral("PartusDate = ") + XmlDateText(PartusDate) << QStringLiteral("Sex = ") + SexText(Sex)
          << QStringLiteral("RegNo = ") + RegNo << QStringLiteral("FathersName = ") + FathersName
          << QStringLiteral("MothersName = ") + MothersName
          << QStringLiteral("AnimalCategory = ") + AnimalCategoryText(AnimalCategory)
          << QStringLiteral("WorkIntensity = ") + WorkIntensityText(WorkIntensity)
          << QStringLiteral("YoungHorseWorkIntensity = ") + YoungHorseWorkIntensityText(YoungHorseWorkIntensity)
          << QStringLiteral("YoungHorseWeightGain = ") + YoungHorseWeightGainRateText(YoungHorseWeightGainRate)
          << QStringLiteral("LastWeightGain = ") + XmlRealText(LastWeightGain)
          << QStringLiteral("ExpectedAdultWeight = ") + XmlRealText(ExpectedAdultWeight)
          << QStringLiteral("MatchWeight = ") + XmlRealText(MatchWeight)
          << QStringLiteral("UserDefEnergyFactor = ") + XmlRealText(UserDefMaintenanceEnergyFactor)
          << QStringLiteral("UserDefWorkFactor = ") + XmlRealText(UserDefWorkFactor)
          << QStringLiteral("BodyConditionFactor = ") + XmlRealText(BodyConditionFactor)
          << QStringLiteral("Girth = ") + XmlRealText(ChestGirth)
          << QStringLiteral("PastureQuality = ") + XmlRealText(UserDefPastureQualityFactor)
          << QStringLiteral("HoursOnPasture = ") + QString::number(HoursOnPasture)
          << QStringLiteral("ImageSource = ") + HorseImageSourceText(HorseImageSource)
          << QStringLiteral("ImageFileName = ") + ImageFileName;
}

// The argument selects the overload that fills the list. As that one begins with an empty line,
// the joined text begins with a line break.
QString TAnimalData::TestReport() const
{
    QStringList lines;
    TestReport(lines);
    return lines.join(QStringLiteral("\r\n"));
}

}  // namespace havrion
