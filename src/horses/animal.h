#pragma once
// TAnimal: the general animal with everything a horse file stores (identity, dates,
// weights, category and work, care dates, the picture, the memos and care lists, the feed
// list, the weighings and the treatments) and the per-nutrient arrays the requirement
// calculation and the ration result fill. THest (hest.h) adds the horse's own measures,
// feeding settings and calculation state.
//
// In the component text form a horse is one block: the Q_PROPERTYs in stream order (the
// picture as "Bilde.Data", the JPEG bytes after their count as a 32-bit little-endian
// integer), the twelve declared binary properties (memos as their raw bytes, care lists
// as Windows-1252 text, CR LF after every line), then three nested blocks: the feed list
// (TForListe with its feeds), the weighings (TVektListe) and the treatments
// (TTreatmentList with one TTreatmentObj block per treatment).

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>

#include "feeds/forliste.h"
#include "foundation/analysearray.h"
#include "foundation/componenttext.h"
#include "foundation/nationaltables.h"
#include "foundation/programversion.h"
#include "foundation/storedchange.h"
#include "foundation/vekt.h"
#include "horses/treatment.h"

namespace havrion {

namespace animal {
Q_NAMESPACE

// Young horse, maintenance, training, pregnant, lactating, breeding (stallion), undefined.
enum class TDyreKategori { Ungdyr, Vedlikehold, Trening, Drektig, Lakterende, Avlsdyr, Udefinert };
Q_ENUM_NS(TDyreKategori)
// Work intensity of an adult horse; Arbudef: none defined (a new horse).
enum class TArbeidsIntensitet { Lett, Moderat, Hard, Intens, Arbudef };
Q_ENUM_NS(TArbeidsIntensitet)
enum class TUngDyrTrening { YoungNoTraining, YoungSlightTraining, YoungMediumTraining, YoungMaxTraining };
Q_ENUM_NS(TUngDyrTrening)
// Male (stallion), female, gelding.
enum class TKjonn { Hann, Hunn, Kastrert };
Q_ENUM_NS(TKjonn)
}  // namespace animal

using animal::TArbeidsIntensitet;
using animal::TDyreKategori;
using animal::TKjonn;
using animal::TUngDyrTrening;

// The data version this program writes into horse files.
inline constexpr double HestDataVersjon = ProgramVersion;
// The training amount that marks an active horse (kept at a higher activity level without
// a training programme).
inline constexpr double UtegangTreningsMengde = 0.101;
// The work intensity a training amount stands for (the work energy as a fraction of
// maintenance): below 0.26 light, below 0.625 moderate, below 0.9 hard, else intense; an
// amount of 0 or less names none, and gives `current`.
TArbeidsIntensitet ArbeidsIntensitetForMengde(double mengde, TArbeidsIntensitet current);

// The horse's picture: JPEG bytes, stored as "Bilde.Data" with a 32-bit little-endian
// count in front.
class TBilde : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TJPEGImage")
public:
    explicit TBilde(QObject *owner = nullptr);

    // The picture's JPEG bytes; the setter announces a real change (changed()).
    const QByteArray &Jpeg() const { return m_jpeg; }
    void SetJpeg(const QByteArray &value);
    bool isEmpty() const { return m_jpeg.isEmpty(); }

    // The stored form (count + bytes) and back; a count that does not fit the data throws.
    QByteArray WriteData() const;
    void ReadData(const QByteArray &data);

    void defineProperties(ComponentFiler &filer) override;

private:
    QByteArray m_jpeg;
};

class TAnimal : public StreamedObject, public VektListeOwner, public ForListeOwner {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TAnimal")
    Q_PROPERTY(double Versjon READ Versjon WRITE SetVersjon)
    Q_PROPERTY(QDate EndretDato READ EndretDato WRITE SetEndretDato)
    Q_PROPERTY(QString Navn READ Navn WRITE SetNavn)
    Q_PROPERTY(QString Description READ Description WRITE SetDescription)
    Q_PROPERTY(QString RaseNavn READ RaseNavn WRITE SetRaseNavn)
    Q_PROPERTY(QString EierNavn READ EierNavn WRITE SetEierNavn)
    Q_PROPERTY(QString KontaktPerson READ KontaktPerson WRITE SetKontaktPerson)
    Q_PROPERTY(havrion::animal::TArbeidsIntensitet ArbeidsIntensitet READ ArbeidsIntensitet WRITE SetArbeidsIntensitet)
    Q_PROPERTY(double Fodselsvekt READ Fodselsvekt WRITE SetFodselsvekt)
    Q_PROPERTY(double Sistetilvekst READ Sistetilvekst WRITE SetSistetilvekst)
    Q_PROPERTY(double ForventetVoksenvekt READ ForventetVoksenvekt WRITE SetForventetVoksenvekt)
    Q_PROPERTY(double MatchVekt READ MatchVekt WRITE SetMatchVekt)
    Q_PROPERTY(QDate Fodselsdato READ Fodselsdato WRITE SetFodselsdato)
    Q_PROPERTY(QDate ParringsDato READ ParringsDato WRITE SetParringsDato)
    Q_PROPERTY(QDate PartusDato READ PartusDato WRITE SetPartusDato)
    Q_PROPERTY(double VedlikeholdsTurbo READ VedlikeholdsTurbo WRITE SetVedlikeholdsTurbo)
    Q_PROPERTY(double TreningsMengde READ TreningsMengde WRITE SetTreningsMengde)
    Q_PROPERTY(havrion::animal::TUngDyrTrening UngDyrTrening READ UngDyrTrening WRITE SetUngDyrTrening)
    Q_PROPERTY(havrion::animal::TKjonn Kjonn READ Kjonn WRITE SetKjonn)
    Q_PROPERTY(havrion::animal::TDyreKategori Kategori READ Kategori WRITE SetKategori)
    Q_PROPERTY(double OppdrettsHastighet READ OppdrettsHastighet WRITE SetOppdrettsHastighet)
    Q_PROPERTY(double HoldFaktor READ HoldFaktor WRITE SetHoldFaktor)
    Q_PROPERTY(QString RegNr READ RegNr WRITE SetRegNr)
    Q_PROPERTY(QString Father READ Father WRITE SetFather)
    Q_PROPERTY(QString Mother READ Mother WRITE SetMother)
    Q_PROPERTY(QDate NesteOrmeKur READ NesteOrmeKur WRITE SetNesteOrmeKur)
    Q_PROPERTY(QDate NesteFotPleie READ NesteFotPleie WRITE SetNesteFotPleie)
    Q_PROPERTY(QDate NesteVaksinasjon READ NesteVaksinasjon WRITE SetNesteVaksinasjon)
    Q_PROPERTY(QDate StartForbud READ StartForbud WRITE SetStartForbud)
    Q_PROPERTY(QString Bildefilnavn READ Bildefilnavn WRITE SetBildefilnavn)
    Q_PROPERTY(havrion::TBilde *Bilde READ Bilde)
public:
    // The defaults of a new horse; creates the feed list, the weighing list, the treatment
    // list (named "Treatmentsystem"), the seven arrays and the picture.
    Q_INVOKABLE explicit TAnimal(QObject *owner = nullptr);
    ~TAnimal() override;

    // ---- Published properties --------------------------------------------------
    // Read by the getter; the setter announces a real change (changed()).
    double Versjon() const { return m_versjon; }
    void SetVersjon(double value) { SetStored(*this, m_versjon, value); }
    const QDate &EndretDato() const { return m_endretDato; }
    void SetEndretDato(const QDate &value) { SetStored(*this, m_endretDato, value); }
    QString Navn() const { return m_navn; }
    // Only stores the text (renaming files is RegistrerNyttNavn's work).
    void SetNavn(const QString &navn) { SetStored(*this, m_navn, navn); }
    const QString &Description() const { return m_description; }
    void SetDescription(const QString &value) { SetStored(*this, m_description, value); }
    const QString &RaseNavn() const { return m_raseNavn; }
    void SetRaseNavn(const QString &value) { SetStored(*this, m_raseNavn, value); }
    const QString &EierNavn() const { return m_eierNavn; }
    void SetEierNavn(const QString &value) { SetStored(*this, m_eierNavn, value); }
    const QString &KontaktPerson() const { return m_kontaktPerson; }
    void SetKontaktPerson(const QString &value) { SetStored(*this, m_kontaktPerson, value); }
    TArbeidsIntensitet ArbeidsIntensitet() const { return m_arbeidsIntensitet; }
    void SetArbeidsIntensitet(TArbeidsIntensitet value) { SetStored(*this, m_arbeidsIntensitet, value); }
    double Fodselsvekt() const { return m_fodselsvekt; }
    void SetFodselsvekt(double value) { SetStored(*this, m_fodselsvekt, value); }
    double Sistetilvekst() const { return m_sistetilvekst; }
    void SetSistetilvekst(double value) { SetStored(*this, m_sistetilvekst, value); }
    double ForventetVoksenvekt() const { return m_forventetVoksenvekt; }
    void SetForventetVoksenvekt(double value) { SetStored(*this, m_forventetVoksenvekt, value); }
    double MatchVekt() const { return m_matchVekt; }
    void SetMatchVekt(double value) { SetStored(*this, m_matchVekt, value); }
    const QDate &Fodselsdato() const { return m_fodselsdato; }
    void SetFodselsdato(const QDate &value) { SetStored(*this, m_fodselsdato, value); }
    const QDate &ParringsDato() const { return m_parringsDato; }
    void SetParringsDato(const QDate &value) { SetStored(*this, m_parringsDato, value); }
    const QDate &PartusDato() const { return m_partusDato; }
    void SetPartusDato(const QDate &value) { SetStored(*this, m_partusDato, value); }
    // Extra maintenance energy as a fraction of maintenance (0.1 = +10 %).
    double VedlikeholdsTurbo() const { return m_vedlikeholdsTurbo; }
    void SetVedlikeholdsTurbo(double value) { SetStored(*this, m_vedlikeholdsTurbo, value); }
    // Work as a fraction of maintenance energy; UtegangTreningsMengde marks an active horse.
    double TreningsMengde() const { return m_treningsMengde; }
    void SetTreningsMengde(double value) { SetStored(*this, m_treningsMengde, value); }
    TUngDyrTrening UngDyrTrening() const { return m_ungDyrTrening; }
    void SetUngDyrTrening(TUngDyrTrening value) { SetStored(*this, m_ungDyrTrening, value); }
    TKjonn Kjonn() const { return m_kjonn; }
    void SetKjonn(TKjonn value) { SetStored(*this, m_kjonn, value); }
    TDyreKategori Kategori() const { return m_kategori; }
    void SetKategori(TDyreKategori value) { SetStored(*this, m_kategori, value); }
    double OppdrettsHastighet() const { return m_oppdrettsHastighet; }
    void SetOppdrettsHastighet(double value) { SetStored(*this, m_oppdrettsHastighet, value); }
    // Body-condition factor on the weight estimated from chest girth.
    double HoldFaktor() const { return m_holdFaktor; }
    void SetHoldFaktor(double value) { SetStored(*this, m_holdFaktor, value); }
    const QString &RegNr() const { return m_regNr; }
    void SetRegNr(const QString &value) { SetStored(*this, m_regNr, value); }
    const QString &Father() const { return m_father; }
    void SetFather(const QString &value) { SetStored(*this, m_father, value); }
    const QString &Mother() const { return m_mother; }
    void SetMother(const QString &value) { SetStored(*this, m_mother, value); }
    const QDate &NesteOrmeKur() const { return m_nesteOrmeKur; }
    void SetNesteOrmeKur(const QDate &value) { SetStored(*this, m_nesteOrmeKur, value); }
    const QDate &NesteFotPleie() const { return m_nesteFotPleie; }
    void SetNesteFotPleie(const QDate &value) { SetStored(*this, m_nesteFotPleie, value); }
    const QDate &NesteVaksinasjon() const { return m_nesteVaksinasjon; }
    void SetNesteVaksinasjon(const QDate &value) { SetStored(*this, m_nesteVaksinasjon, value); }
    // End of a start (competition) ban.
    const QDate &StartForbud() const { return m_startForbud; }
    void SetStartForbud(const QDate &value) { SetStored(*this, m_startForbud, value); }
    const QString &Bildefilnavn() const { return m_bildefilnavn; }
    void SetBildefilnavn(const QString &value) { SetStored(*this, m_bildefilnavn, value); }
    TBilde *Bilde() const { return m_bilde; }

    // ---- Owned lists ------------------------------------------------------------
    TForListe *ForListe() const { return m_forListe; }
    TVektListe *VektListe() const { return m_vektListe; }
    TTreatmentList *TreatmentListe() const { return m_treatmentListe; }

    // ---- Memos and care lists (declared binary properties) ----------------------
    // Read by the getter; the setter announces a real change (changed()).
    // markings (rich text)
    const QByteArray &AvtegnMemo() const { return m_avtegnMemo; }
    void SetAvtegnMemo(const QByteArray &value) { SetStored(*this, m_avtegnMemo, value); }
    // condition (rich text)
    const QByteArray &KondisjonMemo() const { return m_kondisjonMemo; }
    void SetKondisjonMemo(const QByteArray &value) { SetStored(*this, m_kondisjonMemo, value); }
    // owner information (rich text)
    const QByteArray &EierOpplysningerMemo() const { return m_eierOpplysningerMemo; }
    void SetEierOpplysningerMemo(const QByteArray &value) { SetStored(*this, m_eierOpplysningerMemo, value); }
    // veterinary notes (rich text)
    const QByteArray &VetMemo() const { return m_vetMemo; }
    void SetVetMemo(const QByteArray &value) { SetStored(*this, m_vetMemo, value); }
    const QByteArray &WormingMemo() const { return m_wormingMemo; }
    void SetWormingMemo(const QByteArray &value) { SetStored(*this, m_wormingMemo, value); }
    const QByteArray &ShoeingMemo() const { return m_shoeingMemo; }
    void SetShoeingMemo(const QByteArray &value) { SetStored(*this, m_shoeingMemo, value); }
    // the diary (rich text)
    const QByteArray &DiaryMemo() const { return m_diaryMemo; }
    void SetDiaryMemo(const QByteArray &value) { SetStored(*this, m_diaryMemo, value); }
    // not stored
    const QByteArray &TreningsMemo() const { return m_treningsMemo; }
    void SetTreningsMemo(const QByteArray &value) { SetStored(*this, m_treningsMemo, value); }
    const QStringList &slVaccination() const { return m_slVaccination; }
    void SetslVaccination(const QStringList &value) { SetStored(*this, m_slVaccination, value); }
    const QStringList &slWorming() const { return m_slWorming; }
    void SetslWorming(const QStringList &value) { SetStored(*this, m_slWorming, value); }
    const QStringList &slShoeing() const { return m_slShoeing; }
    void SetslShoeing(const QStringList &value) { SetStored(*this, m_slShoeing, value); }
    const QStringList &slVetTreatment() const { return m_slVetTreatment; }
    void SetslVetTreatment(const QStringList &value) { SetStored(*this, m_slVetTreatment, value); }
    // Exercise sessions: "kg:minutes:metres per minute:->text".
    const QStringList &slTreningsSessions() const { return m_slTreningsSessions; }
    void SetslTreningsSessions(const QStringList &value) { SetStored(*this, m_slTreningsSessions, value); }

    // ---- Calculation state (not stored) -----------------------------------------
    // The arrays are the horse's own; the requirement and result steps fill them, and
    // their calculation (THestBeregning) announces new figures, not the horse.
    TAnalyseArray *Behov() const { return m_behov; }                // requirement
    TAnalyseArray *NRC() const { return m_nrc; }                    // NRC 2007 requirement before optimum factors
    TAnalyseArray *Resultat() const { return m_resultat; }          // ration result
    TAnalyseArray *Balanse() const { return m_balanse; }            // result minus requirement
    TAnalyseArray *Maxinntak() const { return m_maxinntak; }        // maximum intake
    TAnalyseArray *Mininntak() const { return m_mininntak; }        // minimum intake
    TAnalyseArray *Optimalisert() const { return m_optimalisert; }  // kept for the optimiser
    // One deviation flag per nutrient index 0 to 23; set by the ration result.
    const std::array<bool, 24> &Avvik() const { return m_avvik; }
    void SetAvvik(const std::array<bool, 24> &flags) { m_avvik = flags; }

    bool Endret() const { return m_endret; }
    // Created during this run (False once loaded from a file or copied); the window shows
    // its new-horse pages and hints while it holds. A real change is announced.
    bool Nyopprettet() const { return m_nyopprettet; }
    void SetNyopprettet(bool value) { SetStored(*this, m_nyopprettet, value); }
    // Today's computed weight of a young horse; set through SetDagensUngdyrVekt, which
    // the weighing announces (its changed()).
    const TVekt *DagensUngdyrVekt() const { return m_dagensUngdyrVekt; }
    void SetDagensUngdyrVekt(const QDate &dato, double vekt);
    // The last recorded gain of a young horse as text (see OppdaterUnghestEtterLasting);
    // a real change is announced.
    const QString &ForrigeTilvekstStreng() const { return m_forrigeTilvekstStreng; }
    void SetForrigeTilvekstStreng(const QString &value) { SetStored(*this, m_forrigeTilvekstStreng, value); }

    // ---- Operations ---------------------------------------------------------------
    // The current body weight: 0 without weighings; a young horse's DagensUngdyrVekt;
    // else the last weighing of the list.
    double Vekt() const;
    // Completed months of age (AgeInMonths of the birth date minus 1).
    int ManedAlder() const;
    // Month of pregnancy and of lactation (AgeInMonths of the mating and foaling dates).
    int DrektighetsManed() const;
    int LaktasjonsManed() const;
    // The same counted from a given today, for a calculation that takes the date once.
    int ManedAlder(const QDate &today) const;
    int DrektighetsManed(const QDate &today) const;
    int LaktasjonsManed(const QDate &today) const;
    // The active-horse marker: 0.1009 < TreningsMengde < 0.102.
    bool Utegang() const;
    // The window's "active" box: ticking sets the marker when TreningsMengde is below it,
    // clearing sets TreningsMengde to 0 when the marker holds; otherwise nothing changes.
    void SetUtegang(bool active);

    // Saves the horse file (EPString of the feed list regenerated first).
    Outcome WriteToFile(const QString &fileName);
    // Reads a horse file into this object. A failure names the file and line; the
    // properties read before the error stay set. Read into a new horse (see
    // LoadHorseFile in hest.h) so a damaged file never leaves a half-read horse behind.
    virtual Outcome LoadFromFile(const QString &fileName);

    // Appends the treatments of a horse file's treatment block to the treatment list,
    // takes its HorseOKToStartDate when the file has one, and sets the dominant treatment.
    // A file without a treatment block leaves the list as it is.
    Outcome LoadTreatmentsfromFile(const QString &fileName);

    // The nested blocks: the feed list, the weighings, the treatments.
    QList<StreamedObject *> streamedChildren() const override;
    void defineProperties(ComponentFiler &filer) override;
    void childLoaded(StreamedObject *child) override;
    void takeVektListe(TVektListe *list) override;

    // ForListeOwner
    Kind forListeOwnerKind() const override { return Horse; }
    QString forListeOwnerName() const override { return m_navn; }
    void forListeLoaded(TForListe *list) override;

private:
    // Moves the treatments (and a set HorseOKToStartDate) of a list read from a file.
    void adoptTreatments(TTreatmentList &loaded);

    // The stored fields (read and written through the accessors above).
    double m_versjon = HestDataVersjon;
    QDate m_endretDato;
    QString m_description;
    QString m_raseNavn;
    QString m_eierNavn;
    QString m_kontaktPerson;
    TArbeidsIntensitet m_arbeidsIntensitet = TArbeidsIntensitet::Arbudef;
    double m_fodselsvekt = 0.0;
    double m_sistetilvekst = 0.0;
    double m_forventetVoksenvekt = 0.0;
    double m_matchVekt = 500.0;
    QDate m_fodselsdato;
    QDate m_parringsDato;
    QDate m_partusDato;
    double m_vedlikeholdsTurbo = 0.0;
    double m_treningsMengde = 0.0;
    TUngDyrTrening m_ungDyrTrening = TUngDyrTrening::YoungNoTraining;
    TKjonn m_kjonn = TKjonn::Hunn;
    TDyreKategori m_kategori = TDyreKategori::Vedlikehold;
    double m_oppdrettsHastighet = 1.0;
    double m_holdFaktor = 1.0;
    QString m_regNr;
    QString m_father;
    QString m_mother;
    QDate m_nesteOrmeKur;
    QDate m_nesteFotPleie;
    QDate m_nesteVaksinasjon;
    QDate m_startForbud;
    QString m_bildefilnavn;
    QString m_navn;
    TBilde *m_bilde;
    TForListe *m_forListe;
    TVektListe *m_vektListe;
    TTreatmentList *m_treatmentListe;

    // The memos and care lists (declared binary properties, see defineProperties).
    QByteArray m_avtegnMemo;
    QByteArray m_kondisjonMemo;
    QByteArray m_eierOpplysningerMemo;
    QByteArray m_vetMemo;
    QByteArray m_wormingMemo;
    QByteArray m_shoeingMemo;
    QByteArray m_diaryMemo;
    QByteArray m_treningsMemo;
    QStringList m_slVaccination;
    QStringList m_slWorming;
    QStringList m_slShoeing;
    QStringList m_slVetTreatment;
    QStringList m_slTreningsSessions;

    // Calculation state and bookkeeping (not stored).
    TAnalyseArray *m_behov;
    TAnalyseArray *m_nrc;
    TAnalyseArray *m_resultat;
    TAnalyseArray *m_balanse;
    TAnalyseArray *m_maxinntak;
    TAnalyseArray *m_mininntak;
    TAnalyseArray *m_optimalisert;
    std::array<bool, 24> m_avvik{};
    bool m_endret = true;
    bool m_nyopprettet = false;
    TVekt *m_dagensUngdyrVekt;
    QString m_forrigeTilvekstStreng;
};

}  // namespace havrion
