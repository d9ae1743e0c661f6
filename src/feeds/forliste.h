#pragma once
// TForListe: a feed list, an ordered list of TFor feeds with a name, the energy and
// protein setting in which its feeds' values are expressed (EPString) and a few
// descriptive fields.
//
// Lists stand alone in the feeds folder (".hvf" files; mix lists ".mix") and one list is
// part of every stable and horse, written as a nested block of their files. The list owns
// its feeds (QObject children) and writes them as its child blocks, in list order.
//
// Use by owners (stable, horse):
//   - create the list with the owner as QObject parent; an owner that implements
//     ForListeOwner gets the owner rules (an empty name under a stable, the horse's name in
//     the window caption, the owner told after a load);
//   - when the owner's file holds the list as a nested block, the owner's childLoaded
//     receives the loaded TForListe and adopts it; the list has already normalised itself
//     in loaded() as LoadFromFile does (EPString, ForListeType, the feeds' synchronisation);
//   - when the owner's file holds feeds as direct child blocks, the owner's childLoaded
//     hands each loaded TFor to its list with Add (Add re-parents the feed).
//
// Windows: the model never includes a widget header. OpprettfrmForListeChild and
// OpprettfrmFeedCalc_Child open the list's windows through the program's window opening
// (foundation/windowopening.h); an open window listens to the list's signals.

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "feeds/for.h"
#include "foundation/componenttext.h"
#include "foundation/enproobj.h"
#include "foundation/epcalculations.h"
#include "foundation/feedconstants.h"
#include "foundation/nationaltables.h"
#include "foundation/notices.h"
#include "platform/result.h"

namespace havrion {

class TFeedList;
class TForListe;

// A list file of this size or more is large: reading its feeds shows its progress.
inline constexpr qint64 LargeListFileBytes = 16 * 1024 * 1024;

// The file extensions of ordinary and mix lists.
extern const QString FeedListExtension;
extern const QString MixListExtension;

// A node of the main window's tree as the model sees it (the tree implements it).
class ForListeTreeNode {
public:
    virtual ~ForListeTreeNode() = default;
    virtual void setNodeText(const QString &text) = 0;
};

// What a list needs of the object that owns it (a horse or a stable).
class ForListeOwner {
public:
    enum Kind { Horse, Stable };
    virtual ~ForListeOwner() = default;
    virtual Kind forListeOwnerKind() const = 0;
    // The horse's name (the window caption's prefix); stables may give any text.
    virtual QString forListeOwnerName() const = 0;
    // After LoadFromFile: the owner's feed list becomes this list.
    virtual void forListeLoaded(TForListe *list) = 0;
    // The owner's own tree node (OwnerStall_Node), or nullptr.
    virtual ForListeTreeNode *ownerTreeNode() const { return nullptr; }
};

class TForListe : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TForListe")
    Q_PROPERTY(QString ForlisteNavn READ ForlisteNavn WRITE SetForlisteNavn)
    Q_PROPERTY(int SpraakNr READ SpraakNr WRITE SetSpraakNr)
    Q_PROPERTY(double Versjon READ Versjon WRITE SetVersjon)
    Q_PROPERTY(QString Versjonstekst READ Versjonstekst WRITE SetVersjonstekst)
    Q_PROPERTY(QDateTime EndretDato READ EndretDato WRITE SetEndretDato)
    Q_PROPERTY(bool ForBlanding READ ForBlanding WRITE SetForBlanding)
    Q_PROPERTY(int Forblandingstype READ Forblandingstype WRITE SetForblandingstype)
    Q_PROPERTY(QString ForListeFilNavn READ ForListeFilNavn WRITE SetForListeFilNavn)
    Q_PROPERTY(int DyreartNr READ DyreartNr WRITE SetDyreartNr)
    Q_PROPERTY(bool Endret READ Endret WRITE SetEndret)
    Q_PROPERTY(havrion::ep::TEnergyCalculation EnergiBeregning READ EnergiBeregning WRITE SetEnergiBeregning)
    Q_PROPERTY(havrion::ep::TEnergyBasis EnergiBasis READ EnergiBasis WRITE SetEnergiBasis)
    Q_PROPERTY(havrion::ep::TEnergyUnit EnergiEnhet READ EnergiEnhet WRITE SetEnergiEnhet)
    Q_PROPERTY(double EnergiFaktor READ EnergiFaktor WRITE SetEnergiFaktor)
    Q_PROPERTY(havrion::ep::TProteinCalculationSystem ProteinType READ ProteinType WRITE SetProteinType)
    Q_PROPERTY(int GarantiForlisteVersjon READ GarantiForlisteVersjon WRITE SetGarantiForlisteVersjon)
    Q_PROPERTY(bool ErGarantiForliste READ ErGarantiForliste WRITE SetErGarantiForliste)
    Q_PROPERTY(QString EPString READ EPString WRITE SetEPString)

public:
    // An empty list: named "Voederlijst" (empty under a stable), the country in force,
    // version 2.35, today as version text, changed now, the setting in force.
    Q_INVOKABLE explicit TForListe(QObject *owner = nullptr);
    ~TForListe() override;

    // ---- Published properties --------------------------------------------------
    QString ForlisteNavn() const { return m_navn; }
    void SetForlisteNavn(const QString &value) { SetStored(*this, m_navn, value); }
    int SpraakNr() const { return m_spraakNr; }
    void SetSpraakNr(int value) { SetStored(*this, m_spraakNr, value); }
    double Versjon() const { return m_versjon; }
    void SetVersjon(double value) { SetStored(*this, m_versjon, value); }
    QString Versjonstekst() const { return m_versjonstekst; }
    void SetVersjonstekst(const QString &value) { SetStored(*this, m_versjonstekst, value); }
    QDateTime EndretDato() const { return m_endretDato; }
    void SetEndretDato(const QDateTime &value) { SetStored(*this, m_endretDato, value); }
    bool ForBlanding() const { return m_forBlanding; }
    void SetForBlanding(bool value) { SetStored(*this, m_forBlanding, value); }
    int Forblandingstype() const { return m_forblandingstype; }
    void SetForblandingstype(int value) { SetStored(*this, m_forblandingstype, value); }
    QString ForListeFilNavn() const { return m_filNavn; }
    void SetForListeFilNavn(const QString &value) { m_filNavn = value; }
    int DyreartNr() const { return m_dyreartNr; }
    void SetDyreartNr(int value) { SetStored(*this, m_dyreartNr, value); }
    bool Endret() const { return m_endret; }
    void SetEndret(bool value) { m_endret = value; }
    TEnergyCalculation EnergiBeregning() const { return m_ep.EnergiBeregning; }
    void SetEnergiBeregning(TEnergyCalculation value) { SetStored(*this, m_ep.EnergiBeregning, value); }
    TEnergyBasis EnergiBasis() const { return m_ep.EnergiBasis; }
    void SetEnergiBasis(TEnergyBasis value) { SetStored(*this, m_ep.EnergiBasis, value); }
    TEnergyUnit EnergiEnhet() const { return m_ep.EnergiEnhet; }
    void SetEnergiEnhet(TEnergyUnit value) { SetStored(*this, m_ep.EnergiEnhet, value); }
    double EnergiFaktor() const { return m_ep.EnergiFaktor; }
    void SetEnergiFaktor(double value) { SetStored(*this, m_ep.EnergiFaktor, value); }
    TProteinCalculationSystem ProteinType() const { return m_ep.ProteinBeregning; }
    void SetProteinType(TProteinCalculationSystem value) { SetStored(*this, m_ep.ProteinBeregning, value); }
    int GarantiForlisteVersjon() const { return m_garantiVersjon; }
    void SetGarantiForlisteVersjon(int value) { SetStored(*this, m_garantiVersjon, value); }
    bool ErGarantiForliste() const { return m_erGaranti; }
    void SetErGarantiForliste(bool value) { SetStored(*this, m_erGaranti, value); }
    // The stored text as read or last generated; SetEPPropertiesFromEPString reads it.
    QString EPString() const { return m_epString; }
    void SetEPString(const QString &value) { SetStored(*this, m_epString, value); }

    // ---- Not streamed ------------------------------------------------------------
    ForListeTyp ForListeType() const { return m_forListeType; }
    void SetForListeType(ForListeTyp value) { SetStored(*this, m_forListeType, value); }
    // A split of the list over meals; copied with the list and counted in the checksum.
    const ForFordelingsArr &Fordeling() const { return m_fordeling; }
    void SetFordeling(const ForFordelingsArr &value) { SetStored(*this, m_fordeling, value); }
    // Supplement amounts held in grams.
    bool TilskuddsforIgram() const { return m_tilskuddsforIgram; }
    void SetTilskuddsforIgram(bool value) { SetStored(*this, m_tilskuddsforIgram, value); }
    // Set by SetEnergySystemConversionFactors.
    double Concentrate_EnergySystemConversionFactor() const { return m_concentrateFactor; }
    double Roughage_EnergySystemConversionFactor() const { return m_roughageFactor; }
    // The list's node in the main tree (not owned), nullptr when none.
    ForListeTreeNode *OwnerNode() const { return m_ownerNode; }
    void AttachTreeNode(ForListeTreeNode *node) { m_ownerNode = node; }
    // The checksum of the list as last loaded or saved (see forlistestart.h for the mark
    // a kept start leaves here); TakeStartChecksum counts the list as it stands as saved and
    // returns the checksum it took.
    int StartCheckSum() const { return ChecksumAsMade(m_startCheckSum); }
    int TakeStartChecksum() { return m_startCheckSum = CheckSum(); }

    TEnergiRec EnergiRecord() const { return m_ep; }
    void SetEnergiRecordData(const TEnergiRec &rec) { m_ep = rec; }
    // The keyed form of the list, built by PrepareFeedList; made empty when first asked for.
    TFeedList &FeedList() const;
    // True while the list's feed-list window is open.
    bool frmForListeChildAktiv() const;

    // ---- Lifecycle -----------------------------------------------------------------
    // Frees and removes every feed, from the last to the first.
    void Clear();
    // Appends the feed; the list takes ownership (the feed's parent becomes the list).
    // A feed is added once: nullptr or a feed already in the list is refused (false).
    bool Add(TFor *feed);
    // Frees the feed and takes it out of the list; nullptr or a stranger does nothing.
    void Remove(TFor *feed);
    // Takes the feed out of the list without freeing it; the caller owns it afterwards.
    TFor *Take(TFor *feed);
    const QList<TFor *> &Liste() const { return feedsRead(); }
    // Appends every feed of the other list, in order; the other list is left empty.
    void TakeFeedsFrom(TForListe &other);
    // For owners reading a file: when the child block just read is a feed list other than
    // this one, its feeds join this list, the list takes the block's change date and
    // creation text, the block (with its other settings) is freed and true is returned. Any
    // other child gives false and is left alone.
    bool AbsorbLoadedBlock(QObject *child);

    // ---- Access and navigation (indices from 0) ------------------------------------
    int AntallFor() const { return int(feedsRead().size()); }
    int Count() const { return int(feedsRead().size()); }
    TFor *GetFor(int index) const;
    // Replaces the feed at the index (freeing the old one) or appends it. A feed already
    // in the list is refused and nothing changes.
    void SetFor(int index, TFor *feed);
    TFor *FinnForNodeFraNavn(const QString &name) const;
    TFor *HarDublett(const QString &name) const { return FinnForNodeFraNavn(name); }
    TFor *GetForByFornummer(int number) const;
    // Index of the last feed with the feed's name; -1 when none.
    int NodeNr(const TFor *feed) const;
    // "2/5", or empty when the feed is not found.
    QString NodeNrStreng(const TFor *feed) const;
    TFor *GetNextFor(const TFor *feed) const;
    TFor *GetPrevFor(const TFor *feed) const;
    TFor *ValgtForNr(int n) const;
    TFor *ForIndex(TForKlasse klasse, int n) const;
    int LengsteFornavn() const;
    QString NodeText() const { return m_navn; }
    ForListeTreeNode *OwnerStall_Node() const;

    // ---- Name lists -------------------------------------------------------------------
    void GetFeedNamesAsStringList(QStringList &list) const;
    // Names of the feeds in the roughage, concentrate or supplement class of the
    // category; no names for the other categories.
    void GetFortypet_StringList(int category, QStringList &list) const;
    void GetBrandsAsStringList(QStringList &list) const;
    int NoBrands() const;
    void GenerateGenericFeedList(TForKlasse klasse, QStringList &list) const;
    // Rebuilds the process-wide RoughageOrderList from this list.
    void GenerateGenericRoughageOrderList() const;

    // ---- Files --------------------------------------------------------------------------
    // Reads the file into this list (see the .cpp for the order). The list is replaced
    // only when the whole file has been read; on any error it is left as it was and the
    // result gives the reason (naming the file and line).
    Outcome LoadFromFile(const QString &fileName);
    // The same from a list's component text form (sourceName names it in errors); the
    // file name the list keeps does not change.
    Outcome LoadFromText(const QByteArray &text, const QString &sourceName);
    // LoadFromFile for a large list that is often not opened (the guaranty list): the list's
    // own properties are read now (only the file's lines before its first feed), its feeds
    // from the file when anything first asks for them; the file's text is not held meanwhile.
    // Renaming the list or deleting its file reads them first. An error in the properties is
    // given now, as by LoadFromFile; when the feeds then cannot be read (the file is gone or
    // does not read), the list stays without them and `unreadable` (when given) is called
    // with the list and the reason, to put feeds in their place and tell the user.
    Outcome LoadFromFileOnDemand(const QString &fileName,
                                 std::function<void(TForListe &, const QString &)> unreadable = {});
    // For an owner reading its file (a horse): the text of a feed-list block of that file,
    // from its "object" line to its "end" line (firstLine: the number of its first line in the
    // file), is kept packed; when anything first asks for the feeds, they join this list as
    // the block's read would add them and are brought up to date (SynkAlleTForTilVer3), as
    // the owner's read does. A block that then does not read adds the feeds read before the
    // error and keeps the reason for FeedBlockRead; it shows nothing. The list takes the
    // block's change date and creation text at once (its other settings stay the list's own),
    // so that a save writes back the dates the file held, not the moment of the read.
    void DeferFeedBlock(const QByteArray &blockText, const QString &sourceName, int firstLine);
    // True while the feeds of a list loaded on demand have not been read.
    bool FeedsPending() const { return m_pending != nullptr; }
    // Whether a feed not made yet may carry one of the server numbers (VendrelID), looked up
    // in its text without making it: false only when none of its feeds does. True when the
    // feeds are made, or their text cannot be read or gives a number in another form.
    bool PendingFeedsMayHold(const QSet<int> &vendrelIds) const;
    // For a list loaded from its file on demand: reads up to `feeds` more of its feeds ahead
    // of their first use, where nobody waits for them. They join the list only once the last
    // of them has read, as the whole file's read would add them; until then the list is as
    // it was, and a use of the feeds reads the rest at once. True while feeds are left to
    // read this way. A file that does not read whole ends the read ahead with nothing taken
    // and nothing shown: the first use reads the file then and tells what is wrong with it.
    bool ReadFeedsAhead(int feeds);
    // For opening the list: its pending feeds read as a use of them reads them, except that
    // the user may stop a read that shows its progress (a large file), between two of its
    // pieces. A stopped read leaves the list as it was (no feed taken, the feeds still to read
    // at their next use) and gives false; true when the feeds are read or none were pending.
    bool ReadFeedsUnlessStopped();
    // Why the last read of the pending feeds left them unread: there was no memory for them
    // (the reason names the file). Worked when they were read, or no read was made. It reads
    // nothing itself.
    Outcome LastFeedsRead() const { return m_noMemory.isEmpty() ? Outcome() : Outcome(Fail(m_noMemory)); }
    // Reads a deferred feed block when it is still pending. Fails, with the reason (the file
    // and its line), when the block did not read whole: the list then holds only the feeds
    // before the fault. It shows nothing; the caller tells the user.
    Outcome FeedBlockRead() const
    {
        feedsRead();
        return m_unreadBlock.isEmpty() ? Outcome() : Outcome(Fail(m_unreadBlock));
    }
    // Version 2.35, the EPString regenerated, the list with its feeds written (QSaveFile).
    Outcome writeToFile(const QString &fileName);
    // The feeds folder + the list name + ".hvf" (".mix" for a mix list); empty when the
    // name cannot be a file name (writeToFile then refuses with a message).
    QString GenerateDefaultFileName() const;
    // Renames the list and moves its file when it has one. A name that cannot be a file
    // name, the name of another list's file, or a file that cannot be moved is refused
    // with the reason and nothing changes.
    Outcome RegistrerNyttNavn(const QString &newName);
    // Deletes the list's own file when it lies inside the feeds folder and exists.
    // True when it was deleted or there was none; false when it could not be deleted
    // or lies outside the feeds folder.
    bool SlettForlisteFiler();

    // Each feed: version 2.35, synchronised into its embedded feed, a missing last-updated
    // date taken from EndretDato.
    void SynkAlleTForTilVer3();

    // ---- Energy and protein text ----------------------------------------------------------
    QString GenerateEPString() const;
    void SetEPPropertiesFromEPString();
    QString InfoStreng() const;
    QString ProteinInfoStreng() const;
    QString EnergiRecordStreng() const;

    // ---- Copies ---------------------------------------------------------------------------
    // A new list without owner with the settings and copies of the (selected) feeds; the
    // caller owns it.
    std::unique_ptr<TForListe> AutoKopier(bool onlySelected) const;
    void KopierVerdierFra(const TForListe &other);
    // A new working mix list for the feed-mixing window (see the .cpp); the caller owns it.
    static std::unique_ptr<TForListe> NewMixListFrom(const TForListe &source);

    // ---- Keyed list and windows -----------------------------------------------------------
    void PrepareFeedList();
    // Changes whenever anything the list stores changes (its feeds included), except the
    // date of the last change, and with Fordeling. While the feeds of a deferred block are
    // not made, the block's text stands for them (nothing is made for the checksum).
    int CheckSum() const;
    // A checksum this list gave while its deferred block stood for its feeds, as the list
    // gives it since they were made (the same feeds); any other checksum as it is.
    int ChecksumAsMade(int sum) const;
    // Opens the feed-list window (or raises the open one) through the window opening.
    void OpprettfrmForListeChild();
    // The caption of the list's window: the horse's name, or "Garantievoederlijst: " for a
    // guarantee list, before the list's name.
    QString WindowCaption() const;
    void OpprettfrmFeedCalc_Child();
    // Dates the change: EndretDato := now (a save of the list does this first).
    void DaterEndringen();

    // ---- Operations that are not there: each gives its placeholder text as the reason --------
    Outcome SpraakNavn() const;
    Outcome DyreArtsNavn() const;
    Outcome PrintEnAnalyse(int number) const;
    Outcome SammenlignAnalyser() const;
    Outcome PrintAnalyseverdier() const;
    // The feed distribution is not kept apart from the amounts: always set, and its
    // placeholder text is told.
    Reported<bool> ForFordelingSatt() const;
    Result<QString> FeedListInfoFileName(int number) const;
    Result<QString> PathFeedListInfoFileName(int number) const;

    // ==== Calculations (forlisteberegning.cpp) and energy/protein conversion (forlisteep.cpp) ====
    // Ration sums run over the selected feeds, mixture sums over all feeds; values are per
    // kilo of feed.
    // "Total_DM": kilos of dry matter; "Roughage_DM": the same over roughage; another name:
    // sum of value * kilos ("CalciumPhosporus" as ratio * kilos).
    double GiMengdeStoff(const QString &name) const;
    // Sum over selected roughage of value * kilos; "Roughage_DM" and "Total_DM" give 0 (and
    // show nothing).
    double GiMengdeStoffIGrovfor(const QString &name) const;
    double GiMengdeKraftfor() const;      // kilos of dry matter of selected concentrates
    double GiMengdeTilskuddsFor() const;  // kilos of dry matter of selected supplements
    double SaltInnhold() const;           // salt from sodium
    double RasjonsPris() const;
    double KiloFormiddelTotalt() const;
    double GetTrueVitA() const;
    double GetTrueIron() const;
    double BlandingsTorrstoff() const;  // percent; 100 for an empty mixture
    double InnholdPrKilo(const QString &name) const;
    // For a mix list a new feed owned by the list (not added to it) describing the
    // mixture; nullptr for another list.
    TFor *ResultantForNode();
    void SettTilskuddsforTilGram();
    void SettTilskuddsforTilKilo();
    void SlettValg();
    // The step of showing the list in its window: the stored selection is cleared (SlettValg),
    // except in a horse's list, where it is the horse's ration. A list without a change since
    // it was read or saved stays so: the cleared selection alone is nothing to save.
    void SlettValgVedVisning();
    void VelgAlle();
    void NullstillForMengder();
    void SelectBrandedFeeds(const QString &brand);
    void Kopiervalg(const TForListe &other);
    // Every amount above 0 grows to the next step (grams by class and horse weight).
    void RundAvForVerdier(double horseWeight);
    int AntallGrovfor() const;
    int AntallKraftfor() const;
    int AntallTilskuddsfor() const;
    int AntallEgneFor() const;
    int AntallValgteFor() const;
    int AntallBeitegras() const;
    int AntallBeitegrasValgt() const;
    TFor *ValgtBeitegrasNode() const;
    bool UfordeltForFinnes() const;
    int NoGenericFeeds() const;
    int NoBrandedFeeds() const;
    int NoBrandedFeedsFromList(const QStringList &brands) const;
    QString GiEForNavnStreng(int index) const;
    // Pasture, hay and haylage, concentrate, grain, vitamins and minerals, then the rest.
    void AutoSorter();
    // A new list without owner with copies of the feeds of the categories; nullptr when
    // no feed qualifies. The caller owns it.
    std::unique_ptr<TForListe> LagSubForliste(TForKlasse categories) const;
    void KorrigerAnalyser(const TForListe &reference);
    bool KorrigerEnForPris(const TFor &source);
    void KorrigerForPriser(const TForListe &reference);
    void AddNonExistingFeeds(const TForListe &donor);

    bool IdenticalEPCalculation(const TEnergiRec &rec) const;
    TProteinCalculationSystem GiProteinsystem() const;
    void SetEnergySystemConversionFactors(const TEnergiRec &foreign);
    // Converts every feed into the setting and makes it the list's; a factor of 0 or
    // below is refused (nothing changes, returns false).
    bool SynkroniserEnergiBeregninger(const TEnergiRec &rec, TProteinCalculationSystem protein);
    // Converts one feed from the donor's setting into the list's (the list keeps its setting).
    void SynkForEP(TFor &feed, const TEnergiRec &donor);
    // SynkForEP from the donor's setting when a donor is given, then Add.
    void AddEPSynchronized(TFor *feed, const TForListe *donor);
    double GiByggEnergi() const;
    // ==== end of calculations ====

    QList<StreamedObject *> streamedChildren() const override;
    void childLoaded(StreamedObject *child) override;
    // After the block was read: EPString filled when missing, ForListeType from
    // ForBlanding, SynkAlleTForTilVer3.
    void loaded() override;

signals:
    // The feeds change, announced before and after (index in Liste()); a change of many
    // feeds at once (Clear, the sort by feed class) is announced as a reset. Reading a file
    // announces nothing.
    void feedAboutToBeAdded(int index);
    void feedAdded(havrion::TFor *feed, int index);
    void feedAboutToBeRemoved(havrion::TFor *feed, int index);
    void feedRemoved(havrion::TFor *feed);
    void feedsAboutToBeReset();
    void feedsReset();

private:
    // A list without owner holding the published properties of `from` (its energy and
    // protein text aside) and no feeds: the scratch list a read fills before the list
    // takes the result.
    struct ScratchCopy {};
    TForListe(const TForListe &from, ScratchCopy);
    // Takes the feed out of the list, announced; nullptr when it is not one of the list's.
    TFor *takeOut(TFor *feed);
    // The one place a list takes another's settings: for the scratch list of a read, every
    // published property but the energy and protein text; for a copy of the list
    // (AutoKopier, KopierVerdierFra), the same without the version text, marked changed,
    // with the list's type and split over meals.
    enum class SettingsCopy { Scratch, Copy };
    void copySettingsFrom(const TForListe &other, SettingsCopy kind = SettingsCopy::Copy);
    ForListeOwner *listOwner() const;
    // Empties the list and frees its feeds.
    void freeFeeds();

    QString m_navn;
    int m_spraakNr = 0;
    double m_versjon = 0.0;
    QString m_versjonstekst;
    QDateTime m_endretDato;
    bool m_forBlanding = false;
    int m_forblandingstype = 0;
    QString m_filNavn;
    int m_dyreartNr = 0;
    bool m_endret = true;
    TEnergiRec m_ep;
    int m_garantiVersjon = 0;
    bool m_erGaranti = false;
    QString m_epString;
    ForListeTyp m_forListeType = ForListeTyp::Enkeltforliste;
    ForFordelingsArr m_fordeling;
    bool m_tilskuddsforIgram = false;
    double m_concentrateFactor = 1.0;
    double m_roughageFactor = 1.0;
    ForListeTreeNode *m_ownerNode = nullptr;
    int m_startCheckSum = 0;
    friend void KeepForListeStart(TForListe &list);

    // The feeds; every access goes through feedsRead(), which first reads the feeds of a
    // list loaded on demand.
    mutable QList<TFor *> m_feeds;
    // The feeds of m_feeds, kept in step with it, so that a feed is found in the list
    // without a walk through it.
    QSet<const TFor *> m_inListe;
    // Made when first needed: most lists of a start (every horse's, every scratch list of a
    // read) are never asked for it.
    mutable std::unique_ptr<TFeedList> m_feedList;
    // The file of a list loaded on demand whose feeds are not read yet (null when none).
    struct PendingFeeds;
    mutable std::unique_ptr<PendingFeeds> m_pending;
    // Why a deferred feed block did not read whole (empty when it did): its owner's file
    // still holds the feeds past the fault, so the owner must not be written over it.
    mutable QString m_unreadBlock;
    // Why the last read of the pending feeds found no memory for them (they are still pending).
    mutable QString m_noMemory;
    QList<TFor *> &feedsRead() const
    {
        if (m_pending)
            readPendingFeeds();
        return m_feeds;
    }
    // Reads the pending feeds; false when they are still pending: the user stopped the read
    // (only when it may stop) or there was no memory for them (LastFeedsRead).
    bool readPendingFeeds(bool mayStop = false) const;
    // The read of a file's pending feeds into the list; a file that does not read gives why.
    enum class PendingRead { Read, Stopped, NoMemory };
    PendingRead readPendingFile(PendingFeeds &pending, bool mayStop, QString &why) const;
    // What the feeds' joining the list owes: the keyed form asked for meanwhile, the start of
    // the close question.
    void keepReadFeeds(const PendingFeeds &pending) const;
    // EndretDato and Versjonstekst as a deferred feed-list block holds them (nothing where it
    // holds none); a block whose own lines do not parse leaves them as they are.
    void takeStoredDates(const QByteArray &blockText);
    quint32 hashMeals(quint32 hash) const;
    // CheckSum gave a checksum for a deferred block (then readPendingFeeds keeps the pair).
    mutable bool m_standInGiven = false;
    // While set, the list writes its own lines only (for the checksum of a deferred block).
    mutable bool m_ownBlockOnly = false;
    // The checksum the deferred block stood for, and the list's once its feeds were made.
    mutable std::optional<std::pair<int, int>> m_checksumsAsMade;
    // One step of the read ahead: up to `feeds` feed blocks of the file, read into a list of
    // their own kept with the pending feeds.
    enum class AheadStep { More, Done, GivenUp };
    AheadStep readAheadStep(PendingFeeds &pending, int feeds) const;
    // A larger step: about `pieces` times `pieceBytes` bytes of feed blocks, in up to `pieces`
    // pieces read side by side, each into a list of its own.
    AheadStep readAheadSideBySide(PendingFeeds &pending, int pieces, qsizetype pieceBytes) const;
    // Where the read ahead stands before a step: Done or GivenUp when nothing is left for it to
    // read (given up now when it cannot begin), More when it is under way, begun now or
    // before (the file open after the list's own lines).
    AheadStep beginAheadStep(PendingFeeds &pending) const;
    // A piece's text (the list's own lines, then feed blocks) read into a list of its own,
    // made on the calling thread and handed to this list's thread; null when it does not read.
    std::unique_ptr<TForListe> readAheadPiece(const QByteArray &text, int firstLine, const QString &fileName) const;
};

// The feed-list block of an owner's file (a stable's or a horse's) as the program writes it:
// from its line "  object TForListe" one level in to its line "  end". It is cut out of the
// text, its lines left empty so that the lines after it keep their numbers (rest); the owner
// reads the rest and hands the block to its list's DeferFeedBlock. Nothing is cut (firstLine
// 0) from a text of another layout: without such a block, or with a second one.
struct CutFeedListBlock {
    QByteArray rest;
    QByteArray block;
    int firstLine = 0;
};
CutFeedListBlock CutOwnerFeedListBlock(const QByteArray &text);

// The lines of a feed-list file before its first feed (the whole file when it holds none): what
// LoadFromFileOnDemand reads now. A file that cannot be read gives the reason with its name.
Result<QByteArray> ReadFeedListHead(const QString &fileName);

// The process-wide roughage order: generic roughage names, best first.
QStringList &RoughageOrderList();

// Registers TForListe and TFor (and the classes their blocks hold) for the reader.
void registerFeedListClasses();

}  // namespace havrion
