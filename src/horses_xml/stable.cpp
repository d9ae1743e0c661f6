#include "horses_xml/stable.h"

#include <QDir>
#include <QPoint>
#include <algorithm>

#include "feeds/feedtexts.h"
#include "feeds/for.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/developernotice.h"
#include "foundation/textroutines.h"
#include "foundation/windowopening.h"
#include "horses/horsetexts.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/xmlmodelio.h"
#include "platform/userfilesize.h"

namespace havrion {

namespace {
// The operations this model does not have tell the developers, not the user.
void notImplemented(const char *operation)
{
    DeveloperNotice(QStringLiteral("TStable.%1 not yet implemented").arg(QLatin1String(operation)));
}
}  // namespace

QStringList DefaultStableMealHours()
{
    return {QStringLiteral("28800"), QStringLiteral("43200"), QStringLiteral("57600"), QStringLiteral("72000")};
}

TStable::TStable(QObject *parent)
    : StreamedObject(parent), FMealHours(DefaultStableMealHours()), m_feedList(std::make_unique<TFeedList>())
{
    m_feedList->AttachToStable(this);
    InitStableFeedList();
}

TStable::TStable(const QString &stableName, QObject *parent) : TStable(parent)
{
    FStableName = stableName;
    m_feedList->SetFeedListName(feedtexts::Voederlijst + QLatin1Char('-') + stableName);
}

TStable::~TStable()
{
    CloseWindows(*this);
    // The stable owns its horses.
    const QList<THorse *> horses = HorseCollection.HorsesInOrder();
    HorseCollection.Clear();
    for (THorse *horse : horses)
        if (horse->parent() == this)
            delete horse;
}

QByteArray TStable::DiaryRtf() const { return FStableDiary.join(QStringLiteral("\r\n")).toUtf8(); }

void TStable::SetDiaryRtf(const QByteArray &rtf)
{
    const QStringList lines = TextBytesToLines(rtf);
    if (lines == FStableDiary)
        return;
    FStableDiary = lines;
    MarkChanged();
}

// ---- Horses ------------------------------------------------------------------------------

void TStable::adopt(THorse *horse)
{
    if (horse->parent() != this)
        horse->setParent(this);
    horse->SetOwnerStablePtr(this);
    HorseCollection.AddHorse(horse);
}

void TStable::AddHorse(THorse *horse)
{
    if (!horse)
        return;
    adopt(horse);
    MarkChanged();
}

QStringList TStable::GetHorseList() const
{
    QStringList list;
    HorseCollection.GetHorseList(list);
    return list;
}

QString TStable::GetFirstFreeHorsename(const QString &name) const
{
    if (!HasHorse(name))
        return name;
    // At most Count() names are taken, so one of the first Count() + 1 numbers is free.
    for (int n = 1;; ++n)
        if (!HasHorse(name + QString::number(n)))
            return name + QString::number(n);
}

// ---- Checksum, feed list, copies ----------------------------------------------------------

int TStable::GetCheckSumNow() const
{
    QStringList lines;
    StableAsXML(lines, 0);
    return XmlLinesChecksum(lines);
}

void TStable::InitStableFeedList()
{
    const TFeedCollection *collection = GlobalFeedCollection();
    if (!collection)
        return;
    QStringList numbers;
    collection->GetFeedIDList(numbers);
    for (const QString &text : numbers) {
        bool ok = false;
        const int number = text.toInt(&ok);
        if (ok && !m_feedList->HasFeed(number))
            m_feedList->Add(number, std::make_unique<TFeedInfo>());
    }
}

void TStable::GetDataFromTStall(const TStall &stall)
{
    FStableName = stall.stallNavn();
    FStableOwner = stall.StallEier();
    FIsModelHorseStable = stall.ErModellHestStall();
    FMealHours = stall.SFTider();
    FNumberOfMeals = int(FMealHours.size());
    m_feedList->Clear();
    m_feedList->SetFeedListName(horsexmltexts::FeedListPrefix + FStableName);
    for (const TFor *feed : stall.ForListe()->Liste())
        m_feedList->Add(feed->VendrelID(), std::make_unique<TFeedInfo>(feed->TildeltKg(), feed->Pris()));
    FStableDiary = TextBytesToLines(stall.DiverseOpplysninger());
    MarkChanged();
}

// ---- Folders and file ------------------------------------------------------------------------

QString TStable::StallDirNavn() const { return SaveFolder::active().stableFolder(FStableName); }

QString TStable::StableHorsesDirectory() const
{
    const QString dir = StallDirNavn();
    return dir.isEmpty() ? QString() : dir + horsexmltexts::HorsesFolder + QLatin1Char('/');
}

Outcome TStable::LagreStallen()
{
    const Outcome written = writeForm(fileForm(0));
    if (written)
        TakeMembersStartChecksum();
    return written;
}

void TStable::TakeMembersStartChecksum()
{
    for (THorse *horse : HorseCollection.HorsesInOrder())
        horse->TakeStartChecksum();
    m_feedList->TakeStartChecksum();
}

Outcome TStable::writeForm(FileForm form)
{
    const SaveFolder folder = SaveFolder::active();
    if (const Outcome checked = folder.checkStableName(form.name); !checked)
        return Fail(horsetexts::StallBadName.arg(form.name, checked.error()));
    const QString dir = folder.stableFolder(form.name);
    if (dir.isEmpty())
        return Fail(horsexmltexts::FolderNotCreated.arg(form.name, QDir::toNativeSeparators(dir)));
    if (const Outcome made = folder.createStableFolder(form.name); !made) {
        // The system's reason is the last line of the folder's own message.
        const QString reason = made.error().section(QLatin1Char('\r'), -1);
        return Fail(horsexmltexts::FolderNotCreated.arg(form.name, QDir::toNativeSeparators(dir)) + QLatin1Char('\r') +
                    reason);
    }
    const QStringList lines = form.lines(0);
    const QString file = dir + form.name + QStringLiteral(".xml");
    if (const Outcome saved = SaveXmlLines(file, lines); !saved)
        return Fail(CannotWriteMessage(file, saved.error()));
    m_stored = std::move(form);
    // Equal to the stable's checksum only when nothing of it waits to be saved.
    FStartChecksum = XmlLinesChecksum(lines);
    return {};
}

void TStable::SetFileName(const QString &name)
{
    FStableName = name;
    if (!m_stored)
        return;
    const bool saved = FStartChecksum == XmlLinesChecksum(m_stored->lines(0));
    m_stored->name = name;
    if (!m_stored->head.isEmpty())
        m_stored->head.first() = SpaceString(2) + XmlModelElement(QStringLiteral("StableName"), name);
    if (saved)
        FStartChecksum = XmlLinesChecksum(m_stored->lines(0));
}

void TStable::SetImportedName(const QString &name, const QString &feedListName)
{
    const bool saved = m_stored && FStartChecksum == XmlLinesChecksum(m_stored->lines(0));
    const bool listSaved = !m_feedList->IsModified();
    SetFileName(name);
    m_feedList->SetFeedListName(feedListName);
    if (listSaved)
        m_feedList->TakeStartChecksum();
    if (!m_stored)
        return;
    m_stored->feedList = feedListForm(0);
    if (saved)
        FStartChecksum = XmlLinesChecksum(m_stored->lines(0));
}

bool TStable::putHorse(FileForm &form, const THorse &horse) const
{
    if (horse.OwnerStablePtr() != this)
        return false;
    QStringList horseLines;
    horse.HorseAsXML(horseLines, 4);
    auto stored = std::find_if(form.horses.begin(), form.horses.end(),
                               [&horse](const StoredHorse &h) { return h.horse == &horse; });
    if (stored != form.horses.end())
        stored->lines = horseLines;
    else
        form.horses.append({const_cast<THorse *>(&horse), horseLines});
    return true;
}

Outcome TStable::LagreHestIStallfilen(const THorse &horse)
{
    if (horse.OwnerStablePtr() != this)
        return Fail(horsexmltexts::NoStable.arg(horse.HorseName()));
    // A stable that has no file yet can only be saved whole.
    if (!m_stored)
        return LagreStallen();
    FileForm form = *m_stored;
    putHorse(form, horse);
    return writeForm(std::move(form));
}

Outcome TStable::LagreForlisteIStallfilen(const QList<const THorse *> &horses)
{
    Outcome written;
    if (!m_stored) {
        written = LagreStallen();
    } else {
        FileForm form = *m_stored;
        form.feedList = feedListForm(0);
        for (const THorse *horse : horses)
            if (horse)
                putHorse(form, *horse);
        written = writeForm(std::move(form));
    }
    if (written)
        m_feedList->TakeStartChecksum();
    return written;
}

void TStable::TakeHorseAsStored(const THorse &horse)
{
    if (!m_stored)
        return;
    const bool saved = FStartChecksum == XmlLinesChecksum(m_stored->lines(0));
    if (!putHorse(*m_stored, horse))
        return;
    if (saved)
        FStartChecksum = XmlLinesChecksum(m_stored->lines(0));
}

bool TStable::HorseStored(const THorse &horse) const
{
    if (!m_stored || horse.OwnerStablePtr() != this)
        return false;
    for (const StoredHorse &stored : m_stored->horses)
        if (stored.horse == &horse) {
            QStringList lines;
            horse.HorseAsXML(lines, 4);
            return lines == stored.lines;
        }
    return false;
}

Outcome TStable::Savetofile(const QString &fileName) const
{
    QStringList lines;
    StableAsXML(lines, 0);
    const Outcome saved = SaveXmlLines(fileName, lines);
    if (!saved)
        return Fail(CannotWriteMessage(fileName, saved.error()));
    return {};
}

TStable::FileForm TStable::fileForm(int indent) const
{
    FileForm form;
    const QString in = SpaceString(indent + 2);
    form.name = FStableName;
    form.head << in + XmlModelElement(QStringLiteral("StableName"), FStableName);
    form.head << in + XmlModelElement(QStringLiteral("StableOwner"), FStableOwner);
    form.head << in + XmlModelElement(QStringLiteral("ModelStable"), BoolToText(FIsModelHorseStable));
    XmlModelWriteStringList(form.head, FMealHours, QStringLiteral("MealHours"), QStringLiteral("Item"), indent + 2);
    XmlModelWriteStringList(form.head, FStableDiary, QStringLiteral("StableDiary"), QStringLiteral("Item"),
                            indent + 2);
    for (THorse *horse : HorseCollection.HorsesInOrder()) {
        QStringList lines;
        horse->HorseAsXML(lines, indent + 4);
        form.horses.append({horse, lines});
    }
    form.feedList = feedListForm(indent);
    return form;
}

QStringList TStable::feedListForm(int indent) const
{
    if (m_feedList->FeedListName().isEmpty())
        m_feedList->SetFeedListName(feedtexts::Voederlijst + QLatin1Char(' ') + FStableName);
    QStringList lines;
    m_feedList->FeedListAsXML(lines, indent + 2);
    return lines;
}

QStringList TStable::FileForm::lines(int indent) const
{
    QStringList all;
    const QString in = SpaceString(indent + 2);
    all << SpaceString(indent) + XmlStartTag(QStringLiteral("Stable"));
    all << head;
    all << in + XmlStartTag(QStringLiteral("HorseCollection"));
    for (const StoredHorse &horse : horses)
        all << horse.lines;
    all << in + XmlEndTag(QStringLiteral("HorseCollection"));
    all << feedList;
    all << SpaceString(indent) + XmlEndTag(QStringLiteral("Stable"));
    return all;
}

void TStable::StableAsXML(QStringList &lines, int indent) const { lines << fileForm(indent).lines(indent); }

QString TStable::StableAsXMLString() const
{
    QStringList lines;
    StableAsXML(lines, 2);
    return lines.join(QStringLiteral("\r\n"));
}

void TStable::LoadFromXMLNode(const QDomElement &node)
{
    if (!XmlHasChildren(node))
        return;
    // Everything is read before anything is taken over.
    const QString name = XmlChildText(node, QStringLiteral("StableName"));
    const QString owner = XmlChildText(node, QStringLiteral("StableOwner"));
    const bool model = XmlTextBool(XmlChildText(node, QStringLiteral("ModelStable")));
    QStringList meals = FMealHours;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("MealHours")); !e.isNull())
        XmlReadStringList(e, &meals);
    QStringList diary = FStableDiary;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("StableDiary")); !e.isNull())
        XmlReadStringList(e, &diary);
    std::unique_ptr<TFeedList> feedList;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("FeedList")); !e.isNull()) {
        // The stored list replaces the list made at creation: its empty entries would
        // otherwise hide the stored kilos and prices.
        feedList = std::make_unique<TFeedList>();
        feedList->LoadFromXMLNode(e);
    }
    THorseCollection read;
    if (const QDomElement e = node.firstChildElement(QStringLiteral("HorseCollection")); !e.isNull())
        read.LoadFromXMLNode(e);

    FStableName = name;
    FStableOwner = owner;
    FIsModelHorseStable = model;
    FMealHours = meals;
    FNumberOfMeals = int(meals.size());
    FStableDiary = diary;
    if (feedList) {
        feedList->AttachToStable(this);
        feedList->AttachTreeNode(m_feedList->FeedListOwnerNode());
        m_feedList = std::move(feedList);
    }
    for (THorse *horse : read.HorsesInOrder()) {
        read.RemoveHorse(read.KeyOf(horse));
        adopt(horse);
    }
}

Result<std::unique_ptr<TStable>> ReadStableFile(const QString &fileName)
{
    const auto fail = [](const QString &why) { return Fail(why); };
    const Result<QDomDocument> document = ReadXmlDocument(fileName);
    if (!document)
        return fail(horsexmltexts::CannotRead.arg(fileName, document.error()));
    const QDomElement root = document->documentElement();
    if (root.isNull())
        return fail(horsexmltexts::NoElement.arg(fileName));
    if (root.tagName() != QLatin1String("Stable"))
        return fail(horsexmltexts::NotAHorseFile.arg(fileName, root.tagName()));
    auto stable = std::make_unique<TStable>();
    try {
        FileReadScope reading;
        stable->LoadFromXMLNode(root);
    } catch (const ConversionError &e) {
        return fail(horsexmltexts::CannotRead.arg(fileName, QString::fromUtf8(e.what())));
    }
    stable->m_stored = stable->fileForm(0);
    stable->FStartChecksum = XmlLinesChecksum(stable->m_stored->lines(0));
    stable->TakeMembersStartChecksum();
    return stable;
}

void TStable::takeOver(TStable &other)
{
    const QList<THorse *> old = HorseCollection.HorsesInOrder();
    HorseCollection.Clear();
    for (THorse *horse : old)
        if (horse->parent() == this)
            delete horse;
    FStableName = other.FStableName;
    FStableOwner = other.FStableOwner;
    FIsModelHorseStable = other.FIsModelHorseStable;
    FMealHours = other.FMealHours;
    FNumberOfMeals = other.FNumberOfMeals;
    FStableDiary = other.FStableDiary;
    std::swap(m_feedList, other.m_feedList);
    m_feedList->AttachToStable(this);
    m_feedList->AttachTreeNode(other.m_feedList->FeedListOwnerNode());
    other.m_feedList->AttachToStable(&other);
    for (THorse *horse : other.HorseCollection.HorsesInOrder()) {
        other.HorseCollection.RemoveHorse(other.HorseCollection.KeyOf(horse));
        adopt(horse);
    }
}

Outcome TStable::LoadFromFile(const QString &fileName)
{
    Result<std::unique_ptr<TStable>> read = ReadStableFile(fileName);
    if (!read)
        return read.outcome();
    takeOver(**read);
    m_stored = fileForm(0);
    FStartChecksum = XmlLinesChecksum(m_stored->lines(0));
    TakeMembersStartChecksum();
    MarkChanged();
    return {};
}

// ---- Tree and window -------------------------------------------------------------------------

void TStable::AddToTree(XmlModelTree &tree, XmlTreeNode *startNode)
{
    FStableOwnerNode = tree.addStableNode(startNode, FStableName, this);
    m_feedList->AttachTreeNode(tree.addFeedListNode(FStableOwnerNode, m_feedList->FeedListName(), m_feedList.get()));
    for (const QString &name : GetHorseList()) {
        THorse *horse = GetHorse(name);
        horse->SetHorseOwnerNode(tree.addHorseNode(FStableOwnerNode, name, horse));
    }
}

void TStable::ShowfrmStableInfo() { OpenWindow(*this); }

QString TStable::Testreport() const
{
    return QStringList{QStringLiteral("Testreport ") + FStableName,
                       QStringLiteral("StableOwner ") + FStableOwner,
                       QStringLiteral("#Feeds ") + QString::number(m_feedList->Count()),
                       QStringLiteral("#Mealhours ") + QString::number(FMealHours.size()),
                       QStringLiteral("IsModelhorseStable = ") + BoolToText(FIsModelHorseStable),
                       QStringLiteral("StableDiary: ") + QLatin1Char('\r') + FStableDiary.join(QStringLiteral("\r\n"))}
        .join(QStringLiteral("\r\n"));
}

// ---- Not built in this model ------------------------------------------------------------

void TStable::BeregnStallensForbehov() { notImplemented("BeregnStallensForbehov"); }
int TStable::BroadcastForpris(int FeedID, double price)
{
    int changed = 0;
    for (THorse *horse : HorseCollection.HorsesInOrder()) {
        TFeedList &list = horse->FeedList();
        if (!list.HasFeed(FeedID) || list.GetPrice(FeedID) == price)
            continue;
        list.SetPrice(FeedID, price);
        horse->MarkChanged();
        ++changed;
    }
    return changed;
}
double TStable::DagsForKostnad()
{
    // The stable's feeding page shows this figure as the stable's daily feed cost; a 0 said
    // the horses cost nothing. It is what the horses' rations cost, as in the first model.
    double cost = 0.0;
    for (const THorse *horse : HorseCollection.HorsesInOrder())
        cost += horse->FeedList().RationPrice();
    return cost;
}
QObject *TStable::FeedsUsedByHorses()
{
    notImplemented("FeedsUsedByHorses");
    return nullptr;
}
QString TStable::ForBehovASHTML()
{
    notImplemented("ForBehovASHTML");
    return QString();
}
QStringList *TStable::GetAsStringList()
{
    notImplemented("GetAsStringList");
    return nullptr;
}
QStringList *TStable::Hesteliste()
{
    DeveloperNotice(QStringLiteral("TStable.Hesteliste not yet implemented  - M\u00C5 FIXES i main+uStable"));
    return new QStringList;
}
THorse *TStable::HestFraNavn(const QString &)
{
    notImplemented("HestFraNavn");
    return nullptr;
}
QString TStable::HorseRationsAsHTML()
{
    notImplemented("HorseRationsAsHTML");
    return QString();
}
QString TStable::HorseTreatmentsAsHTML()
{
    notImplemented("HorseTreatmentsAsHTML");
    return QString();
}
bool TStable::ImportHorse(const QString &)
{
    notImplemented("ImportHorse");
    return false;
}
void TStable::LagreStallenshester() { notImplemented("LagreStallenshester"); }
ForListeTreeNode *TStable::Node_StallForliste()
{
    notImplemented("Node_StallForliste");
    return nullptr;
}
void TStable::OpprettKopiHest(THorse *) { notImplemented("OpprettKopiHest"); }
void TStable::OpprettNyHest() { notImplemented("OpprettNyHest"); }
QString TStable::PathStableInfoFileName(int)
{
    DeveloperNotice(QStringLiteral("TStable. not yet implemented"));
    return QString();
}
void TStable::RegistrerNyttStallNavn(const QString &) { notImplemented("RegistrerNyttStallNavn"); }
void TStable::SlettHest(const QString &) { notImplemented("SlettHest"); }
bool TStable::SlettStallensHester()
{
    notImplemented("SlettStallensHester");
    return false;
}
bool TStable::SlettStallFiler()
{
    notImplemented("SlettStallFiler");
    return false;
}
QString TStable::StableInfoFileName(int)
{
    notImplemented("StableMail");
    return QString();
}
void TStable::StableMail() { notImplemented("StableMail"); }
QString TStable::StableObjectFilename()
{
    notImplemented("StableObjectFilename");
    return QString();
}
THorse *TStable::StallensHest(int)
{
    notImplemented("StallensHest");
    return nullptr;
}
QString TStable::StallFilPath()
{
    notImplemented("StallFilPath");
    return QString();
}
QString TStable::StallForTavleAsHTML()
{
    notImplemented("StallForTavleAsHTML");
    return QString();
}
QString TStable::StallInfoAsHTML()
{
    notImplemented("StallInfoAsHTML");
    return QString();
}
void TStable::Store_StallInfoFileAsHTML(int) { notImplemented("Store_StallInfoFileAsHTML"); }

// ---- Reaching the model ----------------------------------------------------------------------

std::unique_ptr<TStable> CopyStallWithHorses(const TStall &stall)
{
    auto stable = std::make_unique<TStable>();
    stable->GetDataFromTStall(stall);
    for (const THest *hest : stall.Hester()) {
        auto horse = std::make_unique<THorse>();
        horse->GetDataFromTHest(*hest);
        horse->SetNumberOfMeals(hest->HestNoMeals());
        stable->AddHorse(horse.release());
    }
    stable->TakeStartChecksum();
    stable->TakeMembersStartChecksum();
    return stable;
}

Result<std::unique_ptr<TStable>> ImportStableFile(const QString &fileName, XmlModelTree &tree, XmlTreeNode *startNode)
{
    if (const Outcome fits = CheckUserFileSize(fileName); !fits)
        return Fail(fits.error());
    Result<std::unique_ptr<TStable>> stable = ReadStableFile(fileName);
    if (stable)
        (*stable)->AddToTree(tree, startNode);
    return stable;
}

}  // namespace havrion
