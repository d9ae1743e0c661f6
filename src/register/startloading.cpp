#include "register/startloading.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSet>
#include <memory>

#include "feeds/feedlistinforules.h"
#include "feeds/feedtexts.h"
#include "feeds/forliste.h"
#include "feeds_xml/feedcollection.h"
#include "foundation/shownfigures.h"
#include "foundation/showntext.h"
#include "feeds_xml/feedlist.h"
#include "feeds_xml/feedxmltexts.h"
#include "foundation/componenttext.h"
#include "foundation/preferences.h"
#include "foundation/progress.h"
#include "foundation/usermessages.h"
#include "horses/hest.h"
#include "horses/savefolder.h"
#include "horses/stall.h"
#include "register/modellhester.h"
#include "register/modelregister.h"
#include "register/registertexts.h"

namespace havrion {

namespace {

QString feedsFolder() { return HasPreferences() ? preferences().FeedsDirectory() : QString(); }

// Writes a feed list that stands alone into its own file (a list read from a ".mix" file
// goes back there), or its default file when it has none. False after a message to `messages`.
bool saveStandaloneList(TForListe &list, UserMessages &messages)
{
    const QString own = list.ForListeFilNavn();
    const QString target = !own.isEmpty() && QFileInfo(own).isFile() ? own : list.GenerateDefaultFileName();
    if (const Outcome written = list.writeToFile(target); !written) {
        messages.error(written.error());
        return false;
    }
    return true;
}

// Brings a feed of an older nutrient definition up to the current one; true when it was older.
bool adjustFeed(TFor &feed)
{
    if (feed.Versjon() >= CurrentFeedDefinitionVersion)
        return false;
    if (feed.IsOpenSourceFeed() || IForKlasse(EgetforKategorier, feed.Fortype()))
        feed.SetNutrientDefinition(TNutrientAnalyse::Userdefined);
    feed.SetVersjon(CurrentFeedDefinitionVersion);
    return true;
}

// Corrects the list's analyses from the guaranty list (whose feeds carry the server numbers
// given); true when that changed a feed. The correction also dates the list as the guaranty
// list; a list whose feeds it left as they were keeps its own date, so that it is not saved
// for the date alone. The feeds of a list still in its file are not made when the correction
// cannot touch them: another language, or no feed of a number of the guaranty list.
bool correctFrom(TForListe &list, const TForListe &guaranty, const QSet<int> &numbers)
{
    if (list.FeedsPending() && (list.SpraakNr() != guaranty.SpraakNr() || !list.PendingFeedsMayHold(numbers)))
        return false;
    if (list.AntallFor() == 0)
        return false;
    const int before = list.CheckSum();
    const QDateTime date = list.EndretDato();
    list.KorrigerAnalyser(guaranty);
    if (list.CheckSum() != before)
        return true;
    list.SetEndretDato(date);
    return false;
}

}  // namespace

struct StartLoading::PendingGuaranty {
    std::unique_ptr<TForListe> list;
    bool built = false;
    QString error;  // why the file could not be read
};

StartLoading::StartLoading(ModelRegister &reg, UserMessages &messages) : m_reg(reg), m_messages(messages) {}

StartLoading::~StartLoading() = default;

QString StartLoading::GuarantyFileName() const
{
    const QString folder = feedsFolder();
    return folder.isEmpty() ? QString() : folder + feedSystem.guarantyName + FeedListExtension;
}

void StartLoading::InitialiserMain2()
{
    Errors.clear();
    // The collection file is read on a thread of its own meanwhile: nothing of the feed-list
    // files and the save folder needs its feeds, and they show nothing to the user.
    readFeedListFiles();
    LesinnStaller();
    finishFeedCollection();
    AdjustNutrientDefinitions();
    KorrigerModellHester(m_reg);
    BootGuarantyFeedlist();
    if (!feedSystem.disableFeedUpdate)
        UpdateAllFeedLists(NyGarantiforlisteFunnet ? Garantiforliste : nullptr);
    // A stable read unchanged counts as saved as the start leaves it: its window only asks
    // whether it was edited since. One that reading changed stays changed (StartChecksum 0).
    for (TStall *stall : m_reg.Staller())
        if (stall->StartChecksum() == 1)
            stall->TakeStartChecksum();
}

void StartLoading::showFeedSystemErrors()
{
    for (const QString &error : std::as_const(feedSystem.Errors))
        m_messages.error(error);
    feedSystem.Errors.clear();
}

void StartLoading::LesinnForlistefiler()
{
    readFeedListFiles();
    finishFeedCollection();
}

void StartLoading::finishFeedCollection()
{
    FinishGlobalFeedCollectionOpen(feedSystem);
    showFeedSystemErrors();
}

void StartLoading::readFeedListFiles()
{
    feedSystem.VendrelUpdateDone = false;
    // Without a server update to follow, the collection file is read on a thread of its
    // own while the feed-list files are read (finishFeedCollection takes it). The collection's
    // own errors come first, as they happened, then the warning of its place; with such a
    // warning the file is read at once.
    const Outcome opened = OpenGlobalFeedCollection(
        feedSystem, FeedCollectionUpdateRuns(feedSystem) ? CollectionRead::Now : CollectionRead::InBackground);
    showFeedSystemErrors();
    if (!opened)
        m_messages.warning(opened.error());
    UpdateGlobalFeedCollection(feedSystem);
    showFeedSystemErrors();
    // The guaranty list's own properties, before the lists, stables and horses: of its file,
    // the largest the start meets, only the lines before the first feed are read now.
    readGuarantyFeedlist();
    const QString folder = feedsFolder();
    if (folder.isEmpty())
        return;
    const QDir dir(folder);
    // The folder is listed once and its names matched by their ending (in any case, as a
    // name filter would): a name filter costs a pattern compiled per listing.
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    for (const QString &ending : {FeedListExtension, MixListExtension}) {
        for (const QString &file : names) {
            if (!file.endsWith(ending, Qt::CaseInsensitive))
                continue;
            // The guaranty list's own file is read once, by BootGuarantyFeedlist.
            if (file == feedSystem.guarantyName + FeedListExtension)
                continue;
            QString otherSetting;
            if (const Outcome read = m_reg.LegginnForliste(dir.filePath(file), feedSystem.guarantyName,
                                                           openSourceFileName, &otherSetting);
                !read)
                Errors.append(read.error());
            else if (!otherSetting.isEmpty())
                Errors.append(otherSetting);
        }
    }
    // The feed lists of the XML model the program saved here ("save as", brand lists). The
    // feed collection's own file is read by the feed system.
    for (const QString &file : names) {
        if (!file.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive) ||
            file.compare(TFeedCollection::CollectionFileName, Qt::CaseInsensitive) == 0)
            continue;
        Result<std::unique_ptr<TFeedList>> list = ReadXmlFeedListFile(dir.filePath(file));
        if (!list) {
            Errors.append(list.error());
            continue;
        }
        if (!*list)
            continue;
        // A list saved from its window goes to "<name>.xml": a brand list's first file
        // ("<name>_hvf.xml") is then the older copy of the same list.
        const QString own = QFileInfo(KeyedFeedListFile(folder, (*list)->FeedListName())).fileName();
        if (own != file && names.contains(own))
            continue;
        m_reg.AddGlobalFeedlist(list.take());
    }
}

void StartLoading::LesinnStaller() { m_reg.LoadSaveFolder(SaveFolder::active(), &Errors, &Errors, &Errors); }

void StartLoading::AdjustNutrientDefinitions()
{
    QList<TForListe *> lists;
    for (QObject *object : m_reg.topObjects()) {
        if (auto *list = qobject_cast<TForListe *>(object))
            lists.append(list);
        else if (auto *stall = qobject_cast<TStall *>(object))
            lists.append(stall->ForListe());
    }
    if (lists.isEmpty())
        return;
    progress().start(registertexts::UpdatenOudeVoederlijsten, int(lists.size()));
    const int count = int(lists.size());
    for (int i = 0; i < count; ++i) {
        TForListe *list = lists.at(i);
        progress().step(QStringLiteral("%1/%2  %3").arg(i + 1).arg(count).arg(ShownText(list->ForlisteNavn())));
        // Reading a list synchronised every feed into its embedded feed already; only the
        // feeds adjusted here need it again. Feeds still in their file are made at this
        // program's version: such a list has nothing to adjust, and its feeds are not made
        // for it.
        bool changed = false;
        if (!list->ErGarantiForliste() && !list->FeedsPending()) {
            for (TFor *feed : list->Liste())
                if (adjustFeed(*feed)) {
                    feed->SynkTForInnlesteVerdierTilFFeedVerdier();
                    changed = true;
                }
        }
        if (!changed)
            continue;
        if (auto *stall = qobject_cast<TStall *>(list->parent())) {
            if (const Outcome saved = stall->LagreStallen(); !saved)
                m_messages.error(saved.error());
        } else
            saveStandaloneList(*list, m_messages);
    }
    progress().finish();
}

void StartLoading::readGuarantyFeedlist()
{
    m_pendingGuaranty = std::make_unique<PendingGuaranty>();
    PendingGuaranty &pending = *m_pendingGuaranty;
    const QString file = GuarantyFileName();
    if (feedSystem.VendrelUpdateDone || feedSystem.ForceNewGuarantyFeedlist) {
        pending.list = MakeGarantiforliste(feedSystem.guarantyName);
        pending.built = true;
        NyGarantiforlisteFunnet = true;
        feedSystem.VendrelUpdateDone = false;
        feedSystem.ForceNewGuarantyFeedlist = false;
        return;
    }
    NyGarantiforlisteFunnet = false;
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        pending.list = std::make_unique<TForListe>();
        // Twenty thousand feeds that a start rarely needs: their objects are made when
        // the list is first used. Feeds that then do not read are built again from the
        // collection, as a damaged file is at the start.
        const QString name = feedSystem.guarantyName;
        const Outcome read =
            pending.list->LoadFromFileOnDemand(file, [name, file, messages = &m_messages](TForListe &list,
                                                                                        const QString &why) {
                const TFeedCollection *feeds = GlobalFeedCollection();
                if (feeds && feeds->Count() > 0) {
                    const std::unique_ptr<TForListe> built = MakeGarantiforliste(name);
                    list.TakeFeedsFrom(*built);
                    if (const Outcome written = list.writeToFile(file); !written)
                        messages->error(written.error());
                }
                messages->error(why);
            });
        if (!read) {
            // A damaged guaranty file is built again from the collection below.
            pending.error = read.error();
            pending.list.reset();
        }
    }
    // Only a missing or damaged file needs the collection's feeds (and waits for its read).
    if (!pending.list)
        if (const TFeedCollection *collection = GlobalFeedCollection(); collection && collection->Count() > 0) {
            pending.list = MakeGarantiforliste(feedSystem.guarantyName);
            pending.built = true;
        }
}

void StartLoading::BootGuarantyFeedlist()
{
    if (!m_pendingGuaranty)
        readGuarantyFeedlist();
    const std::unique_ptr<PendingGuaranty> pending = std::move(m_pendingGuaranty);
    if (!pending->error.isEmpty())
        Errors.append(pending->error);
    std::unique_ptr<TForListe> list = std::move(pending->list);
    if (!list)
        return;
    const QString file = GuarantyFileName();
    if (pending->built && !file.isEmpty()) {
        if (const Outcome written = list->writeToFile(file); written)
            list->SetForListeFilNavn(file);
        else
            m_messages.error(written.error());
    }
    list->PrepareFeedList();
    Garantiforliste = m_reg.AddGlobalFeedlist(std::move(list));
}

void StartLoading::UpdateAllFeedLists(TForListe *guaranty)
{
    QSet<int> numbers;
    if (guaranty)
        for (const TFor *feed : guaranty->Liste())
            if (feed->VendrelID() > 0)
                numbers.insert(feed->VendrelID());
    for (TForListe *list : m_reg.GlobaleForlister()) {
        if (list == Garantiforliste || list->ErGarantiForliste())
            continue;
        // Nothing else changes a list of the feeds folder after AdjustNutrientDefinitions.
        if (guaranty && correctFrom(*list, *guaranty, numbers))
            saveStandaloneList(*list, m_messages);
    }
    // Saved is what a start step changed: a stable or horse that reading changed (its
    // StartChecksum is 0), one whose list the guaranty list corrected, and a horse of a model
    // stable whose dates KorrigerModellHester moved (compared with what was read).
    for (TStall *stall : m_reg.Staller()) {
        const bool stableCorrected = guaranty && correctFrom(*stall->ForListe(), *guaranty, numbers);
        if (stableCorrected || stall->StartChecksum() == 0)
            if (const Outcome saved = stall->LagreStallen(); !saved)
                m_messages.error(saved.error());
        for (THest *horse : stall->Hester()) {
            const bool horseCorrected = guaranty && correctFrom(*horse->ForListe(), *guaranty, numbers);
            if (horseCorrected || horse->StartChecksum() == 0 ||
                (stall->ErModellHestStall() && horse->CheckSum() != horse->StartChecksum()))
                if (const Outcome saved = horse->LagrehestiStallen(); !saved)
                    m_messages.error(saved.error());
        }
    }
}

QString FeedlistInfoText(const TForListe *guaranty)
{
    if (!guaranty)
        return {};
    const QDateTime changed = guaranty->EndretDato();
    return guaranty->ForlisteNavn() + QLatin1Char('\n') + feedxmltexts::LaatstGewijzigd + QStringLiteral(":\n") +
           ShownDateLongTime(changed);
}

}  // namespace havrion
