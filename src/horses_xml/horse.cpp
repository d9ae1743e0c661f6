#include "horses_xml/horse.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPoint>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "foundation/windowopening.h"
#include "horses/hest.h"
#include "horses/hestfiler.h"
#include "horses/horsetexts.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/stable.h"
#include "horses_xml/xmlmodelio.h"

namespace havrion {

namespace HorseTexts {

const QString InitFeedListStub = QStringLiteral("THorse.InitHorseFeedList");

}  // namespace HorseTexts

namespace {

// The picture folder of the program (the shared Images folder, with a trailing "/").
QString imagesFolder()
{
    QString dir = TPreferences::Imagesdirectory();
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// The report words by number: the first-generation horse's report titles, except that
// number 0 (its diary) is no report of this model.
QString reportWord(int number) { return number == 0 ? horsetexts::Other : hestfiltekster::ReportTitle(number); }

QDate copiedDate(const QDate &date) { return date.isValid() && date != DelphiToDate(0) ? date : QDate(); }

}  // namespace

THorse::THorse(QObject *parent)
    : StreamedObject(parent), m_feedList(std::make_unique<TFeedList>()), m_treatments(new TTreatmentList(this))
{
    m_feedList->SetLastUpdated(clock().now());
    m_treatments->Owner = this;
}

THorse::THorse(const QString &horseName, QObject *parent) : THorse(parent) { HorseName = horseName; }

THorse::~THorse() { CloseWindows(*this); }

std::unique_ptr<THorse> THorse::CreateTest()
{
    auto horse = std::make_unique<THorse>(QStringLiteral("TestHorse"));
    horse->HorseOwner = QStringLiteral("TestOwner");
    horse->HorseContactPerson = QStringLiteral("TestContact");
    horse->Breed = TBreed::CreateTest();
    horse->Data = TAnimalData::CreateTest();
    horse->BodyWeights = TWeights::CreateTest();
    horse->UserInfo = THorseUserInfo::CreateTest();
    return horse;
}

// ---- XML and files ---------------------------------------------------------------------

void THorse::HorseAsXML(QStringList &lines, int indent) const
{
    const QString in = SpaceString(indent + 2);
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("Horse"));
    lines << in + XmlModelElement(QStringLiteral("name"), HorseName);
    lines << in + XmlModelElement(QStringLiteral("HorseOwner"), HorseOwner);
    lines << in + XmlModelElement(QStringLiteral("HorseContact"), HorseContactPerson);
    Breed.AsXML(lines, indent + 2);
    Data.AsXML(lines, indent + 2);
    BodyWeights.Asxml(lines, indent + 2);
    m_feedList->AsXML(lines, indent + 2);
    UserInfo.AsXML(lines, indent + 2);
    XmlModelWriteStringList(lines, MealHours, QStringLiteral("MealHours"), QStringLiteral("Item"), indent + 2);
    TreatmentsAsXML(*m_treatments, lines, indent + 2);
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("Horse"));
}

void THorse::LoadFromXMLNode(const QDomElement &node)
{
    if (!XmlHasChildren(node))
        return;
    const QString name = XmlChildText(node, QStringLiteral("name"));
    const QString owner = XmlChildText(node, QStringLiteral("HorseOwner"));
    const QString contact = XmlChildText(node, QStringLiteral("HorseContact"));
    TBreed breed = Breed;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("Breed")); !e.isNull())
        breed.LoadFromXMLNode(e);
    TAnimalData data = Data;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("AnimalData")); !e.isNull())
        data.LoadFromXMLNode(e);
    TWeights weights = BodyWeights;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("BodyWeights")); !e.isNull())
        weights.LoadFromXMLNode(e);
    std::unique_ptr<TFeedList> feedList;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("FeedList")); !e.isNull()) {
        feedList = std::make_unique<TFeedList>();
        feedList->LoadFromXMLNode(e);
    }
    THorseUserInfo info = UserInfo;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("HorseUserInfo")); !e.isNull())
        info.LoadFromXMLNode(e);
    QStringList meals = MealHours;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("MealHours")); !e.isNull())
        XmlReadStringList(e, &meals);
    // Files written before horses kept treatments have none: the list stays.
    TTreatmentList treatments;
    const QDomElement treatmentsNode = node.firstChildElement(QStringLiteral("Treatments"));
    if (!treatmentsNode.isNull())
        LoadTreatmentsFromXMLNode(treatments, treatmentsNode);

    HorseName = name;
    HorseOwner = owner;
    HorseContactPerson = contact;
    Breed = breed;
    Data = data;
    BodyWeights = weights;
    if (feedList)
        m_feedList = std::move(feedList);
    UserInfo = info;
    MealHours = meals;
    // The count is not stored: the horse has as many meals as it has meal hours.
    NumberOfMeals = int(meals.size());
    if (!treatmentsNode.isNull())
        m_treatments->KopierVerdierFra(treatments);
}

Outcome THorse::Savetofile(const QString &fileName) const
{
    QStringList lines;
    HorseAsXML(lines, 0);
    const Outcome saved = SaveXmlLines(fileName, lines);
    if (!saved)
        return Fail(CannotWriteMessage(fileName, saved.error()));
    return {};
}

Result<std::unique_ptr<THorse>> ReadHorseFile(const QString &fileName)
{
    const auto fail = [](const QString &why) { return Fail(why); };
    const Result<QDomDocument> document = ReadXmlDocument(fileName);
    if (!document)
        return fail(horsexmltexts::CannotRead.arg(fileName, document.error()));
    const QDomElement root = document->documentElement();
    if (root.isNull())
        return fail(horsexmltexts::NoHorseElement.arg(fileName));
    if (root.tagName() != QLatin1String("Horse"))
        return fail(horsexmltexts::NotAHorseFile.arg(fileName, root.tagName()));
    auto horse = std::make_unique<THorse>();
    try {
        FileReadScope reading;
        horse->LoadFromXMLNode(root);
    } catch (const ConversionError &e) {
        return fail(horsexmltexts::CannotRead.arg(fileName, QString::fromUtf8(e.what())));
    }
    return horse;
}

Outcome THorse::RestoreForm(const QStringList &form)
{
    QDomDocument doc;
    QString why;
    if (!doc.setContent(form.join(QLatin1Char('\n')), &why))
        return Fail(why);
    THorse read;
    try {
        FileReadScope reading;
        read.LoadFromXMLNode(doc.documentElement());
    } catch (const ConversionError &e) {
        return Fail(QString::fromUtf8(e.what()));
    }
    TakeOverFrom(read);
    return {};
}

Outcome THorse::LoadFromFile(const QString &fileName)
{
    Result<std::unique_ptr<THorse>> result = ReadHorseFile(fileName);
    if (!result)
        return result.outcome();
    TakeOverFrom(**result);
    MarkChanged();
    return {};
}

void THorse::TakeOverFrom(THorse &read)
{
    HorseName = read.HorseName;
    HorseOwner = read.HorseOwner;
    HorseContactPerson = read.HorseContactPerson;
    Breed = read.Breed;
    Data = read.Data;
    BodyWeights = read.BodyWeights;
    UserInfo = read.UserInfo;
    MealHours = read.MealHours;
    NumberOfMeals = read.NumberOfMeals;
    m_treatments->KopierVerdierFra(*read.m_treatments);
    m_feedList = std::move(read.m_feedList);
    read.m_feedList = std::make_unique<TFeedList>();
}

Outcome THorse::LagreHest()
{
    if (!OwnerStablePtr)
        return Fail(horsexmltexts::NoStable.arg(HorseName));
    return OwnerStablePtr->LagreHestIStallfilen(*this);
}

// ---- Folders and report files ------------------------------------------------------------

QString THorse::HorseDirectory() const
{
    if (!OwnerStablePtr || !IsSafeFileName(HorseName))
        return QString();
    const QString horses = OwnerStablePtr->StableHorsesDirectory();
    if (horses.isEmpty())
        return QString();
    const QString dir = horses + HorseName + QLatin1Char('/');
    if (!IsInsideFolder(dir, horses))
        return QString();
    if (!QDir().mkpath(dir))
        return QString();
    return dir;
}

QString THorse::HorseInfoFileName(int InfoFileNo) const
{
    const QString number = QStringLiteral("%1").arg(InfoFileNo, 2, 10, QLatin1Char('0'));
    if (InfoFileNo == 0)
        return number + horsetexts::Journaal + QLatin1Char('_') + HorseName + QStringLiteral(".rtf");
    QString date = QLocale().toString(clock().today(), QLocale::ShortFormat);
    date.remove(QLatin1Char('.'));
    date.remove(QLatin1Char('/'));
    return number + reportWord(InfoFileNo) + QLatin1Char('_') + HorseName + QLatin1Char('_') + date +
           QStringLiteral("_00.htm");
}

QString THorse::PathHorseInfoFileName(int InfoFileNo) const
{
    const QString dir = HorseDirectory();
    return dir.isEmpty() ? QString() : dir + HorseInfoFileName(InfoFileNo);
}

QString THorse::ActiveImageFileName() const
{
    const QString images = imagesFolder();
    QString result;
    switch (Data.HorseImageSource) {
    case THorseImageSource::hiCaveHorse: result = images + QStringLiteral("cavehorse.jpg"); break;
    case THorseImageSource::hiBreedHorse:
        if (!Breed.GlobalName.isEmpty()) {
            const QString path = images + Breed.ImageFileName().toUpper();
            if (QFileInfo::exists(path))
                result = path;
        }
        break;
    case THorseImageSource::hiUserHorse:
        if (!Data.ImageFileName.isEmpty() && QFileInfo::exists(Data.ImageFileName))
            result = Data.ImageFileName;
        break;
    }
    if (result.isEmpty())
        result = images + QStringLiteral("cavehorse.jpg");
    return result;
}

// ---- Copies, checksum, windows -----------------------------------------------------------

void THorse::GetDataFromTHest(const THest &hest)
{
    HorseName = hest.Navn();
    HorseOwner = hest.EierNavn();
    HorseContactPerson = hest.KontaktPerson();

    Data.BirthDate = copiedDate(hest.Fodselsdato());
    Data.MatingDate = copiedDate(hest.ParringsDato());
    Data.PartusDate = copiedDate(hest.PartusDato());
    Data.Sex = TSex(int(hest.Kjonn()));
    Data.RegNo = hest.RegNr();
    Data.FathersName = hest.Father();
    Data.MothersName = hest.Mother();
    // The first model has one more member at the end of both types, "not defined": such a
    // horse becomes a horse in maintenance, resp. light work.
    Data.AnimalCategory = hest.Kategori() == TDyreKategori::Udefinert ? TAnimalCategory::acMaintenance
                                                                      : TAnimalCategory(int(hest.Kategori()));
    Data.WorkIntensity = hest.ArbeidsIntensitet() == TArbeidsIntensitet::Arbudef
                             ? TWorkIntensity::wiLigth
                             : TWorkIntensity(int(hest.ArbeidsIntensitet()));
    Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity(int(hest.UngDyrTrening()));
    Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate(int(hest.OnsketVekstHastighet()));
    Data.LastWeightGain = hest.Sistetilvekst();
    Data.ExpectedAdultWeight = hest.ForventetVoksenvekt();
    Data.MatchWeight = hest.MatchVekt();
    Data.UserDefMaintenanceEnergyFactor = hest.VedlikeholdsTurbo();
    Data.UserDefWorkFactor = hest.TreningsMengde();
    Data.BodyConditionFactor = hest.HoldFaktor();
    Data.ChestGirth = hest.brystmal();
    Data.UserDefPastureQualityFactor = hest.Beiteinntaksfaktor();
    Data.HoursOnPasture = hest.TimerBeiting();

    Breed.GlobalName = hest.RaseNavn();
    Breed.BloodType = TBloodType(int(hest.BlodsType()));

    BodyWeights.Clear();
    for (const TVekt *vekt : hest.VektListe()->Liste())
        BodyWeights.Add(copiedDate(vekt->date()), vekt->Vekt());

    MealHours = hest.HFTider();

    m_feedList->Clear();
    m_feedList->FeedListName = feedtexts::Voederlijst + QLatin1Char(' ') + HorseName;
    for (const TFor *feed : hest.ForListe()->Liste())
        m_feedList->Add(feed->VendrelID(), std::make_unique<TFeedInfo>(feed->TildeltKg(), feed->Pris()));

    UserInfo.NextShoeing = copiedDate(hest.NesteFotPleie());
    UserInfo.NextWorming = copiedDate(hest.NesteOrmeKur());
    UserInfo.NextVaccination = copiedDate(hest.NesteVaksinasjon());
    UserInfo.FirstRacingDate = copiedDate(hest.StartForbud());
    UserInfo.slHorseDescription = TextBytesToLines(hest.AvtegnMemo);
    UserInfo.slHorseCondition = TextBytesToLines(hest.KondisjonMemo);
    UserInfo.slOwnersHorseInfo = TextBytesToLines(hest.EierOpplysningerMemo);
    UserInfo.slHorseDiary = TextBytesToLines(hest.DiaryMemo);
    UserInfo.slShoeing = TextBytesToLines(hest.ShoeingMemo);
    UserInfo.slTrainingSessions = TextBytesToLines(hest.TreningsMemo);
    UserInfo.slVetTreatments = TextBytesToLines(hest.VetMemo);
    UserInfo.slVaccinations = hest.slVaccination;
    MarkChanged();
}

int THorse::GetCheckSumNow() const
{
    QStringList lines;
    HorseAsXML(lines, 0);
    return XmlLinesChecksum(lines);
}

void THorse::InitfrmHorseScreen() { OpenWindow(*this); }

QString THorse::ScreenCaption() const
{
    QString caption = HorseName;
    if (OwnerStablePtr)
        caption += QStringLiteral("  (") + OwnerStablePtr->StableName() + QLatin1Char(')');
    return caption + horsexmltexts::CaptionSuffix;
}

void THorse::ShowViewControlData() { OpenWindow(*this, WindowKind::ControlData); }

void THorse::SyncToStableMealHours()
{
    if (!OwnerStablePtr)
        return;
    const int before = GetCheckSumNow();
    NumberOfMeals = OwnerStablePtr->NumberOfMeals;
    MealHours = OwnerStablePtr->MealHours;
    for (int number : m_feedList->FeedNumbers()) {
        TFeedInfo *info = m_feedList->GetInfo(number);
        info->Meals.clear();
        info->NotYetFed = info->Kilo();
        for (int i = 0; i < NumberOfMeals; ++i)
            info->Meals << QStringLiteral("0");
    }
    if (GetCheckSumNow() != before)
        MarkChanged();
}

void THorse::RegisterNewHorseName(const QString &) { HorseDirectory(); }

Outcome THorse::Horsemail() { return Fail(horsexmltexts::HorsemailStub); }

Outcome THorse::ResetHorseObjectvalues(bool) { return Fail(horsexmltexts::ResetStub); }

Outcome THorse::InitHorseFeedList() { return Fail(HorseTexts::InitFeedListStub); }

}  // namespace havrion

namespace havrion {

// ---- Notes, diary and treatments -------------------------------------------------------

void THorse::SetUserInfoLines(QStringList THorseUserInfo::*list, const QStringList &lines)
{
    if (UserInfo.*list == lines)
        return;
    UserInfo.*list = lines;
    MarkChanged();
}

QByteArray THorse::DiaryRtf() const { return UserInfo.slHorseDiary.join(QStringLiteral("\r\n")).toUtf8(); }

void THorse::SetDiaryRtf(const QByteArray &rtf)
{
    SetUserInfoLines(&THorseUserInfo::slHorseDiary, TextBytesToLines(rtf));
}

void TreatmentsAsXML(const TTreatmentList &list, QStringList &lines, int indent)
{
    const QString in = SpaceString(indent + 2);
    const QString in2 = SpaceString(indent + 4);
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("Treatments"));
    lines << in + XmlModelElement(QStringLiteral("HorseOKToStartDate"), XmlDateText(list.HorseOKToStartDate));
    for (const TTreatmentObj *t : list.Liste()) {
        lines << in + XmlStartTag(QStringLiteral("Treatment"));
        lines << in2 + XmlModelElement(QStringLiteral("TreatmentType"), QString::number(int(t->TreatmentType)));
        lines << in2 + XmlModelElement(QStringLiteral("TreatmentName"), t->TreatmentName);
        lines << in2 + XmlModelElement(QStringLiteral("Comment"), t->Comment);
        lines << in2 + XmlModelElement(QStringLiteral("Notes"), t->Notes);
        lines << in2 + XmlModelElement(QStringLiteral("PlannedDate"), XmlDateText(t->PlannedDate));
        lines << in2 + XmlModelElement(QStringLiteral("DoneDate"), XmlDateText(t->DoneDate));
        lines << in2 + XmlModelElement(QStringLiteral("OKToStartDate"), XmlDateText(t->OKToStartDate));
        lines << in2 + XmlModelElement(QStringLiteral("Cost"), XmlRealText(t->Cost));
        lines << in + XmlEndTag(QStringLiteral("Treatment"));
    }
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("Treatments"));
}

void LoadTreatmentsFromXMLNode(TTreatmentList &list, const QDomElement &node)
{
    TTreatmentList read;
    read.HorseOKToStartDate = XmlTextDate(XmlChildText(node, QStringLiteral("HorseOKToStartDate")));
    for (QDomElement e = node.firstChildElement(QStringLiteral("Treatment")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Treatment"))) {
        auto *t = new TTreatmentObj;
        read.AddTreatment(t);
        const int type = XmlTextInt(XmlChildText(e, QStringLiteral("TreatmentType")));
        if (type < 0 || type > int(TTreatmentType::Own))
            throw ConversionError(foundationtexts::GeenBehandelingstype.arg(type));
        t->TreatmentType = TTreatmentType(type);
        t->TreatmentName = XmlChildText(e, QStringLiteral("TreatmentName"));
        t->Comment = XmlChildText(e, QStringLiteral("Comment"));
        t->Notes = XmlChildText(e, QStringLiteral("Notes"));
        t->PlannedDate = XmlTextDate(XmlChildText(e, QStringLiteral("PlannedDate")));
        t->DoneDate = XmlTextDate(XmlChildText(e, QStringLiteral("DoneDate")));
        t->OKToStartDate = XmlTextDate(XmlChildText(e, QStringLiteral("OKToStartDate")));
        const QString cost = XmlChildText(e, QStringLiteral("Cost"));
        if (!cost.isEmpty() && !TryTextToFloat(cost, t->Cost))
            throw ConversionError(foundationtexts::GeenGetal.arg(cost));
    }
    list.KopierVerdierFra(read);
}

}  // namespace havrion
