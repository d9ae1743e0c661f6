#include "horses/stall.h"
#include "foundation/componentfilebytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "feeds/feedtexts.h"
#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/safenames.h"
#include "foundation/textroutines.h"
#include "foundation/unstoredchanges.h"
#include "foundation/windowopening.h"
#include "horses/horsetexts.h"
#include "horses/savefolder.h"
#include "platform/userfilesize.h"

namespace havrion {

namespace StallTexts {

const QString StableFileExtension = QStringLiteral(".hvs");

}  // namespace StallTexts

namespace {

// The feed-list block's EPString, searched depth first.
QString epStringOf(const ComponentBlock &block)
{
    if (qstricmp(block.className.constData(), "TForListe") == 0)
        if (const ComponentProperty *p = block.property("EPString"); p && p->value.isString())
            return p->value.string;
    for (const ComponentBlock &child : block.children) {
        const QString found = epStringOf(child);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

}  // namespace

QString StableFeedListName(const QString &stallNavn) { return feedtexts::Voederlijst + QLatin1Char('_') + stallNavn; }

QStringList DefaultStallMealTimes()
{
    return {QStringLiteral("28800"), QStringLiteral("43200"), QStringLiteral("57600"), QStringLiteral("72000")};
}

// ---- Lifecycle ---------------------------------------------------------------------------

TStall::TStall(QObject *owner)
    : StreamedObject(owner), m_forListe(nullptr), m_stallNavn(horsetexts::NyStall), m_sfTider(DefaultStallMealTimes())
{
    m_forListe = new TForListe(this);
    m_forListe->SetForlisteNavn(StableFeedListName(stallNavn()));
}

void TStall::SetDiverseOpplysninger(const QByteArray &value) { SetStored(*this, m_diverseOpplysninger, value); }

TStall::~TStall()
{
    // The tree may be gone already; the stable asks it nothing more.
    m_stallOwnerNode = nullptr;
    CloseWindows(*this);
    // The horses go before the stable's own parts; none of them asks the stable anything.
    qDeleteAll(std::exchange(m_hester, {}));
}

// ---- Streaming ---------------------------------------------------------------------------

namespace {
// The stable whose own block alone is being written (for its checksum), while an
// OwnBlockOnly lives.
const TStall *g_ownBlockOnly = nullptr;
struct OwnBlockOnly {
    explicit OwnBlockOnly(const TStall *stall) : outer(g_ownBlockOnly) { g_ownBlockOnly = stall; }
    ~OwnBlockOnly() { g_ownBlockOnly = outer; }
    OwnBlockOnly(const OwnBlockOnly &) = delete;
    OwnBlockOnly &operator=(const OwnBlockOnly &) = delete;
    const TStall *outer;
};
}  // namespace

QList<StreamedObject *> TStall::streamedChildren() const
{
    if (this == g_ownBlockOnly)
        return {};
    return {m_forListe};
}

void TStall::defineProperties(ComponentFiler &filer)
{
    StreamedObject::defineProperties(filer);
    filer.defineBinaryProperty(
        "DiverseOpplysninger", [this](const QByteArray &data) { m_diverseOpplysninger = data; },
        [this] { return m_diverseOpplysninger; }, true);
}

void TStall::childLoaded(StreamedObject *child)
{
    // The block's feeds join the stable's list; the block's own settings do not.
    if (m_forListe->AbsorbLoadedBlock(child))
        return;
    // A block of any other class has no place in a stable (horses have files of their own).
    delete child;
}

void TStall::forListeLoaded(TForListe *list)
{
    if (!list || list == m_forListe)
        return;
    list->setParent(this);
    delete std::exchange(m_forListe, list);
}

// ---- Folder and file -----------------------------------------------------------------------

QString TStall::StallDirNavn() const { return SaveFolder::active().stableFolder(stallNavn()); }

QString TStall::StallFilPath() const { return SaveFolder::active().stableFile(stallNavn()); }

Outcome TStall::writeToFile(const QString &fileName)
{
    if (const Outcome feeds = m_forListe->FeedBlockRead(); !feeds)
        return Fail(feedtexts::VoerNietGelezenNietOpgeslagen.arg(fileName, feeds.error()));
    return WriteComponentToFile(*this, fileName);
}

Outcome TStall::LoadFromFile(const QString &fileName)
{
    const ComponentFileBytes text(fileName);
    if (!text.outcome())
        return text.outcome();
    return LoadFromText(text.bytes(), fileName);
}

Outcome TStall::LoadFromText(const QByteArray &text, const QString &fileName)
{
    registerStableClasses();
    {
        const FileReadScope reading;
        const CutFeedListBlock cut = CutOwnerFeedListBlock(text);
        if (const Outcome read = ReadComponentFromText(*this, cut.firstLine ? cut.rest : text, fileName); !read)
            return read;
        if (cut.firstLine)
            m_forListe->DeferFeedBlock(cut.block, fileName, cut.firstLine);
    }
    if (!m_forListe->EPString().isEmpty())
        m_forListe->SetEPPropertiesFromEPString();
    m_forListe->SetEPString(m_forListe->GenerateEPString());
    return {};
}

Outcome TStall::LagreStallen()
{
    m_forListe->SetEPString(m_forListe->GenerateEPString());
    if (const Outcome created = SaveFolder::active().createStableFolder(stallNavn()); !created) {
        NoteUnstoredChange(*this);
        return created;
    }
    if (const Outcome written = writeToFile(StallFilPath()); !written) {
        NoteUnstoredChange(*this);
        return written;
    }
    TakeStartChecksum();
    NoteStoredChange(*this);
    return {};
}

Outcome TStall::LagreStallenshester()
{
    QStringList reasons;
    for (THest *horse : Hester())
        if (const Outcome saved = horse->LagrehestiStallen(); !saved)
            reasons.append(saved.error());
    if (!reasons.isEmpty())
        return Fail(reasons.join(QLatin1Char('\n')));
    return {};
}

QStringList TStall::siblingNames() const
{
    QStringList names;
    if (const QObject *owner = parent())
        for (const QObject *child : owner->children())
            if (const auto *stall = qobject_cast<const TStall *>(child); stall && stall != this)
                names.append(stall->stallNavn());
    return names;
}

Outcome TStall::RegistrerNyttStallNavn(const QString &NyttNavn)
{
    if (NyttNavn == stallNavn())
        return {};
    if (Outcome moved = SaveFolder::active().renameStable(stallNavn(), NyttNavn, siblingNames()); !moved)
        return moved;
    SetstallNavn(NyttNavn);
    m_forListe->SetForlisteNavn(StableFeedListName(NyttNavn));
    if (m_stallOwnerNode) {
        m_stallOwnerNode->setNodeText(NyttNavn);
        if (m_forListe->OwnerNode())
            m_forListe->OwnerNode()->setNodeText(m_forListe->ForlisteNavn());
    }
    emit renamed();
    return {};
}

int TStall::StartChecksum() const
{
    const int listNow = m_forListe->ChecksumAsMade(m_startListChecksum);
    if (m_startChecksum == 0 || m_startChecksum == 1 || listNow == m_startListChecksum)
        return m_startChecksum;
    return int(quint32(m_startChecksum) - quint32(m_startListChecksum) + quint32(listNow));
}

void TStall::TakeStartChecksum()
{
    m_startListChecksum = m_forListe->TakeStartChecksum();
    m_startChecksum = int(ownChecksum() + quint32(m_startListChecksum));
}

int TStall::CheckSum() const { return int(ownChecksum() + quint32(m_forListe->CheckSum())); }

quint32 TStall::ownChecksum() const
{
    // The stable's own block without the feed list, whose checksum leaves out the date
    // of its last change.
    QByteArray own;
    {
        const OwnBlockOnly ownBlock(this);
        own = WriteComponentToText(*this);
    }
    return quint32(ChecksumOfBytes(own)) + quint32(AntallHester());
}

// ---- Window ----------------------------------------------------------------------------------

void TStall::OpprettfrmStallChild() { OpenWindow(*this); }

bool TStall::frmStallChildAktiv() const { return OpenedWindow(*this) != nullptr; }

void TStall::StableMail() { OpenMail(*this); }

// ---- Horses --------------------------------------------------------------------------------------

QStringList TStall::Hesteliste() const
{
    QStringList names;
    for (const THest *horse : m_hester)
        names.append(horse->Navn());
    return names;
}

HestTreeNode *TStall::StallensHest(int Nr) const
{
    const THest *horse = StallensHestObjekt(Nr);
    return horse ? horse->OwnerNode() : nullptr;
}

THest *TStall::StallensHestObjekt(int Nr) const { return Nr >= 0 && Nr < m_hester.size() ? m_hester.at(Nr) : nullptr; }

THest *TStall::HestObjektFraNavn(const QString &Hestenavn) const
{
    if (Hestenavn.isEmpty())
        return nullptr;
    for (auto it = m_hester.crbegin(); it != m_hester.crend(); ++it)
        if ((*it)->Navn() == Hestenavn)
            return *it;
    return nullptr;
}

HestTreeNode *TStall::HestFraNavn(const QString &Hestenavn) const
{
    const THest *horse = HestObjektFraNavn(Hestenavn);
    return horse ? horse->OwnerNode() : nullptr;
}

ForListeTreeNode *TStall::Node_StallForliste() const { return m_stallOwnerNode ? m_forListe->OwnerNode() : nullptr; }

double TStall::DagsForKostnad() const
{
    double cost = 0.0;
    for (const THest *horse : Hester())
        cost += horse->ForListe()->RasjonsPris();
    return cost;
}

THest *TStall::AddHest(THest *horse)
{
    if (!horse || m_hester.contains(horse))
        return horse;
    if (auto *previous = qobject_cast<TStall *>(horse->parent()); previous && previous != this)
        previous->TakeHest(horse).release();
    const int index = int(m_hester.size());
    emit horseAboutToBeAdded(index);
    horse->setParent(this);
    m_hester.append(horse);
    connect(horse, &THest::renamed, this, [this, horse] { emit horseRenamed(horse); });
    if (m_stallOwnerNode) {
        horse->SetOwnerStallNode(m_stallOwnerNode);
        horse->SetOwnerNode(m_stallOwnerNode->addHorseNode(horse->Navn(), horse));
    }
    emit horseAdded(horse, index);
    NotifyStoredChange(*this);
    return horse;
}

std::unique_ptr<THest> TStall::TakeHest(THest *horse)
{
    const int index = horse ? int(m_hester.indexOf(horse)) : -1;
    if (index < 0)
        return nullptr;
    emit horseAboutToBeRemoved(horse, index);
    m_hester.removeAt(index);
    disconnect(horse, &THest::renamed, this, nullptr);
    if (m_stallOwnerNode && horse->OwnerNode())
        m_stallOwnerNode->deleteNode(horse->OwnerNode());
    horse->SetOwnerNode(nullptr);
    horse->SetOwnerStallNode(nullptr);
    horse->setParent(nullptr);
    emit horseRemoved(horse);
    NotifyStoredChange(*this);
    return std::unique_ptr<THest>(horse);
}

Result<THest *> TStall::ReloadHest(THest *horse)
{
    const int index = horse ? int(m_hester.indexOf(horse)) : -1;
    if (index < 0)
        return nullptr;
    const QString dir = horse->Hestedir();
    if (dir.isEmpty())
        return nullptr;
    const QString file = dir + horse->HorseObjectFilename();
    if (!QFileInfo::exists(file))
        return nullptr;
    Result<std::unique_ptr<THest>> read = LoadHorseFile(file);
    if (!read)
        return Fail(read.error());
    std::unique_ptr<THest> loaded = read.take();
    // A rename that was not saved goes back with the rest; when the folder cannot take its
    // stored name back, the horse stays as it is.
    if (loaded->Navn() != horse->Navn())
        if (const Outcome renamed = horse->RegistrerNyttNavn(loaded->Navn()); !renamed)
            return Fail(renamed.error());

    emit horseAboutToBeRemoved(horse, index);
    m_hester.removeAt(index);
    disconnect(horse, &THest::renamed, this, nullptr);
    if (m_stallOwnerNode && horse->OwnerNode())
        m_stallOwnerNode->deleteNode(horse->OwnerNode());
    horse->SetOwnerNode(nullptr);
    horse->SetOwnerStallNode(nullptr);
    horse->setParent(nullptr);
    emit horseRemoved(horse);

    THest *fresh = loaded.release();
    emit horseAboutToBeAdded(index);
    fresh->setParent(this);
    m_hester.insert(index, fresh);
    connect(fresh, &THest::renamed, this, [this, fresh] { emit horseRenamed(fresh); });
    if (m_stallOwnerNode) {
        fresh->SetOwnerStallNode(m_stallOwnerNode);
        fresh->SetOwnerNode(m_stallOwnerNode->addHorseNode(fresh->Navn(), fresh));
    }
    emit horseAdded(fresh, index);
    fresh->TakeStartChecksum();
    delete horse;
    return fresh;
}

void TStall::horseDestroyed(THest *horse)
{
    const int index = int(m_hester.indexOf(horse));
    if (index < 0)
        return;
    emit horseAboutToBeRemoved(horse, index);
    m_hester.removeAt(index);
    emit horseRemoved(horse);
    NotifyStoredChange(*this);
}

void TStall::removeHorse(THest *horse) { TakeHest(horse).reset(); }

bool TStall::horseNameTaken(const QString &name) const
{
    if (Hesteliste().contains(name))
        return true;
    // A folder left in the stable folder belongs to a horse as well: a new horse of that
    // name would write into it.
    const QString folder = StallDirNavn();
    return !folder.isEmpty() && QFileInfo::exists(folder + name);
}

QString TStall::firstFreeNumberedName(const QString &base) const
{
    for (int n = 1;; ++n) {
        const QString name = base + QString::number(n);
        if (!horseNameTaken(name))
            return name;
    }
}

THest *TStall::OpprettNyHest()
{
    auto horse = std::make_unique<THest>();
    horse->SetNavn(firstFreeNumberedName(horsetexts::MijnPaard));
    THest *added = AddHest(horse.release());
    // Not saved, but nothing to ask about until it is edited.
    added->TakeStartChecksum();
    added->OpprettfrmHorseInfo();
    if (m_stallOwnerNode)
        m_stallOwnerNode->UpdatetvAllIcons();
    return added;
}

THest *TStall::OpprettKopiHest(const THest &Orghest)
{
    QString name = NextCopyName(Orghest.Navn(), QLatin1Char('_') + horsetexts::Kopieer);
    // Two copies of one horse would otherwise share a name and a folder.
    while (horseNameTaken(name))
        name = IncrementTrailingDigit(name);
    auto copy = std::make_unique<THest>();
    copy->SetNavn(name);
    THest *horse = AddHest(copy.release());
    if (m_stallOwnerNode)
        m_stallOwnerNode->selectNode(horse->OwnerNode());
    horse->KopierVerdierFra(Orghest);
    horse->SetNavn(name);
    horse->SetNyopprettet(false);
    if (m_stallOwnerNode)
        m_stallOwnerNode->UpdatetvAllIcons();
    horse->OpprettfrmHorseInfo();
    horse->MarkNotCompared();
    return horse;
}

Outcome TStall::ImportHorse(const QString &FileName)
{
    if (Outcome fits = CheckUserFileSize(FileName); !fits)
        return fits;
    {
        QFile file(FileName);
        if (!file.open(QIODevice::ReadOnly)) {
            return Fail(
                foundationtexts::KanBestandNietOpenen.arg(QDir::toNativeSeparators(FileName), file.errorString()));
        }
        if (!file.readLine().contains("THest")) {
            return Fail(horsetexts::NotAHorseFile.arg(QDir::toNativeSeparators(FileName)));
        }
    }
    const Result<QString> epRead = GetEPStringFromForlisteFile(FileName);
    Result<std::unique_ptr<THest>> read =
        epRead ? LoadHorseFile(FileName) : Result<std::unique_ptr<THest>>(Fail(epRead.error()));
    if (!read)
        return read.outcome();
    const QString epString = *epRead;
    std::unique_ptr<THest> loaded = read.take();
    if (const Outcome safe = IsSafeFileName(loaded->Navn()); !safe)
        return Fail(horsetexts::BadHorseName.arg(loaded->Navn(), safe.error()));

    // The horse's list in the setting in force.
    TForListe *list = loaded->ForListe();
    list->SetEPString(epString);
    list->SetEPPropertiesFromEPString();
    const TEnergyProteinObj *inForce = GlobalEPObject();
    if (!epString.isEmpty() && inForce && !EPStringsAreIdentical(epString, inForce->GenerateEPString())) {
        list->SynkroniserEnergiBeregninger(inForce->EnergiRec(), inForce->ProteinBeregning());
        list->SetEPString(list->GenerateEPString());
    }
    list->SynkAlleTForTilVer3();

    // A name already used in the stable (or by a folder in it) gets the first free number.
    if (horseNameTaken(loaded->Navn()))
        loaded->SetNavn(firstFreeNumberedName(loaded->Navn()));

    // The horse keeps its own meal times only when they are the stable's.
    bool ownMealTimes = StallNoMeals() > 0 && loaded->HestNoMeals() == StallNoMeals();
    for (int i = 0; ownMealTimes && i < StallNoMeals(); ++i)
        ownMealTimes =
            i < loaded->HFTider().size() && i < SFTider().size() && loaded->HFTider().at(i) == SFTider().at(i);
    if (!ownMealTimes) {
        loaded->SetHestNoMeals(0);
        loaded->SetHFTider({});
    }

    // The horse joins the stable only when its file was written there.
    THest *horse = AddHest(loaded.release());
    if (const Outcome saved = horse->LagrehestiStallen(); !saved) {
        removeHorse(horse);
        return saved;
    }
    if (m_stallOwnerNode)
        m_stallOwnerNode->UpdatetvAllIcons();
    return {};
}

QString HorseNotDeletedMessage(const QString &HesteNavn)
{
    return foundationtexts::Fout + QStringLiteral(": ") + foundationtexts::VerwijderenVan + QLatin1Char(' ') +
           HesteNavn;
}

Outcome TStall::SlettHest(const QString &HesteNavn)
{
    THest *horse = HestObjektFraNavn(HesteNavn);
    if (!horse)
        return {};
    if (Outcome removed = horse->SlettHesteFiler(); !removed)
        return removed;
    removeHorse(horse);
    return {};
}

QStringList TStall::SlettStallensHester()
{
    QStringList reasons;
    while (!m_hester.isEmpty()) {
        THest *horse = m_hester.last();
        if (const Outcome removed = horse->SlettHesteFiler(); !removed)
            reasons << removed.error() << HorseNotDeletedMessage(horse->Navn());
        removeHorse(horse);
    }
    return reasons;
}

Outcome TStall::SlettStallFiler() { return SaveFolder::active().removeStableFolder(stallNavn()); }

// ---- Feeds ---------------------------------------------------------------------------------------

QStringList TStall::BroadcastForpris(const TFor *Kildefor)
{
    QStringList reasons;
    if (!Kildefor)
        return reasons;
    for (THest *horse : Hester()) {
        if (horse->ForListe()->KorrigerEnForPris(*Kildefor))
            if (const Outcome saved = horse->LagrehestiStallen(); !saved)
                reasons << saved.error();
    }
    return reasons;
}

QStringList TStall::UpdateHorsesFeedlists(const TFor *EndretFor)
{
    QStringList reasons;
    if (!EndretFor)
        return reasons;
    for (THest *horse : Hester()) {
        TFor *feed = horse->ForListe()->FinnForNodeFraNavn(EndretFor->Fornavn());
        if (!feed)
            continue;
        feed->UpdateNutrientValuesFromSourceFeed(*EndretFor);
        feed->SetTorrStoff(EndretFor->TorrStoff());
        feed->SetPris(EndretFor->Pris());
        if (const Outcome saved = horse->LagrehestiStallen(); !saved)
            reasons << saved.error();
    }
    return reasons;
}

std::vector<TStall::ForbehovLinje> TStall::StallensForbehov() const
{
    std::vector<ForbehovLinje> need;
    for (const TFor *feed : m_forListe->Liste())
        need.push_back({feed, false, 0.0});
    const auto find = [&need](const QString &name) -> ForbehovLinje * {
        for (ForbehovLinje &line : need)
            if (line.feed->Fornavn() == name)
                return &line;
        return nullptr;
    };
    for (THest *horse : Hester()) {
        for (const TFor *feed : horse->ForListe()->Liste()) {
            if (ForbehovLinje *line = find(feed->Fornavn())) {
                line->kg += feed->TildeltKg();
                line->valgt = true;
            } else {
                need.push_back({feed, feed->Valgt(), feed->TildeltKg()});
            }
        }
    }
    return need;
}

void TStall::BeregnStallensForbehov()
{
    const std::vector<ForbehovLinje> need = StallensForbehov();
    const qsizetype own = m_forListe->Count();
    m_forListe->SlettValg();
    for (qsizetype i = 0; i < qsizetype(need.size()); ++i) {
        const ForbehovLinje &line = need[size_t(i)];
        TFor *feed = i < own ? m_forListe->GetFor(int(i)) : line.feed->Autokopier(m_forListe);
        feed->SetStallBehov(line.kg);
        feed->SetValgt(line.valgt);
        if (i >= own)
            m_forListe->Add(feed);
    }
}

// ---- Free functions -------------------------------------------------------------------------------

Result<QString> GetEPStringFromForlisteFile(const QString &fileName)
{
    const Result<QByteArray> text = ReadComponentFile(fileName);
    if (!text)
        return Fail(text.error());
    const Result<ComponentBlock> parsed = ParseComponentText(*text, fileName);
    if (!parsed)
        return Fail(parsed.error());
    return epStringOf(*parsed);
}

void registerStableClasses()
{
    static const bool registered = [] {
        registerHorseClasses();
        ComponentRegistry::registerClass<TStall>();
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace havrion
