#include "register/modelregister.h"
#include "foundation/componentfilebytes.h"

#include "feeds_xml/feedlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>

#include "feeds/forliste.h"
#include "feeds/forlistestart.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"
#include "foundation/packedbytes.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/trimmedlines.h"
#include "foundation/visiblename.h"
#include "horses/cutrenames.h"
#include "horses/hest.h"
#include "horses/stall.h"
#include "horses_xml/horsexmltexts.h"
#include "horses_xml/stable.h"
#include "horses_xml/xmlmodelio.h"
#include "platform/saveleftovers.h"
#include "register/registertexts.h"

namespace havrion {

const QString XmlStableFileExtension = QStringLiteral(".xml");

namespace {

// The folders of `folder` that cannot be loaded under their names (a control character, a
// "/" or "\\" in it), each with the reason, as the start lists them: the path shown with its
// control characters made visible. Hidden folders (a leading ".") are left out on purpose.
QStringList unusableFolders(const QString &folder, const QString &whatItHolds)
{
    QStringList lines;
    if (folder.isEmpty())
        return lines;
    const QStringList names = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        if (name.startsWith(QLatin1Char('.')))
            continue;
        if (const Outcome safe = IsSafeFileName(name); !safe)
            lines << registertexts::MapNietGeladen.arg(VisibleName(QDir::toNativeSeparators(folder + name)),
                                                       safe.error(), whatItHolds);
    }
    return lines;
}

QStringList sortedUnique(QStringList names)
{
    names.sort();
    names.removeDuplicates();
    return names;
}

// The energy and protein setting in force accepts a list kept under epString.
bool sameSetting(TForListe &list, const QString &epString)
{
    const TEnergyProteinObj *inForce = GlobalEPObject();
    const QString text = epString.isEmpty() && inForce ? inForce->GenerateEPString() : epString;
    list.SetEPString(text);
    if (!text.isEmpty())
        list.SetEPPropertiesFromEPString();
    return !inForce || list.IdenticalEPCalculation(inForce->EnergiRec());
}

// GetEPStringFromForlisteFile without reading the whole file into blocks: the first
// "EPString = '...'" property line is the first feed-list block's (no other class has
// that property). A value that is not one plain quoted text goes to the full reader.
Result<QString> epStringOfText(const QByteArray &text, const QString &fileName)
{
    const QByteArrayView name = "EPString = ";
    TrimmedLines lines(text);
    for (QByteArrayView line; lines.next(line);) {
        if (!line.startsWith(name))
            continue;
        const QByteArrayView value = line.sliced(name.size());
        const bool plain = value.size() >= 2 && value.startsWith('\'') && value.endsWith('\'') &&
                           value.count('\'') == 2 &&
                           std::all_of(value.cbegin(), value.cend(), [](char c) { return uchar(c) < 0x80; });
        if (plain)
            return QString::fromLatin1(value.sliced(1, value.size() - 2));
        return GetEPStringFromForlisteFile(fileName);
    }
    return QString();
}

// The names of the settings of the energy and protein list kept under epString, quoted:
// those of the country when ofCountry is set, else all of them.
QStringList settingNamesOf(const QString &epString, bool ofCountry)
{
    const int country = HasPreferences() ? preferences().GSpraakNr() : 0;
    QStringList names;
    if (const TEnProList *list = GlobalEPList())
        for (const TEnergyProteinObj *setting : list->Liste())
            if ((!ofCountry || setting->CountryNo() == country) &&
                EPStringsAreIdentical(setting->GenerateEPString(), epString))
                names.append(QLatin1Char('"') + setting->Navn() + QLatin1Char('"'));
    names.removeDuplicates();
    return names;
}

}  // namespace

QString RegisterNodeText(const QObject *object)
{
    if (const auto *stall = qobject_cast<const TStall *>(object))
        return stall->stallNavn();
    if (const auto *list = qobject_cast<const TForListe *>(object))
        return list->NodeText();
    if (const auto *horse = qobject_cast<const THest *>(object))
        return horse->Navn();
    if (const auto *stable = qobject_cast<const TStable *>(object))
        return stable->StableName();
    if (const auto *rows = qobject_cast<const XmlStableRows *>(object))
        return rows->list().FeedListName();
    if (const auto *node = qobject_cast<const XmlFeedListNode *>(object))
        return node->list().FeedListName();
    if (const auto *horse = qobject_cast<const THorse *>(object))
        return horse->HorseName();
    return {};
}

XmlStableRows::XmlStableRows(TStable &stable) : QObject(&stable)
{
    for (const QString &name : stable.GetHorseList())
        if (THorse *horse = stable.GetHorse(name); horse && !m_horses.contains(horse))
            m_horses.append(horse);
    // Horses of one name: the collection holds them all, so every one gets its row.
    for (THorse *horse : stable.Horses().HorsesInOrder())
        if (!m_horses.contains(horse))
            m_horses.append(horse);
}

TStable &XmlStableRows::stable() const { return *static_cast<TStable *>(parent()); }

TFeedList &XmlStableRows::list() const { return stable().FeedList(); }

XmlFeedListNode::XmlFeedListNode(std::unique_ptr<TFeedList> list) : m_list(std::move(list)) {}

XmlFeedListNode::~XmlFeedListNode() = default;

ModelRegister::ModelRegister(QObject *parent) : QObject(parent) {}

ModelRegister::~ModelRegister() { Clear(); }

// ---- Contents --------------------------------------------------------------------------------

QList<TStall *> ModelRegister::Staller() const
{
    QList<TStall *> stables;
    for (QObject *object : m_top)
        if (auto *stall = qobject_cast<TStall *>(object))
            stables.append(stall);
    return stables;
}

QList<TForListe *> ModelRegister::GlobaleForlister() const
{
    QList<TForListe *> lists;
    for (QObject *object : m_top)
        if (auto *list = qobject_cast<TForListe *>(object))
            lists.append(list);
    return lists;
}

void ModelRegister::insertTop(int index, QObject *object)
{
    emit topObjectAboutToBeAdded(index);
    object->setParent(this);
    m_top.insert(index, object);
    emit topObjectAdded(object, index);
}

void ModelRegister::connectStall(TStall *stall)
{
    connect(stall, &TStall::renamed, this, [this, stall] { emit topObjectRenamed(stall); });
    connect(stall, &TStall::horseAboutToBeAdded, this, [this, stall](int i) { emit horseAboutToBeAdded(stall, i); });
    connect(stall, &TStall::horseAdded, this, [this, stall](THest *h, int i) { emit horseAdded(stall, h, i); });
    connect(stall, &TStall::horseAboutToBeRemoved, this,
            [this, stall](THest *h, int i) { emit horseAboutToBeRemoved(stall, h, i); });
    connect(stall, &TStall::horseRemoved, this, [this, stall](THest *h) { emit horseRemoved(stall, h); });
    connect(stall, &TStall::horseRenamed, this, [this, stall](THest *h) { emit horseRenamed(stall, h); });
}

TStall *ModelRegister::AddStall(std::unique_ptr<TStall> stall)
{
    if (!stall)
        return nullptr;
    TStall *added = stall.release();
    insertTop(int(m_top.size()), added);
    connectStall(added);
    return added;
}

TForListe *ModelRegister::AddGlobalFeedlist(std::unique_ptr<TForListe> list)
{
    if (!list)
        return nullptr;
    list->SetForListeFilNavn(list->GenerateDefaultFileName());
    KeepForListeStart(*list);
    return placeGlobalFeedlist(std::move(list));
}

TForListe *ModelRegister::placeGlobalFeedlist(std::unique_ptr<TForListe> list)
{
    if (!list)
        return nullptr;
    int index = int(m_top.size());
    if (list->ErGarantiForliste()) {
        index = 0;
    } else {
        int run = 0;
        while (run < m_top.size() && qobject_cast<TForListe *>(m_top.at(run)))
            ++run;
        if (run > 0 && run < m_top.size())
            index = run;
    }
    TForListe *added = list.release();
    insertTop(index, added);
    return added;
}

XmlFeedListNode *ModelRegister::AddGlobalFeedlist(std::unique_ptr<TFeedList> list)
{
    if (!list)
        return nullptr;
    int index = int(m_top.size());
    if (list->IsGuarantyFeedList()) {
        index = 0;
    } else {
        int run = 0;
        while (run < m_top.size() && qobject_cast<XmlFeedListNode *>(m_top.at(run)))
            ++run;
        if (run > 0 && run < m_top.size())
            index = run;
    }
    list->TakeStartChecksum();
    auto *node = new XmlFeedListNode(std::move(list));
    insertTop(index, node);
    return node;
}

QList<XmlFeedListNode *> ModelRegister::XmlFeedLists() const
{
    QList<XmlFeedListNode *> lists;
    for (QObject *object : m_top)
        if (auto *node = qobject_cast<XmlFeedListNode *>(object))
            lists.append(node);
    return lists;
}

std::unique_ptr<XmlFeedListNode> ModelRegister::TakeXmlFeedList(XmlFeedListNode *node)
{
    return std::unique_ptr<XmlFeedListNode>(qobject_cast<XmlFeedListNode *>(takeTop(node)));
}

QObject *ModelRegister::takeTop(QObject *object)
{
    const int index = object ? int(m_top.indexOf(object)) : -1;
    if (index < 0)
        return nullptr;
    emit topObjectAboutToBeRemoved(object, index);
    m_top.removeAt(index);
    disconnect(object, nullptr, this, nullptr);
    object->setParent(nullptr);
    emit topObjectRemoved(object);
    return object;
}

TStable *ModelRegister::AddXmlStable(std::unique_ptr<TStable> stable)
{
    if (!stable)
        return nullptr;
    TStable *added = stable.release();
    auto *rows = new XmlStableRows(*added);
    insertTop(int(m_top.size()), added);
    connect(added, &StreamedObject::changed, this, [this, added] { emit xmlObjectChanged(added); });
    for (THorse *horse : rows->horses())
        connect(horse, &StreamedObject::changed, this, [this, horse] { emit xmlObjectChanged(horse); });
    return added;
}

XmlStableRows *ModelRegister::xmlRowsOf(const TStable *stable) const
{
    if (!stable || stable->parent() != this)
        return nullptr;
    return stable->findChild<XmlStableRows *>(QString(), Qt::FindDirectChildrenOnly);
}

QList<TStable *> ModelRegister::XmlStables() const
{
    QList<TStable *> stables;
    for (QObject *object : m_top)
        if (auto *stable = qobject_cast<TStable *>(object))
            stables.append(stable);
    return stables;
}

std::unique_ptr<TStable> ModelRegister::TakeXmlStable(TStable *stable)
{
    if (!qobject_cast<TStable *>(takeTop(stable)))
        return nullptr;
    for (THorse *horse : stable->Horses().HorsesInOrder())
        disconnect(horse, nullptr, this, nullptr);
    delete stable->findChild<XmlStableRows *>(QString(), Qt::FindDirectChildrenOnly);
    return std::unique_ptr<TStable>(stable);
}

std::unique_ptr<TStall> ModelRegister::TakeStall(TStall *stall)
{
    return std::unique_ptr<TStall>(static_cast<TStall *>(takeTop(stall)));
}

std::unique_ptr<TForListe> ModelRegister::TakeForliste(TForListe *list)
{
    return std::unique_ptr<TForListe>(static_cast<TForListe *>(takeTop(list)));
}

void ModelRegister::Clear()
{
    while (!m_top.isEmpty())
        delete takeTop(m_top.last());
}

void ModelRegister::TakeOverFrom(ModelRegister &other)
{
    TForListe *openSource = other.OpenSourceForliste();
    const QList<QObject *> objects = other.m_top;
    for (QObject *object : objects) {
        if (auto *stall = qobject_cast<TStall *>(object))
            AddStall(other.TakeStall(stall));
        else if (auto *stable = qobject_cast<TStable *>(object))
            AddXmlStable(other.TakeXmlStable(stable));
        else if (auto *list = qobject_cast<TForListe *>(object))
            placeGlobalFeedlist(other.TakeForliste(list));
        else if (auto *node = qobject_cast<XmlFeedListNode *>(object))
            insertTop(int(m_top.size()), other.TakeXmlFeedList(node).release());
    }
    if (openSource && m_top.contains(openSource))
        m_openSource = openSource;
}

// ---- Tree queries --------------------------------------------------------------------------------

QList<ModelRegister::Node> ModelRegister::nodes() const
{
    QList<Node> all;
    for (QObject *object : m_top) {
        all.append({RegisterNodeText(object), object, nullptr});
        if (const auto *stall = qobject_cast<const TStall *>(object)) {
            all.append({stall->ForListe()->NodeText(), stall->ForListe(), object});
            for (THest *horse : stall->Hester())
                all.append({horse->Navn(), horse, object});
        } else if (const XmlStableRows *rows = xmlRowsOf(qobject_cast<const TStable *>(object))) {
            all.append({RegisterNodeText(rows), const_cast<XmlStableRows *>(rows), object});
            for (THorse *horse : rows->horses())
                all.append({horse->HorseName(), horse, object});
        }
    }
    return all;
}

int ModelRegister::AntallStallerRegistrert() const { return int(Staller().size()); }

QStringList ModelRegister::LeverStallNavneListe() const
{
    QStringList names;
    for (const TStall *stall : Staller())
        names.append(stall->stallNavn());
    return names;
}

TStall *ModelRegister::LeverStallNode(const QString &name) const
{
    for (TStall *stall : Staller())
        if (stall->stallNavn() == name)
            return stall;
    return nullptr;
}

QObject *ModelRegister::LeverForlisteNode(const QString &name) const
{
    for (const Node &node : nodes())
        if (node.text == name)
            return node.object;
    return nullptr;
}

QStringList ModelRegister::LeverHesteNavnListe(const QString &stallNavn) const
{
    const TStall *stall = LeverStallNode(stallNavn);
    return stall ? stall->Hesteliste() : QStringList();
}

THest *ModelRegister::LeverHesteNode_prStall(const QString &stallNavn, const QString &hesteNavn) const
{
    if (stallNavn.isEmpty() || hesteNavn.isEmpty())
        return nullptr;
    const QList<Node> all = nodes();
    auto owner = std::find_if(all.crbegin(), all.crend(), [&](const Node &n) { return n.text == stallNavn; });
    if (owner == all.crend())
        return nullptr;
    const auto *stall = qobject_cast<const TStall *>(owner->object);
    return stall ? stall->HestObjektFraNavn(hesteNavn) : nullptr;
}

int ModelRegister::LeverAntallHester_prStall(const QString &stallNavn) const
{
    const TStall *stall = LeverStallNode(stallNavn);
    return stall ? stall->AntallHester() : 0;
}

QStringList ModelRegister::LeverTotalHesteNavnListe(bool addStable) const
{
    QStringList names;
    for (const TStall *stall : Staller())
        for (const THest *horse : stall->Hester())
            names.append(addStable ? horse->Navn() + QStringLiteral("  [") + stall->stallNavn() + QLatin1Char(']')
                                   : horse->Navn());
    return names;
}

QStringList ModelRegister::LeverTotalOwnersList() const
{
    QStringList owners;
    for (const TStall *stall : Staller())
        for (const THest *horse : stall->Hester())
            if (!horse->EierNavn().isEmpty())
                owners.append(horse->EierNavn());
    return sortedUnique(owners);
}

QStringList ModelRegister::LeverHesterPrEier(const QString &eier) const
{
    QStringList names;
    for (const TStall *stall : Staller())
        for (const THest *horse : stall->Hester())
            if (horse->EierNavn() == eier)
                names.append(horse->Navn());
    return sortedUnique(names);
}

QStringList ModelRegister::Navneliste_AlleForlister() const
{
    QStringList names;
    for (const Node &node : nodes())
        if (qobject_cast<const TForListe *>(node.object))
            names.append(node.text);
    return names;
}

QStringList ModelRegister::Navneliste_GlobaleForlister() const
{
    QStringList names;
    for (const Node &node : nodes()) {
        if (const auto *list = qobject_cast<const TForListe *>(node.object); list && !node.parent)
            names.append(node.text);
        else if (const auto *rows = qobject_cast<const XmlStableRows *>(node.object);
                 rows && !rows->list().IsGuarantyFeedList())
            names.append(node.text);
        else if (const auto *top = qobject_cast<const XmlFeedListNode *>(node.object);
                 top && !top->list().IsGuarantyFeedList())
            names.append(node.text);
    }
    return names;
}

QStringList ModelRegister::GetAllFeedListNames() const
{
    QStringList names;
    for (const Node &node : nodes())
        if (qobject_cast<const XmlStableRows *>(node.object) || qobject_cast<const XmlFeedListNode *>(node.object))
            names.append(node.text);
    return names;
}

bool ModelRegister::ModellStallFinnes() const
{
    const QList<TStall *> stables = Staller();
    return std::any_of(stables.cbegin(), stables.cend(), [](const TStall *s) { return s->ErModellHestStall(); });
}

bool ModelRegister::FeedListInTree(const TForListe *list) const
{
    if (!list)
        return false;
    for (const Node &node : nodes())
        if (node.object == list)
            return true;
    return false;
}

// ---- Loading ------------------------------------------------------------------------------------

QString OtherSettingText(const QString &fileName, const QString &epString)
{
    const QString space = QStringLiteral(" ");
    const QString orText = space + registertexts::Or + space;
    // The requirement page offers the settings of the program's country.
    const QStringList choosable = settingNamesOf(epString, true);
    const QStringList names = choosable.isEmpty() ? settingNamesOf(epString, false) : choosable;
    QString text = QLatin1Char('"') + fileName + QStringLiteral("\": ") + registertexts::NotLoaded + space;
    text += names.isEmpty() ? epString : names.join(orText) + QStringLiteral(" (") + epString + QLatin1Char(')');
    if (const TEnergyProteinObj *inForce = GlobalEPObject())
        text += QStringLiteral(", ") + registertexts::InForce + QStringLiteral(" \"") + inForce->Navn() +
                QStringLiteral("\" (") + inForce->GenerateEPString() + QLatin1Char(')');
    text += QStringLiteral(". ");
    text += choosable.isEmpty() ? registertexts::NoSuchSetting
                                : registertexts::ToOpenIt + space + choosable.join(orText) + space +
                                      registertexts::InForceAndStartAgain;
    return text;
}

Result<std::unique_ptr<TStall>> LoadStableFolder(const SaveFolder &folder, const QString &entry, QStringList *checks,
                                                 QStringList *errors, QString *skipped, SaveLeftoverSweep *leftovers)
{
    const auto removeLeftovers = [leftovers](const QString &file) {
        if (leftovers)
            leftovers->add(file);
        else
            RemoveSaveLeftovers(file);
    };
    const QString file = folder.stableFile(entry);
    // A stable's new name moves its file and then its folder at once: the program ended
    // between the two leaves the folder with the file of the other name, which is its stable's.
    if (file.isEmpty() || (!QFileInfo(file).isFile() && !SettleRenamedStableFile(folder, entry)))
        return std::unique_ptr<TStall>();
    auto stall = std::make_unique<TStall>();
    // The file is read once, for the stable and for its energy and protein text.
    const ComponentFileBytes text(file);
    Outcome read = text.outcome();
    if (read)
        read = stall->LoadFromText(text.bytes(), file);
    const Result<QString> ep = read ? epStringOfText(text.bytes(), file) : Result<QString>(Fail(read.error()));
    if (!ep)
        return Fail(ep.error());
    const QString epString = *ep;
    // A save of the stable that was ended half-way left its temporary file beside it.
    removeLeftovers(file);
    const bool renamed = stall->stallNavn() != entry;
    stall->SetstallNavn(entry);
    TForListe *list = stall->ForListe();
    list->SetForlisteNavn(StableFeedListName(entry));
    if (!sameSetting(*list, epString)) {
        if (skipped)
            *skipped = OtherSettingText(file, epString);
        return std::unique_ptr<TStall>();
    }

    // A horse folder whose name cannot be used is listed, not left out without a word.
    if (errors)
        errors->append(unusableFolders(folder.stableFolder(entry), registertexts::MapPaard));
    for (const SaveFolder::HorseEntry &horseEntry : folder.horseEntries(entry)) {
        const QString &name = horseEntry.name;
        Result<std::unique_ptr<THest>> read = LoadHorseFile(horseEntry.file);
        // A new name typed for a horse moves its file and its folder at once, before the horse
        // is saved: the program ended between the two moves leaves the folder with the file
        // of the other name, which is the horse's. (Ended after both, the folder names the
        // horse below, whatever name its file still holds.)
        if (!read && !QFileInfo(horseEntry.file).isFile() && SettleRenamedHorseFile(folder, entry, name))
            read = LoadHorseFile(horseEntry.file);
        if (!read) {
            // A horse folder without its file holds no horse; only a file that is there and
            // does not read is an error. (Asked only on failure: a start of ten thousand
            // horses does not look at each file twice.)
            if (errors && QFileInfo(horseEntry.file).isFile())
                errors->append(read.error());
            continue;
        }
        std::unique_ptr<THest> horse = read.take();
        removeLeftovers(horseEntry.file);
        // The start compares no horse of an ordinary stable: one that reading changes (its
        // folder's name, the horse check) is marked unsaved, so the start saves it; the others
        // are not compared until a window begins editing them (their feeds may not even be
        // read yet). A model horse, whose dates the start moves, gets the checksum of what was
        // read.
        bool changed = horse->Navn() != name;
        horse->SetNavn(name);
        THest *added = stall->AddHest(horse.release());
        if (!stall->ErModellHestStall()) {
            const QString check = added->KontrollerKategoridata();
            if (!check.isEmpty()) {
                changed = true;
                if (checks)
                    checks->append(check);
            }
        }
        if (changed)
            added->MarkUnsaved();
        else if (stall->ErModellHestStall())
            added->TakeStartChecksum();
        else
            added->MarkNotCompared();
    }
    // Likewise a stable that reading renamed gets 0; the start takes the others' checksum
    // when it is done with them.
    if (renamed)
        stall->MarkUnsaved();
    else
        stall->MarkNotCompared();
    return stall;
}

namespace {

// "<entry>/<entry>.xml" in the save folder; empty when the entry cannot be a stable's folder.
QString xmlStableFile(const SaveFolder &folder, const QString &entry)
{
    const QString dir = folder.stableFolder(entry);
    return dir.isEmpty() ? QString() : dir + entry + XmlStableFileExtension;
}

}  // namespace

bool EntryHoldsStable(const SaveFolder &folder, const QString &entry)
{
    const QString xmlFile = xmlStableFile(folder, entry);
    return !xmlFile.isEmpty() && (QFileInfo(folder.stableFile(entry)).isFile() || QFileInfo(xmlFile).isFile());
}

bool SaveFolderHoldsStables(const SaveFolder &folder)
{
    const QStringList entries = folder.stableNames();
    return std::any_of(entries.cbegin(), entries.cend(),
                       [&folder](const QString &entry) { return EntryHoldsStable(folder, entry); });
}

Result<std::unique_ptr<TStable>> LoadXmlStableFolder(const SaveFolder &folder, const QString &entry)
{
    const QString file = xmlStableFile(folder, entry);
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return std::unique_ptr<TStable>();
    Result<std::unique_ptr<TStable>> read = ReadStableFile(file);
    if (!read)
        return read;
    // The folder names the stable, as it does a stable of the first model: its saves go
    // back into this file.
    (*read)->SetFileName(entry);
    return read;
}

Result<std::unique_ptr<TFeedList>> ReadXmlFeedListFile(const QString &fileName)
{
    {
        // Only the file's start tells what it holds: the feeds folder keeps other XML files
        // as well (downloaded analyses), which are left to their own readers.
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return Fail(horsexmltexts::CannotRead.arg(fileName, file.errorString()));
        QXmlStreamReader xml(&file);
        while (!xml.atEnd() && !xml.isStartElement())
            xml.readNext();
        if (xml.isStartElement() && xml.name() != QLatin1String("FeedList"))
            return std::unique_ptr<TFeedList>();
    }
    const Result<QDomDocument> document = ReadXmlDocument(fileName);
    if (!document)
        return Fail(horsexmltexts::CannotRead.arg(fileName, document.error()));
    const QDomElement root = document->documentElement();
    if (root.tagName() != QLatin1String("FeedList"))
        return Fail(horsexmltexts::NotAHorseFile.arg(fileName, root.tagName()));
    auto list = std::make_unique<TFeedList>();
    try {
        FileReadScope reading;
        list->LoadFromXMLNode(root);
    } catch (const ConversionError &e) {
        return Fail(horsexmltexts::CannotRead.arg(fileName, QString::fromUtf8(e.what())));
    }
    list->TakeStartChecksum();
    return list;
}

QStringList ModelRegister::StableNamesInUse() const
{
    QStringList names = LeverStallNavneListe();
    for (const TStable *stable : XmlStables())
        names.append(stable->StableName());
    return names;
}

void ModelRegister::LoadSaveFolder(const SaveFolder &folder, QStringList *checks, QStringList *errors,
                                   QStringList *skipped)
{
    // A stable folder whose name is not valid UTF-8 cannot be read: listed, not left out silently.
    if (errors)
        for (const QString &path : folder.unreadableStableFolders())
            errors->append(registertexts::MapNaamGeenUtf8.arg(path));
    if (errors)
        errors->append(unusableFolders(folder.root(), registertexts::MapStal));
    // The folders of thousands of files are looked into for leftovers of unfinished saves
    // meanwhile, on a thread of the sweep's; all are done when the loading returns.
    SaveLeftoverSweep leftovers;
    // The horses' feed blocks, kept packed until their feeds are asked for, are packed
    // meanwhile too; all are packed when the loading returns.
    const BackgroundPacking packing;
    for (const QString &entry : folder.stableNames()) {
        QString otherSetting;
        Result<std::unique_ptr<TStall>> stall =
            LoadStableFolder(folder, entry, checks, errors, &otherSetting, &leftovers);
        if (stall && *stall)
            AddStall(stall.take());
        else if (!stall && errors)
            errors->append(stall.error());
        else if (!otherSetting.isEmpty() && skipped)
            skipped->append(otherSetting);
        // A stable of the XML model the program saved into the folder.
        Result<std::unique_ptr<TStable>> stable = LoadXmlStableFolder(folder, entry);
        if (stable && *stable)
            AddXmlStable(stable.take());
        else if (!stable && errors)
            errors->append(stable.error());
    }
}

Outcome ModelRegister::LegginnForliste(const QString &fileName, const QString &guarantyName,
                                       const QString &openSourceFileName, QString *skipped)
{
    QString epString;
    auto list = std::make_unique<TForListe>();
    if (!openSourceFileName.isEmpty() && QFileInfo(fileName).fileName() == openSourceFileName) {
        // The country's open-source list is the maker's, whatever setting it was saved under.
        if (const Outcome read = list->LoadFromFile(fileName); !read)
            return read;
        m_openSource = AddGlobalFeedlist(std::move(list));
        return {};
    }
    {
        // Only the list's own lines are read now, for its energy and protein text and its
        // properties; its feeds are made when anything first asks for them. The lines are let
        // go before the list reads them: a damaged file's line may run to megabytes.
        Result<QString> ep = [&fileName] {
            const Result<QByteArray> head = ReadFeedListHead(fileName);
            return head ? epStringOfText(*head, fileName) : Result<QString>(Fail(head.error()));
        }();
        if (!ep)
            return ep.outcome();
        epString = *ep;
        const TEnergyProteinObj *inForce = GlobalEPObject();
        if (!epString.isEmpty() && inForce && !EPStringsAreIdentical(epString, inForce->GenerateEPString())) {
            if (skipped)
                *skipped = OtherSettingText(fileName, epString);
            return {};
        }
        if (const Outcome read = list->LoadFromFileOnDemand(fileName); !read)
            return read;
        RemoveSaveLeftovers(fileName);
    }
    if (list->ForlisteNavn() == guarantyName)
        return {};
    if (list->ErGarantiForliste()) {
        QFile::remove(fileName);
        return {};
    }
    AddGlobalFeedlist(std::move(list));
    return {};
}

TForListe *ModelRegister::OpenSourceForliste() const
{
    return m_openSource && m_top.contains(m_openSource.data()) ? m_openSource.data() : nullptr;
}

ModelRegister *RegisterOf(const QObject *object)
{
    for (QObject *p = object ? object->parent() : nullptr; p; p = p->parent())
        if (auto *reg = qobject_cast<ModelRegister *>(p))
            return reg;
    return nullptr;
}

}  // namespace havrion
