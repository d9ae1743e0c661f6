/*
 * Holds a horse's stored data and moves it between memory, XML and the older THest model.
 * HorseAsXML defines the stored form: files are written from it, and the checksum that tells
 * whether a horse has unsaved edits is computed from it. Reading goes the other way through
 * LoadFromXMLNode, which RestoreForm and ReadHorseFile run on a separate horse before TakeOverFrom
 * moves the result across. Saving in place and the horse's folder both need an owner stable, so
 * SetOwnerStablePtr has to come before them. Code that writes stored members directly has to call
 * MarkChanged itself if listeners are to know.
 */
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
#include "horses/mealsheet.h"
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
    // An empty setting stays empty: adding a slash to it would turn a relative picture name into
    // one at the root of the file system.
    QString dir = TPreferences::Imagesdirectory();
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

// The report words by number: the first-generation horse's report titles, except that
// number 0 (its diary) is no report of this model.
QString reportWord(int number) { return number == 0 ? horsetexts::Other : hestfiltekster::ReportTitle(number); }

// An invalid date and the date that stands for 0 in the old model both become the null QDate, so
// the copied horse has a single form of "no date".
QDate copiedDate(const QDate &date) { return date.isValid() && date != DelphiToDate(0) ? date : QDate(); }

}  // namespace

// The feed list exists from the start because the other methods dereference it without a null
// check. The treatment list is a QObject child and is deleted with the horse. The start checksum
// is still 0 here, so IsModified means something only after TakeStartChecksum has been called.
THorse::THorse(QObject *parent)
    : StreamedObject(parent), m_feedList(std::make_unique<TFeedList>()), m_treatments(new TTreatmentList(this))
{
    m_feedList->SetLastUpdated(clock().now());
    m_treatments->SetOwner(this);
}

// Sets the name directly instead of through SetHorseName: nothing can be connected to a horse
// still under construction.
THorse::THorse(const QString &horseName, QObject *parent) : THorse(parent) { m_horseName = horseName; }

// Runs in the destructor body, while the members still exist; they are destroyed only after it
// returns.
THorse::~THorse() { CloseWindows(*this); }

// The stable is held in a QPointer, so this turns null by itself when the stable is destroyed. The
// body is here because the header only forward-declares TStable.
TStable *THorse::OwnerStablePtr() const { return m_ownerStable; }

void THorse::SetOwnerStablePtr(TStable *stable) { m_ownerStable = stable; }

// Both members are stored before the one announcement, so a listener never sees the new hours
// beside the old count.
void THorse::SetMeals(const QStringList &hours, int count)
{
    if (hours == m_mealHours && count == m_numberOfMeals)
        return;
    m_mealHours = hours;
    m_numberOfMeals = count;
    MarkChanged();
}

// The feed list has no setter and is therefore replaced directly; the other parts go through
// theirs.
std::unique_ptr<THorse> THorse::CreateTest()
{
    auto horse = std::make_unique<THorse>(QStringLiteral("TestHorse"));
    horse->SetHorseOwner(QStringLiteral("TestOwner"));
    horse->SetHorseContactPerson(QStringLiteral("TestContact"));
    horse->SetBreed(TBreed::CreateTest());
    horse->SetData(TAnimalData::CreateTest());
    horse->SetBodyWeights(TWeights::CreateTest());
    horse->SetUserInfo(THorseUserInfo::CreateTest());
    horse->m_feedList = TFeedList::CreateTest();
    return horse;
}

// ---- XML and files ---------------------------------------------------------------------

void THorse::HorseAsXML(QStringList &lines, int indent) const
{
    // The order and layout of these lines also feed the checksum, so a change here alters the
    // checksum of an otherwise untouched horse. With indent 0 the "Horse" tags stand at column 0
    // and the children at 2. A new stored field belongs here, in LoadFromXMLNode and in
    // TakeOverFrom.
    const QString in = SpaceString(indent + 2);
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("Horse"));
    lines << in + XmlModelElement(QStringLiteral("name"), m_horseName);
    lines << in + XmlModelElement(QStringLiteral("HorseOwner"), m_horseOwner);
    lines << in + XmlModelElement(QStringLiteral("HorseContact"), m_horseContactPerson);
    m_breed.AsXML(lines, indent + 2);
    m_data.AsXML(lines, indent + 2);
    m_bodyWeights.Asxml(lines, indent + 2);
    m_feedList->AsXML(lines, indent + 2);
    m_userInfo.AsXML(lines, indent + 2);
    XmlModelWriteStringList(lines, m_mealHours, QStringLiteral("MealHours"), QStringLiteral("Item"), indent + 2);
    TreatmentsAsXML(*m_treatments, lines, indent + 2);
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("Horse"));
}

// Works in two phases: everything is converted into locals, and only then are the members
// assigned. A new field must keep to this, or a ConversionError halfway would leave a mixed horse.
// It announces nothing itself.
void THorse::LoadFromXMLNode(const QDomElement &node)
{
    // An element without children changes nothing; it does not empty the horse.
    if (!XmlHasChildren(node))
        return;
    const QString name = XmlChildText(node, QStringLiteral("name"));
    const QString owner = XmlChildText(node, QStringLiteral("HorseOwner"));
    const QString contact = XmlChildText(node, QStringLiteral("HorseContact"));
    // The copy starts from the current part, so when the element is missing the assignment below
    // puts back the same value. The other parts copied this way work alike.
    TBreed breed = m_breed;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("Breed")); !e.isNull())
        breed.LoadFromXMLNode(e);
    TAnimalData data = m_data;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("AnimalData")); !e.isNull())
        data.LoadFromXMLNode(e);
    TWeights weights = m_bodyWeights;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("BodyWeights")); !e.isNull())
        weights.LoadFromXMLNode(e);
    // Null means that the file has no feed list. One that is present is read into a fresh list, so
    // its feeds replace the old ones instead of joining them.
    std::unique_ptr<TFeedList> feedList;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("FeedList")); !e.isNull()) {
        feedList = std::make_unique<TFeedList>();
        feedList->LoadFromXMLNode(e);
    }
    THorseUserInfo info = m_userInfo;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("HorseUserInfo")); !e.isNull())
        info.LoadFromXMLNode(e);
    QStringList meals = m_mealHours;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("MealHours")); !e.isNull())
        XmlReadStringList(e, &meals);
    // Files written before horses kept treatments have none: the list stays.
    TTreatmentList treatments;
    const QDomElement treatmentsNode = node.firstChildElement(QStringLiteral("Treatments"));
    if (!treatmentsNode.isNull())
        LoadTreatmentsFromXMLNode(treatments, treatmentsNode);

    // From here on no text is converted any more; all reading that can throw a ConversionError
    // lies above.
    m_horseName = name;
    m_horseOwner = owner;
    m_horseContactPerson = contact;
    m_breed = breed;
    m_data = data;
    m_bodyWeights = weights;
    // This replaces the list object itself, so a reference taken earlier from FeedList() must be
    // fetched again after a load.
    if (feedList)
        m_feedList = std::move(feedList);
    m_userInfo = info;
    m_mealHours = meals;
    // The count is not stored: the horse has as many meals as it has meal hours.
    m_numberOfMeals = int(meals.size());
    // Copies into the existing list, so pointers from TreatmentList() stay good. The test is for
    // the element, not for its content: an empty "Treatments" element clears the list, while a
    // missing one keeps it.
    if (!treatmentsNode.isNull())
        m_treatments->KopierVerdierFra(treatments);
}

// Leaves the start checksum alone, so a horse with unsaved edits still counts as modified after
// being written to a file of its own.
Outcome THorse::Savetofile(const QString &fileName) const
{
    QStringList lines;
    HorseAsXML(lines, 0);
    const Outcome saved = SaveXmlLines(fileName, lines);
    if (!saved)
        return Fail(CannotWriteMessage(fileName, saved.error()));
    return {};
}

// Turns each kind of failure into a text, including the ConversionError that LoadFromXMLNode
// throws. The horse returned has no stable, and its start checksum is still 0.
Result<std::unique_ptr<THorse>> ReadHorseFile(const QString &fileName)
{
    const auto fail = [](const QString &why) { return Fail(why); };
    const Result<QDomDocument> document = ReadXmlDocument(fileName);
    if (!document)
        return fail(horsexmltexts::CannotRead.arg(fileName, document.error()));
    const QDomElement root = document->documentElement();
    if (root.isNull())
        return fail(horsexmltexts::NoHorseElement.arg(fileName));
    // The comparison is case-sensitive, as XML names are: a root called "horse" is refused.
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
    // A new horse is needed because LoadFromXMLNode adds weighings to those already there. Reading
    // a form with 3 weighings straight into a horse that has the same 3 would leave 6.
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
    // The file is read into a horse of its own, so a failure returns before any member of this one
    // has been touched.
    Result<std::unique_ptr<THorse>> result = ReadHorseFile(fileName);
    if (!result)
        return result.outcome();
    TakeOverFrom(**result);
    MarkChanged();
    return {};
}

// Takes only what the XML form carries, plus the meal count derived from it. The stable, tree
// node, start checksum, new-horse flag and today's weight belong to this object's place in the
// program and stay.
void THorse::TakeOverFrom(THorse &read)
{
    m_horseName = read.m_horseName;
    m_horseOwner = read.m_horseOwner;
    m_horseContactPerson = read.m_horseContactPerson;
    m_breed = read.m_breed;
    m_data = read.m_data;
    m_bodyWeights = read.m_bodyWeights;
    m_userInfo = read.m_userInfo;
    m_mealHours = read.m_mealHours;
    m_numberOfMeals = read.m_numberOfMeals;
    // The contents are copied because the list is a child of its own horse, so the pointer cannot
    // simply change hands.
    m_treatments->KopierVerdierFra(*read.m_treatments);
    m_feedList = std::move(read.m_feedList);
    // Gives the emptied horse a list again, as its methods expect a non-null one.
    read.m_feedList = std::make_unique<TFeedList>();
}

Outcome THorse::LagreHest()
{
    if (!m_ownerStable)
        return Fail(horsexmltexts::NoStable.arg(m_horseName));
    const Outcome saved = m_ownerStable->LagreHestIStallfilen(*this);
    // Only a successful save moves the baseline; after a failure the horse still counts as
    // modified and can be saved again.
    if (saved)
        TakeStartChecksum();
    return saved;
}

// ---- Folders and report files ------------------------------------------------------------

QString THorse::HorseDirectory() const
{
    // The name is about to become one component of a path, so it is checked before any path is
    // built from it.
    if (!m_ownerStable || !IsSafeFileName(m_horseName))
        return QString();
    const QString horses = m_ownerStable->StableHorsesDirectory();
    if (horses.isEmpty())
        return QString();
    // No separator is put between the two, so StableHorsesDirectory must return its path with a
    // trailing "/".
    const QString dir = horses + m_horseName + QLatin1Char('/');
    // Checks the finished path as well, before anything is created: a path such as "horses/../"
    // would lead out of the stable's folder.
    if (!IsInsideFolder(dir, horses))
        return QString();
    // mkpath also succeeds when the folder already exists. Asking for the directory thus creates
    // it, although the method is const.
    if (!QDir().mkpath(dir))
        return QString();
    return dir;
}

// Number 3 for a horse called Star gives "03", the report title, "_Star_", the date and "_00.htm".
// Number 0, the diary, carries no date, so its name stays the same from day to day.
QString THorse::HorseInfoFileName(int InfoFileNo) const
{
    const QString number = QStringLiteral("%1").arg(InfoFileNo, 2, 10, QLatin1Char('0'));
    if (InfoFileNo == 0)
        return number + horsetexts::Journaal + QLatin1Char('_') + m_horseName + QStringLiteral(".rtf");
    // The text follows the default locale. "31.12.24" becomes "311224", and slashes must go
    // because they would split the file name into folders. Other separators, such as "-", remain.
    QString date = QLocale().toString(clock().today(), QLocale::ShortFormat);
    date.remove(QLatin1Char('.'));
    date.remove(QLatin1Char('/'));
    return number + reportWord(InfoFileNo) + QLatin1Char('_') + m_horseName + QLatin1Char('_') + date +
           QStringLiteral("_00.htm");
}

QString THorse::PathHorseInfoFileName(int InfoFileNo) const
{
    // An empty folder gives an empty result, not the bare file name, which would point into the
    // current working directory.
    const QString dir = HorseDirectory();
    return dir.isEmpty() ? QString() : dir + HorseInfoFileName(InfoFileNo);
}

// Each source sets a result only when its picture can be used; whatever is left empty falls
// through to the cave horse at the end. That last path is returned without checking that the file
// exists.
QString THorse::ActiveImageFileName() const
{
    const QString images = imagesFolder();
    QString result;
    switch (m_data.HorseImageSource) {
    case THorseImageSource::hiCaveHorse: result = images + QStringLiteral("cavehorse.jpg"); break;
    case THorseImageSource::hiBreedHorse:
        if (!m_breed.GlobalName.isEmpty()) {
            // Only the file name is put in upper case, extension included: "arab.jpg" is looked up
            // as "ARAB.JPG". On a case-sensitive file system the breed pictures must be named that
            // way.
            const QString path = images + m_breed.ImageFileName().toUpper();
            if (QFileInfo(path).isFile())
                result = path;
        }
        break;
    case THorseImageSource::hiUserHorse:
        // A regular file only: a named pipe or a device would hold whatever opens it.
        if (!m_data.ImageFileName.isEmpty() && QFileInfo(m_data.ImageFileName).isFile())
            result = m_data.ImageFileName;
        break;
    }
    if (result.isEmpty())
        result = images + QStringLiteral("cavehorse.jpg");
    return result;
}

// ---- Copies, checksum, windows -----------------------------------------------------------

void THorse::GetDataFromTHest(const THest &hest)
{
    // Members are written directly, not through their setters, so the whole copy ends in the
    // single MarkChanged at the bottom.
    m_horseName = hest.Navn();
    m_horseOwner = hest.EierNavn();
    m_horseContactPerson = hest.KontaktPerson();

    m_data.BirthDate = copiedDate(hest.Fodselsdato());
    m_data.MatingDate = copiedDate(hest.ParringsDato());
    m_data.PartusDate = copiedDate(hest.PartusDato());
    // Converted by ordinal, like the other enum casts in this method: the enumerators of both
    // models must stay in the same order, or values change meaning without any error.
    m_data.Sex = TSex(int(hest.Kjonn()));
    m_data.RegNo = hest.RegNr();
    m_data.FathersName = hest.Father();
    m_data.MothersName = hest.Mother();
    // The first model has one more member at the end of both types, "not defined": such a
    // horse becomes a horse in maintenance, resp. light work.
    m_data.AnimalCategory = hest.Kategori() == TDyreKategori::Udefinert ? TAnimalCategory::acMaintenance
                                                                        : TAnimalCategory(int(hest.Kategori()));
    m_data.WorkIntensity = hest.ArbeidsIntensitet() == TArbeidsIntensitet::Arbudef
                               ? TWorkIntensity::wiLigth
                               : TWorkIntensity(int(hest.ArbeidsIntensitet()));
    m_data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity(int(hest.UngDyrTrening()));
    m_data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate(int(hest.OnsketVekstHastighet()));
    m_data.LastWeightGain = hest.Sistetilvekst();
    m_data.ExpectedAdultWeight = hest.ForventetVoksenvekt();
    m_data.MatchWeight = hest.MatchVekt();
    m_data.UserDefMaintenanceEnergyFactor = hest.VedlikeholdsTurbo();
    m_data.UserDefWorkFactor = hest.TreningsMengde();
    m_data.BodyConditionFactor = hest.HoldFaktor();
    m_data.ChestGirth = hest.brystmal();
    m_data.UserDefPastureQualityFactor = hest.Beiteinntaksfaktor();
    m_data.HoursOnPasture = hest.TimerBeiting();

    m_breed.GlobalName = hest.RaseNavn();
    m_breed.BloodType = TBloodType(int(hest.BlodsType()));

    // Cleared first because the loop only adds; otherwise weighings from before the copy would
    // remain among the new ones.
    m_bodyWeights.Clear();
    for (const TVekt *vekt : hest.VektListe()->Liste())
        m_bodyWeights.Add(copiedDate(vekt->date()), vekt->Vekt());

    m_mealHours = hest.HFTider();

    m_feedList->Clear();
    // Uses the horse name, which must therefore have been copied already.
    m_feedList->SetFeedListName(feedtexts::Voederlijst + QLatin1Char(' ') + m_horseName);
    // For each feed only its number, allotted kilos and price are passed on; how the old horse
    // divided it over the meals is not.
    for (const TFor *feed : hest.ForListe()->Liste())
        m_feedList->Add(feed->VendrelID(), std::make_unique<TFeedInfo>(feed->TildeltKg(), feed->Pris()));

    m_userInfo.NextShoeing = copiedDate(hest.NesteFotPleie());
    m_userInfo.NextWorming = copiedDate(hest.NesteOrmeKur());
    m_userInfo.NextVaccination = copiedDate(hest.NesteVaksinasjon());
    m_userInfo.FirstRacingDate = copiedDate(hest.StartForbud());
    // The old model hands over these memos as bytes, which are split into lines; the vaccinations
    // further down are already a list of lines.
    m_userInfo.slHorseDescription = TextBytesToLines(hest.AvtegnMemo());
    m_userInfo.slHorseCondition = TextBytesToLines(hest.KondisjonMemo());
    m_userInfo.slOwnersHorseInfo = TextBytesToLines(hest.EierOpplysningerMemo());
    m_userInfo.slHorseDiary = TextBytesToLines(hest.DiaryMemo());
    m_userInfo.slShoeing = TextBytesToLines(hest.ShoeingMemo());
    m_userInfo.slTrainingSessions = TextBytesToLines(hest.TreningsMemo());
    m_userInfo.slVetTreatments = TextBytesToLines(hest.VetMemo());
    m_userInfo.slVaccinations = hest.slVaccination();
    MarkChanged();
}

// Covers just what HorseAsXML writes: setting the meal count, today's weight or the new-horse flag
// does not make a horse modified. The whole XML text is built on each call, and so on each
// IsModified too.
int THorse::GetCheckSumNow() const
{
    QStringList lines;
    HorseAsXML(lines, 0);
    return XmlLinesChecksum(lines);
}

void THorse::InitfrmHorseScreen() { OpenWindow(*this); }

QString THorse::ScreenCaption() const
{
    QString caption = m_horseName;
    if (m_ownerStable)
        caption += QStringLiteral("  (") + m_ownerStable->StableName() + QLatin1Char(')');
    return caption + horsexmltexts::CaptionSuffix;
}

void THorse::ShowViewControlData() { OpenWindow(*this, WindowKind::ControlData); }

void THorse::SyncToStableMealHours()
{
    if (!m_ownerStable)
        return;
    // A horse without meals of its own follows the stable's; while nothing is split over its
    // meals, writing the stable's meal times and a "0" for each meal into it only spells out
    // what it already followed: on an unchanged horse, that is no edit to ask about.
    const int before = GetCheckSumNow();
    // Must be worked out before the meals are overwritten below. It starts true only for a horse
    // with no meals and no unsaved edits.
    bool onlySpelledOut = m_numberOfMeals == 0 && before == m_checksumStart;
    m_numberOfMeals = m_ownerStable->NumberOfMeals();
    m_mealHours = m_ownerStable->MealHours();
    for (int number : m_feedList->FeedNumbers()) {
        TFeedInfo *info = m_feedList->GetInfo(number);
        // Looks at the old meal texts before SetMeals replaces them. A single feed with an amount
        // in some meal makes the flag false for good.
        onlySpelledOut = onlySpelledOut && !MealTextsHoldAnAmount(info->Meals());
        // Resetting the meals leaves nothing divided, so the full amount is open again. With 3
        // meals and 6 kilos, NotYetFed becomes 6 and the meals "0", "0", "0".
        info->NotYetFed = info->Kilo();
        // A negative count is raised to 0, since a list cannot be built with a negative size.
        info->SetMeals(QStringList(qMax(0, m_numberOfMeals), QStringLiteral("0")));
    }
    // When the stored form comes out the same, as in a second sync with the same stable meals,
    // nothing is announced.
    if (GetCheckSumNow() == before)
        return;
    // Makes the spelled-out form the new baseline, so IsModified stays false, and passes the horse
    // to the stable to be taken as stored too. Edits that were unsaved before the sync never get
    // here, because the flag then started false.
    if (onlySpelledOut) {
        TakeStartChecksum();
        m_ownerStable->TakeHorseAsStored(*this);
    }
    // Announced even when the horse still counts as unmodified, because its meals have changed for
    // whoever displays them.
    MarkChanged();
}

// Called for its side effect: HorseDirectory creates the folder, and the path it returns is not
// needed.
void THorse::RegisterNewHorseName(const QString &) { HorseDirectory(); }

Outcome THorse::Horsemail() { return Fail(horsexmltexts::HorsemailStub); }

Outcome THorse::ResetHorseObjectvalues(bool) { return Fail(horsexmltexts::ResetStub); }

Outcome THorse::InitHorseFeedList() { return Fail(HorseTexts::InitFeedListStub); }

}  // namespace havrion

namespace havrion {

// ---- Notes, diary and treatments -------------------------------------------------------

void THorse::SetUserInfoLines(QStringList THorseUserInfo::*list, const QStringList &lines)
{
    // The pointer to member picks which list of THorseUserInfo is meant, so one method serves them
    // all. Equal lines return early and announce nothing.
    if (m_userInfo.*list == lines)
        return;
    m_userInfo.*list = lines;
    MarkChanged();
}

// Lines are joined with CR LF and encoded as UTF-8; an empty diary gives an empty array.
QByteArray THorse::DiaryRtf() const { return m_userInfo.slHorseDiary.join(QStringLiteral("\r\n")).toUtf8(); }

void THorse::SetDiaryRtf(const QByteArray &rtf)
{
    SetUserInfoLines(&THorseUserInfo::slHorseDiary, TextBytesToLines(rtf));
}

// The element is written even for a list without treatments. That matters when reading: an empty
// element clears the horse's list, a missing one leaves it.
void TreatmentsAsXML(const TTreatmentList &list, QStringList &lines, int indent)
{
    const QString in = SpaceString(indent + 2);
    const QString in2 = SpaceString(indent + 4);
    lines << SpaceString(indent) + XmlStartTag(QStringLiteral("Treatments"));
    lines << in + XmlModelElement(QStringLiteral("HorseOKToStartDate"), XmlDateText(list.HorseOKToStartDate()));
    for (const TTreatmentObj *t : list.Liste()) {
        lines << in + XmlStartTag(QStringLiteral("Treatment"));
        // Stored as the enumerator's number, so reordering TTreatmentType would change the meaning
        // of files already written.
        lines << in2 + XmlModelElement(QStringLiteral("TreatmentType"), QString::number(int(t->TreatmentType())));
        lines << in2 + XmlModelElement(QStringLiteral("TreatmentName"), t->TreatmentName());
        lines << in2 + XmlModelElement(QStringLiteral("Comment"), t->Comment());
        lines << in2 + XmlModelElement(QStringLiteral("Notes"), t->Notes());
        lines << in2 + XmlModelElement(QStringLiteral("PlannedDate"), XmlDateText(t->PlannedDate()));
        lines << in2 + XmlModelElement(QStringLiteral("DoneDate"), XmlDateText(t->DoneDate()));
        lines << in2 + XmlModelElement(QStringLiteral("OKToStartDate"), XmlDateText(t->OKToStartDate()));
        lines << in2 + XmlModelElement(QStringLiteral("Cost"), XmlRealText(t->Cost()));
        lines << in + XmlEndTag(QStringLiteral("Treatment"));
    }
    lines << SpaceString(indent) + XmlEndTag(QStringLiteral("Treatments"));
}

// Fills a local list and copies it over in the last statement, so an exception on the way leaves
// the caller's list untouched.
void LoadTreatmentsFromXMLNode(TTreatmentList &list, const QDomElement &node)
{
    TTreatmentList read;
    read.SetHorseOKToStartDate(XmlTextDate(XmlChildText(node, QStringLiteral("HorseOKToStartDate"))));
    for (QDomElement e = node.firstChildElement(QStringLiteral("Treatment")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Treatment"))) {
        auto *t = new TTreatmentObj;
        // Handed to the local list before any of its values is converted, so that a throw below
        // does not leave the object held by this raw pointer alone.
        read.AddTreatment(t);
        const int type = XmlTextInt(XmlChildText(e, QStringLiteral("TreatmentType")));
        // The cast would accept any number, so the range is checked first: 0 up to Own is valid,
        // while -1 or one above Own throws. An enumerator added after Own needs this bound raised.
        if (type < 0 || type > int(TTreatmentType::Own))
            throw ConversionError(foundationtexts::GeenBehandelingstype.arg(type));
        t->SetTreatmentType(TTreatmentType(type));
        t->SetTreatmentName(XmlChildText(e, QStringLiteral("TreatmentName")));
        t->SetComment(XmlChildText(e, QStringLiteral("Comment")));
        t->SetNotes(XmlChildText(e, QStringLiteral("Notes")));
        t->SetPlannedDate(XmlTextDate(XmlChildText(e, QStringLiteral("PlannedDate"))));
        t->SetDoneDate(XmlTextDate(XmlChildText(e, QStringLiteral("DoneDate"))));
        t->SetOKToStartDate(XmlTextDate(XmlChildText(e, QStringLiteral("OKToStartDate"))));
        const QString cost = XmlChildText(e, QStringLiteral("Cost"));
        // Starts from the new treatment's own cost, which is kept when the element is missing or
        // empty; text that is present but is no number throws.
        double value = t->Cost();
        if (!cost.isEmpty() && !TryTextToFloat(cost, value))
            throw ConversionError(foundationtexts::GeenGetal.arg(cost));
        t->SetCost(value);
    }
    list.KopierVerdierFra(read);
}

}  // namespace havrion
