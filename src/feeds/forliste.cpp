/*
 * Keeps an ordered list of feeds that it owns, together with the energy and protein setting their
 * values are expressed in. Access to the feeds goes through feedsRead, which first reads feeds
 * still pending, so even a const query may change the mutable members. Add and takeOut keep
 * m_feeds and the lookup set m_inListe in step and emit signals before and after a change, except
 * while a file is being read. A read hands each feed to childLoaded and then finishes in loaded.
 * Copies take their settings through copySettingsFrom and their feeds one by one through Add, and
 * CheckSum hashes the list as it would be written, so that two states can be compared.
 */
#include "feeds/forliste.h"
#include "foundation/foundationtexts.h"

#include <QFileInfo>
#include <QLocale>
#include <QMetaProperty>
#include <QSet>
#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "feeds/feedtexts.h"
#include "feeds/forlistepending.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/programversion.h"
#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"

namespace havrion {

const QString FeedListExtension = QStringLiteral(".hvf");
const QString MixListExtension = QStringLiteral(".mix");

namespace {

// Without preferences the country comes from the national tables, so a list can also be made
// before or without them.
int countryInForce() { return HasPreferences() ? preferences().GSpraakNr() : nationalTables().iniGSpraaknr; }

}  // namespace

QStringList &RoughageOrderList()
{
    // A static inside the function is made at the first call, so the order in which other files'
    // statics start does not matter.
    static QStringList list;
    return list;
}

// ---- Lifecycle ---------------------------------------------------------------------

TForListe::TForListe(QObject *owner) : StreamedObject(owner)
{
    const ForListeOwner *eier = listOwner();
    // Only a stable's list keeps the empty name; a list without an owner, or with an owner that is
    // not a ForListeOwner, gets the standard one.
    if (!eier || eier->forListeOwnerKind() != ForListeOwner::Stable)
        m_navn = feedtexts::Voederlijst;
    m_spraakNr = countryInForce();
    m_versjon = ProgramVersion;
    m_versjonstekst = QLocale().toString(clock().today(), QLocale::ShortFormat);
    m_endretDato = clock().now();
    m_endret = true;
    // The text comes from the global setting when there is one, otherwise from the initial values
    // of m_ep. The next call reads it back into m_ep, so the two steps must stay in this order.
    m_epString = GlobalEPObject() ? GlobalEPObject()->GenerateEPString() : GenerateEPString();
    SetEPPropertiesFromEPString();
}

TForListe::TForListe(const TForListe &from, ScratchCopy) : StreamedObject(nullptr)
{
    // A new list's own texts (date, setting) are not made: the copy replaces them anyway.
    copySettingsFrom(from, SettingsCopy::Scratch);
}

TForListe::~TForListe() { freeFeeds(); }

void TForListe::freeFeeds()
{
    // From the first: a feed leaving its parent is looked for from the front of the
    // parent's children, so a long list goes in linear time.
    // Feeds not read yet are not read to be freed.
    m_pending.reset();
    // The member is emptied before the first delete, so anything that looks at the list while a
    // feed is being destroyed finds no dangling pointer. Pending feeds are dropped above for a
    // related reason: a call of feedsRead during the deletes would otherwise read them in.
    const QList<TFor *> feeds = std::exchange(m_feeds, {});
    m_inListe.clear();
    for (TFor *feed : feeds)
        delete feed;
}

ForListeOwner *TForListe::listOwner() const { return dynamic_cast<ForListeOwner *>(parent()); }

bool TForListe::frmForListeChildAktiv() const { return OpenedWindow(*this) != nullptr; }

void TForListe::Clear()
{
    // Pending feeds count as content here: m_feeds is empty while they wait, yet the list is not.
    // A list that is truly empty gives neither signals nor a change notice.
    if (m_feeds.isEmpty() && !m_pending)
        return;
    const bool announce = !FileReadInProgress();
    if (announce)
        emit feedsAboutToBeReset();
    freeFeeds();
    if (announce)
        emit feedsReset();
    NotifyStoredChange(*this);
}

bool TForListe::Add(TFor *feed)
{
    // A feed in the list twice would be freed twice.
    if (!feed || m_inListe.contains(feed))
        return false;
    const bool announce = !FileReadInProgress();
    // Asking for the size reads any pending feeds first, so the new feed lands after them and the
    // index announced is the one it gets. With 3 feeds in the list the index is 3.
    const int index = int(feedsRead().size());
    if (announce)
        emit feedAboutToBeAdded(index);
    // The parent is the owner in Qt's sense: setParent takes the feed away from its former parent,
    // which then no longer frees it.
    if (feed->parent() != this)
        feed->setParent(this);
    feedsRead().append(feed);
    m_inListe.insert(feed);
    if (announce)
        emit feedAdded(feed, index);
    NotifyStoredChange(*this);
    return true;
}

void TForListe::Remove(TFor *feed)
{
    if (TFor *taken = takeOut(feed)) {
        delete taken;
        NotifyStoredChange(*this);
    }
}

// Leaves the feed's parent as it is, so the list still owns it as a QObject when this returns.
// Each caller must finish the job: Remove deletes the feed, Take clears its parent. Both also give
// the change notice, which is not given here.
TFor *TForListe::takeOut(TFor *feed)
{
    if (!feed || !m_inListe.contains(feed))
        return nullptr;
    const bool announce = !FileReadInProgress();
    const int index = int(feedsRead().indexOf(feed));
    // Listeners are told while the feed is still at its index; feedRemoved follows when it is out
    // of the list but not yet deleted, so the pointer is valid in both signals.
    if (announce)
        emit feedAboutToBeRemoved(feed, index);
    m_inListe.remove(feed);
    feedsRead().removeAt(index);
    if (announce)
        emit feedRemoved(feed);
    return feed;
}

void TForListe::TakeFeedsFrom(TForListe &other)
{
    if (&other == this)
        return;
    // The other list lets go of its feeds before they are added here. If it kept them, its
    // freeFeeds would later delete feeds that now belong to this list.
    const QList<TFor *> feeds = std::exchange(other.feedsRead(), {});
    other.m_inListe.clear();
    feedsRead().reserve(feedsRead().size() + feeds.size());
    m_inListe.reserve(m_inListe.size() + feeds.size());
    for (TFor *feed : feeds)
        Add(feed);
}

bool TForListe::AbsorbLoadedBlock(QObject *child)
{
    auto *block = qobject_cast<TForListe *>(child);
    if (!block)
        return false;
    // The order matters: the feeds are moved out first, then the two dates are copied, and only
    // then is the block deleted. Deleted earlier, it would take its feeds with it.
    if (block != this) {
        TakeFeedsFrom(*block);
        m_endretDato = block->m_endretDato;
        m_versjonstekst = block->m_versjonstekst;
        delete block;
    }
    return true;
}

TFor *TForListe::Take(TFor *feed)
{
    if (!takeOut(feed))
        return nullptr;
    // Without this the list would still free the feed as its child, although the caller now owns
    // it.
    feed->setParent(nullptr);
    NotifyStoredChange(*this);
    return feed;
}

QList<StreamedObject *> TForListe::streamedChildren() const
{
    // Set only while CheckSum hashes a list with a deferred block. Returning before feedsRead is
    // what keeps the feeds from being made just for the checksum.
    if (m_ownBlockOnly)
        return {};
    QList<StreamedObject *> children;
    children.reserve(feedsRead().size());
    for (TFor *feed : feedsRead())
        children.append(feed);
    return children;
}

void TForListe::childLoaded(StreamedObject *child)
{
    // Children of another class are ignored here. Add also takes over the parent, so a feed ends
    // up owned by this list whatever the reader gave it as parent.
    if (auto *feed = qobject_cast<TFor *>(child))
        Add(feed);
}

void TForListe::loaded()
{
    // A file without the text gets one from the energy and protein fields just read. A text that
    // was read is kept as it stands and is not parsed here.
    if (m_epString.isEmpty())
        m_epString = GenerateEPString();
    // The list type is not a published property, so it is derived from ForBlanding after each
    // read.
    m_forListeType = m_forBlanding ? ForListeTyp::MixForliste : ForListeTyp::Enkeltforliste;
    SynkAlleTForTilVer3();
}

// ---- Access and navigation ------------------------------------------------------------

TFor *TForListe::GetFor(int index) const
{
    return index >= 0 && index < feedsRead().size() ? feedsRead().at(index) : nullptr;
}

void TForListe::SetFor(int index, TFor *feed)
{
    if (!feed)
        return;
    // An index outside the list, negative ones included, means append, and Add then does its own
    // check for duplicates.
    if (index >= 0 && index < feedsRead().size()) {
        TFor *old = feedsRead().at(index);
        if (old == feed || m_inListe.contains(feed))
            return;
        if (feed->parent() != this)
            feed->setParent(this);
        feedsRead()[index] = feed;
        // The set must lose the old feed before the delete, or it would keep an address that a
        // later feed could be given, and Add would refuse that feed.
        m_inListe.remove(old);
        m_inListe.insert(feed);
        delete old;
        NotifyStoredChange(*this);
    } else {
        Add(feed);
    }
}

TFor *TForListe::FinnForNodeFraNavn(const QString &name) const
{
    for (TFor *feed : feedsRead())
        if (feed->Fornavn() == name)
            return feed;
    return nullptr;
}

TFor *TForListe::GetForByFornummer(int number) const
{
    for (TFor *feed : feedsRead())
        if (feed->Fornummer() == number)
            return feed;
    return nullptr;
}

int TForListe::NodeNr(const TFor *feed) const
{
    if (!feed)
        return -1;
    // Searches by name, not by pointer, so a copy of a feed from another list is found too. Going
    // from the back gives the last of several feeds with the same name, whereas FinnForNodeFraNavn
    // gives the first.
    for (int i = int(feedsRead().size()) - 1; i >= 0; --i)
        if (feedsRead().at(i)->Fornavn() == feed->Fornavn())
            return i;
    return -1;
}

QString TForListe::NodeNrStreng(const TFor *feed) const
{
    const int nr = NodeNr(feed);
    return nr < 0 ? QString() : QStringLiteral("%1/%2").arg(nr + 1).arg(Count());
}

TFor *TForListe::GetNextFor(const TFor *feed) const
{
    const int i = int(feedsRead().indexOf(const_cast<TFor *>(feed)));
    // The test for a found feed is needed: indexOf gives -1 for a stranger, and -1 + 1 would
    // return the first feed of the list.
    return i >= 0 ? GetFor(i + 1) : nullptr;
}

TFor *TForListe::GetPrevFor(const TFor *feed) const
{
    const int i = int(feedsRead().indexOf(const_cast<TFor *>(feed)));
    return i > 0 ? GetFor(i - 1) : nullptr;
}

TFor *TForListe::ValgtForNr(int n) const
{
    // The countdown runs only on selected feeds, because && stops before n-- for the others. With
    // n = 1 the first selected feed lowers n to 0 and the second is returned; a number past the
    // last selected feed gives nullptr. ForIndex counts the same way within a class.
    for (TFor *feed : feedsRead())
        if (feed->Valgt() && n-- == 0)
            return feed;
    return nullptr;
}

TFor *TForListe::ForIndex(TForKlasse klasse, int n) const
{
    for (TFor *feed : feedsRead())
        if (IForKlasse(klasse, feed->Fortype()) && n-- == 0)
            return feed;
    return nullptr;
}

int TForListe::LengsteFornavn() const
{
    int longest = 0;
    for (const TFor *feed : feedsRead())
        longest = std::max(longest, int(feed->Fornavn().size()));
    return longest;
}

ForListeTreeNode *TForListe::OwnerStall_Node() const
{
    const ForListeOwner *eier = listOwner();
    return eier && eier->forListeOwnerKind() == ForListeOwner::Stable ? eier->ownerTreeNode() : nullptr;
}

// ---- Name lists ------------------------------------------------------------------------

void TForListe::GetFeedNamesAsStringList(QStringList &list) const
{
    // Appends to what the caller's list already holds; the other name lists in this section clear
    // it first.
    for (const TFor *feed : feedsRead())
        list.append(feed->Fornavn());
}

void TForListe::GetFortypet_StringList(int category, QStringList &list) const
{
    list.clear();
    // Stays 0 when the category is in none of the three classes. If a category were in more than
    // one of them, the last in the order below would win.
    TForKlasse klasse = 0;
    for (TForKlasse k : {GrovforKategorier, KraftforKategorier, TilskuddsforKategorier})
        if (IForKlasse(k, category))
            klasse = k;
    for (const TFor *feed : feedsRead())
        if (IForKlasse(klasse, feed->Fortype()))
            list.append(feed->Fornavn());
}

void TForListe::GetBrandsAsStringList(QStringList &list) const
{
    list.clear();
    for (const TFor *feed : feedsRead()) {
        QString brand = feed->Brand();
        // The generic brand is replaced by its display text before the duplicate check, so it
        // appears once under that text. Case is ignored and the first spelling met is kept: "ABC"
        // followed by "abc" gives just "ABC".
        if (brand == GenericBrand)
            brand = feedxmltexts::AlgemeenVoeder;
        if (!list.contains(brand, Qt::CaseInsensitive))
            list.append(brand);
    }
    list.sort(Qt::CaseInsensitive);
}

int TForListe::NoBrands() const
{
    QStringList brands;
    GetBrandsAsStringList(brands);
    return int(brands.size()) - 1;
}

void TForListe::GenerateGenericFeedList(TForKlasse klasse, QStringList &list) const
{
    list.clear();
    for (const TFor *feed : feedsRead())
        if (feed->Brand() == GenericBrand && IForKlasse(klasse, feed->Fortype()))
            list.append(feed->Fornavn());
    list.sort();
}

void TForListe::GenerateGenericRoughageOrderList() const
{
    // The order is shared by the whole process, so this replaces whatever an earlier list put
    // there. The three blocks are appended one after another: a feed in the first block comes
    // before those of the second, however high their numbers.
    QStringList &order = RoughageOrderList();
    order.clear();
    // One block: the generic feeds the filter admits, best number first. Equal numbers
    // keep the order of the list.
    auto appendBlock = [&](auto admits, auto number) {
        std::vector<std::pair<QString, double>> block;
        // Names are unique within one block only; a name admitted by two blocks appears in both.
        QSet<QString> seen;
        for (TFor *feed : feedsRead()) {
            if (feed->Brand() != GenericBrand || !admits(*feed) || seen.contains(feed->Fornavn()))
                continue;
            seen.insert(feed->Fornavn());
            block.emplace_back(feed->Fornavn(), number(*feed));
        }
        std::stable_sort(block.begin(), block.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        for (const auto &entry : block)
            order.append(entry.first);
    };
    // Dividing by the dry matter changes the ranking: energy 1.5 at dry matter 50 gives 0.03 and
    // beats 1.6 at 80, which gives 0.02, while asFed would put the second feed first. A dry matter
    // of 0 gives 0 instead of a division by zero.
    auto perDryMatter = [](TFor &feed) {
        return feed.TorrStoff() != 0 ? feed.GetNutrientValue(QStringLiteral("Energy")) / feed.TorrStoff() : 0.0;
    };
    auto asFed = [](TFor &feed) { return feed.GetNutrientValue(QStringLiteral("Energy")); };
    appendBlock([](TFor &feed) { return IForKlasse(BeiteKategorier, feed.Fortype()); }, perDryMatter);
    // Feeds of type 6 are split at dry matter 75 between this block and the next. The two tests
    // must stay complementary, so that such a feed falls in exactly one of them; 75 itself belongs
    // to the next.
    appendBlock([](TFor &feed) { return feed.Fortype() == 6 && feed.TorrStoff() > 75; }, perDryMatter);
    appendBlock([](TFor &feed) { return feed.Fortype() == 2 || (feed.Fortype() == 6 && feed.TorrStoff() <= 75); },
                asFed);
}

// ---- Energy and protein text -------------------------------------------------------------

QString TForListe::GenerateEPString() const { return havrion::GenerateEPString(m_ep); }

void TForListe::SetEPPropertiesFromEPString()
{
    if (m_epString.isEmpty())
        return;
    // Cut at the first four "_"; the protein part is the rest. The parts are views of the
    // text: every list made or read passes here.
    std::array<QStringView, 5> parts;
    // For "EURO_NE_MJ" the loop cuts off "EURO" and "NE" and stops with count at 2; "MJ" then goes
    // into part 2, and parts 3 and 4 stay empty. The energy fields are set, the factor becomes 1
    // and the protein system is left unchanged.
    QStringView rest = m_epString;
    int count = 0;
    for (; count < 4; ++count) {
        const qsizetype cut = rest.indexOf(QLatin1Char('_'));
        if (cut < 0)
            break;
        parts[size_t(count)] = rest.left(cut);
        rest = rest.mid(cut + 1);
    }
    parts[size_t(count)] = rest;

    // A position in these tables is cast straight to the enum value, so their order must match the
    // enums. A word found in no table leaves its field as it was.
    static const char *const systems[] = {"NRC2007", "EURO", "DUTCH", "GfE2014"};
    static const char *const bases[] = {"DE", "ME", "NE"};
    static const char *const units[] = {"MCAL", "MJ", "FU"};
    for (int i = 0; i < 4; ++i)
        if (parts[0].compare(QLatin1String(systems[i]), Qt::CaseInsensitive) == 0)
            m_ep.EnergiBeregning = TEnergyCalculation(i);
    for (int i = 0; i < 3; ++i)
        if (parts[1].compare(QLatin1String(bases[i]), Qt::CaseInsensitive) == 0)
            m_ep.EnergiBasis = TEnergyBasis(i);
    for (int i = 0; i < 3; ++i)
        if (parts[2].compare(QLatin1String(units[i]), Qt::CaseInsensitive) == 0)
            m_ep.EnergiEnhet = TEnergyUnit(i);
    QString factorText = parts[3].toString();
    // The factor may be written with a decimal comma: "1,5" is read as "1.5".
    const int comma = int(factorText.indexOf(QLatin1Char(',')));
    if (comma >= 0)
        factorText[comma] = QLatin1Char('.');
    double factor = 0.0;
    // A factor that is missing, unreadable, zero or outside the valid range becomes 1, so the
    // setting is left with a usable factor whatever the text held.
    if (!TryTextToFloat(factorText, factor) || factor == 0.0 || !IsValidEnergyFactor(factor))
        factor = 1.0;
    m_ep.EnergiFaktor = factor;
    // Unlike the energy words above, the protein part is compared with its case, and "cp" changes
    // nothing.
    if (parts[4] == QLatin1String("CP"))
        m_ep.ProteinBeregning = TProteinCalculationSystem::CP;
    else if (parts[4] == QLatin1String("DCP"))
        m_ep.ProteinBeregning = TProteinCalculationSystem::DCP;
    // The text is rewritten in its normal form from the fields. This has to come last, because the
    // parts above are views into the old text and are not valid after the assignment.
    m_epString = GenerateEPString();
}

QString TForListe::InfoStreng() const { return FeedListInfoText(feedxmltexts::LaatstGewijzigd, m_endretDato, m_ep); }

QString TForListe::ProteinInfoStreng() const { return ProteinSystemShortName(m_ep.ProteinBeregning); }

QString TForListe::EnergiRecordStreng() const { return EnergyRecordDescription(m_ep); }

// ---- Copies ------------------------------------------------------------------------------

void TForListe::copySettingsFrom(const TForListe &other, SettingsCopy kind)
{
    // The fields are set directly, not through their setters, so no change notice is given for
    // them. A new stored setting has to be added here too, or copies and file reads will lose it.
    m_navn = other.m_navn;
    m_spraakNr = other.m_spraakNr;
    m_erGaranti = other.m_erGaranti;
    m_versjon = other.m_versjon;
    m_endretDato = other.m_endretDato;
    m_forBlanding = other.m_forBlanding;
    m_filNavn = other.m_filNavn;
    m_dyreartNr = other.m_dyreartNr;
    m_ep = other.m_ep;
    m_forblandingstype = other.m_forblandingstype;
    m_garantiVersjon = other.m_garantiVersjon;
    if (kind == SettingsCopy::Scratch) {
        // Every published property as it stands, but no energy and protein text: a file
        // without one gets the text of its five fields. The list's type and split over
        // meals are not the file's; the scratch list leaves them at a new list's.
        m_versjonstekst = other.m_versjonstekst;
        m_endret = other.m_endret;
        m_epString.clear();
        return;
    }
    // A copy is a changed list of its own version text and energy and protein text; it
    // takes the list's type and split over meals.
    m_endret = true;
    m_forListeType = other.m_forListeType;
    m_fordeling = other.m_fordeling;
}

std::unique_ptr<TForListe> TForListe::AutoKopier(bool onlySelected) const
{
    auto copy = std::make_unique<TForListe>();
    copy->copySettingsFrom(*this);
    // The selection is tested on the source feed, and the copies keep the order of the list. Add
    // makes the new list the parent of a copy that does not have it yet.
    for (const TFor *feed : feedsRead())
        if (!onlySelected || feed->Valgt())
            copy->Add(feed->Autokopier(copy.get()));
    return copy;
}

void TForListe::KopierVerdierFra(const TForListe &other)
{
    if (&other == this)
        return;
    // Clear drops feeds of this list that are still pending without reading them, while the loop
    // below reads those of the other list.
    copySettingsFrom(other);
    Clear();
    for (const TFor *feed : other.feedsRead())
        Add(feed->Autokopier(this));
}

std::unique_ptr<TForListe> TForListe::NewMixListFrom(const TForListe &source)
{
    auto mix = std::make_unique<TForListe>();
    mix->m_forListeType = ForListeTyp::MixForliste;
    mix->m_forBlanding = true;
    mix->m_forblandingstype = 11;
    // The prefix is looked for anywhere in the name, so making a mix from a mix does not put it
    // there twice.
    mix->m_navn = source.m_navn.contains(feedtexts::MixPrefix) ? source.m_navn : feedtexts::MixPrefix + source.m_navn;
    // Only a mix list hands on its feeds; any other source gives an empty mix that takes just its
    // name.
    if (source.m_forListeType == ForListeTyp::MixForliste)
        for (const TFor *feed : source.feedsRead())
            mix->Add(feed->Autokopier(mix.get()));
    return mix;
}

// ---- Keyed list and windows -----------------------------------------------------------------

TFeedList &TForListe::FeedList() const
{
    // Called for its effect alone: pending feeds are read before the keyed form is looked at,
    // since a PrepareFeedList that came while they were pending is carried out with that read.
    feedsRead();
    const bool made = !m_feedList;
    if (made)
        m_feedList = std::make_unique<TFeedList>();
    auto &owed = owedFeedLists();
    if (const auto found = owed.find(this); found != owed.end()) {
        // The entry is moved out and erased before the filling, so the owed work is done once, and
        // a nested call for the same list would not find it again.
        const OwedFeedList taken = std::move(found->second);
        owed.erase(found);
        fillFeedList(*m_feedList, taken);
        // Only a keyed list made in this call takes the owed entry's time; one that existed before
        // is filled without setting it here.
        if (made)
            m_feedList->SetLastUpdated(taken.made);
    }
    return *m_feedList;
}

void TForListe::PrepareFeedList()
{
    if (m_pending) {
        m_pending->prepareFeedList = true;  // done when the feeds are read
        return;
    }
    // An older owed fill is dropped, because FeedList would otherwise carry it out later over the
    // newer content made here.
    owedFeedLists().erase(this);
    if (!m_feedList)
        m_feedList = std::make_unique<TFeedList>();
    fillFeedList(*m_feedList, feedListNow(m_navn, m_feeds));
}

int TForListe::CheckSum() const
{
    // Everything the list stores, its feeds included, except the date of the last change
    // (setting it when a window closes is not an edit). The text is hashed as it is
    // written, never held whole: a guaranty list holds tens of thousands of feeds.
    if (m_pending && m_pending->block) {
        // Feeds still in their owner's file are not made for this: the list's own lines and
        // the block's number stand for them. ChecksumAsMade gives what such a checksum is
        // once they are made.
        m_standInGiven = true;
        // While this is set, streamedChildren gives no feeds, so only the list's own lines are
        // hashed. It must be cleared right after the hash, or a later save would write the list
        // without its feeds.
        m_ownBlockOnly = true;
        quint32 hash = ContinueChecksumWithText(ChecksumStart, *this, "EndretDato");
        m_ownBlockOnly = false;
        hash = ContinueChecksum(hash, "feeds in block ");
        hash = ContinueChecksum(hash, QByteArray::number(m_pending->blockNumber));
        return int(hashMeals(hash));
    }
    // For a list whose pending feeds are in its own file, with no block, writing the text asks for
    // the children and so reads the feeds. Each feed's Ufordelt is then added in list order.
    quint32 hash = hashMeals(ContinueChecksumWithText(ChecksumStart, *this, "EndretDato"));
    for (const TFor *feed : feedsRead())
        hash = ContinueChecksum(hash, FormatComponentReal(feed->Ufordelt()));
    return int(hash);
}

quint32 TForListe::hashMeals(quint32 hash) const
{
    // Each meal adds one line of its time and amount, so moving an amount to another meal changes
    // the checksum even when the total stays the same.
    for (const TForForDeling &meal : m_fordeling)
        hash = ContinueChecksum(hash,
                                DateTimeToText(meal.tid).toLatin1() + ' ' + FormatComponentReal(meal.mengde) + "\r\n");
    return hash;
}

int TForListe::ChecksumAsMade(int sum) const
{
    // Example: the block gave 100 and the list gives 250 once its feeds are made. A kept 100 is
    // then answered with 250, so the making of the feeds does not look like an edit; other sums
    // come back unchanged.
    return m_checksumsAsMade && sum == m_checksumsAsMade->first ? m_checksumsAsMade->second : sum;
}

void TForListe::OpprettfrmForListeChild() { OpenWindow(*this); }

QString TForListe::WindowCaption() const
{
    QString prefix;
    const ForListeOwner *eier = listOwner();
    // The horse's name goes before the guarantee prefix: a guarantee list owned by a horse shows
    // only the name.
    if (eier && eier->forListeOwnerKind() == ForListeOwner::Horse)
        prefix = eier->forListeOwnerName();
    else if (m_erGaranti)
        prefix = feedtexts::Garantievoederlijst + QStringLiteral(": ");
    return prefix + QLatin1Char(' ') + m_navn;
}

void TForListe::OpprettfrmFeedCalc_Child()
{
    OpenWindow(*this, WindowKind::FeedMix);
    m_filNavn = GenerateDefaultFileName();
}

// The date and the time of the change, not the date alone: "Laatst gewijzigd" shows both, and
// a date alone would read as a change at midnight. The file keeps the time as the fraction of
// the day's number, which every reader of the list takes back.
void TForListe::DaterEndringen() { m_endretDato = clock().now(); }

// ---- Operations that are not there: their placeholder is the reason ------------------------------------------------

Outcome TForListe::SpraakNavn() const { return Fail(QStringLiteral("TForliste.SpraakNavn")); }
Outcome TForListe::DyreArtsNavn() const { return Fail(QStringLiteral("TForliste.Dyreartsnavn")); }
Outcome TForListe::PrintEnAnalyse(int) const
{
    return Fail(QStringLiteral("Ikke implementert utskrift av en f\u00f4ranalyse"));
}
Outcome TForListe::SammenlignAnalyser() const { return Fail(QStringLiteral("TForliste.Sammenlignanalyser")); }
Outcome TForListe::PrintAnalyseverdier() const { return Fail(QStringLiteral("tforliste.printanalyseverdier")); }
Reported<bool> TForListe::ForFordelingSatt() const
{
    // The answer is always true; the placeholder text travels with it as an information notice,
    // not as a failure as in the operations above.
    Reported<bool> set;
    set.value = true;
    set.notices.information(QStringLiteral("Tforliste.forfordelingsatt"));
    return set;
}
Result<QString> TForListe::FeedListInfoFileName(int) const { return Fail(feedtexts::NogNietGeimplementeerd); }
Result<QString> TForListe::PathFeedListInfoFileName(int) const { return Fail(feedtexts::NogNietGeimplementeerd); }

// ------------------------------------------------------------------------------------------

void registerFeedListClasses()
{
    // The static's initialiser runs once, at the first call, so callers may call this as often as
    // they like without registering the classes again.
    static const bool registered = [] {
        registerForClasses();
        ComponentRegistry::registerClass<TForListe>();
        return true;
    }();
    (void)registered;
}

}  // namespace havrion
