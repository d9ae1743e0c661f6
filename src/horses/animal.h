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

    QByteArray Jpeg;
    bool isEmpty() const { return Jpeg.isEmpty(); }

    // The stored form (count + bytes) and back; a count that does not fit the data throws.
    QByteArray WriteData() const;
    void ReadData(const QByteArray &data);

    void defineProperties(ComponentFiler &filer) override;
};

class TAnimal : public StreamedObject, public VektListeOwner, public ForListeOwner {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TAnimal")
    Q_PROPERTY(double Versjon MEMBER Versjon)
    Q_PROPERTY(QDate EndretDato MEMBER EndretDato)
    Q_PROPERTY(QString Navn READ Navn WRITE SetNavn)
    Q_PROPERTY(QString Description MEMBER Description)
    Q_PROPERTY(QString RaseNavn MEMBER RaseNavn)
    Q_PROPERTY(QString EierNavn MEMBER EierNavn)
    Q_PROPERTY(QString KontaktPerson MEMBER KontaktPerson)
    Q_PROPERTY(havrion::animal::TArbeidsIntensitet ArbeidsIntensitet MEMBER ArbeidsIntensitet)
    Q_PROPERTY(double Fodselsvekt MEMBER Fodselsvekt)
    Q_PROPERTY(double Sistetilvekst MEMBER Sistetilvekst)
    Q_PROPERTY(double ForventetVoksenvekt MEMBER ForventetVoksenvekt)
    Q_PROPERTY(double MatchVekt MEMBER MatchVekt)
    Q_PROPERTY(QDate Fodselsdato MEMBER Fodselsdato)
    Q_PROPERTY(QDate ParringsDato MEMBER ParringsDato)
    Q_PROPERTY(QDate PartusDato MEMBER PartusDato)
    Q_PROPERTY(double VedlikeholdsTurbo MEMBER VedlikeholdsTurbo)
    Q_PROPERTY(double TreningsMengde MEMBER TreningsMengde)
    Q_PROPERTY(havrion::animal::TUngDyrTrening UngDyrTrening MEMBER UngDyrTrening)
    Q_PROPERTY(havrion::animal::TKjonn Kjonn MEMBER Kjonn)
    Q_PROPERTY(havrion::animal::TDyreKategori Kategori MEMBER Kategori)
    Q_PROPERTY(double OppdrettsHastighet MEMBER OppdrettsHastighet)
    Q_PROPERTY(double HoldFaktor MEMBER HoldFaktor)
    Q_PROPERTY(QString RegNr MEMBER RegNr)
    Q_PROPERTY(QString Father MEMBER Father)
    Q_PROPERTY(QString Mother MEMBER Mother)
    Q_PROPERTY(QDate NesteOrmeKur MEMBER NesteOrmeKur)
    Q_PROPERTY(QDate NesteFotPleie MEMBER NesteFotPleie)
    Q_PROPERTY(QDate NesteVaksinasjon MEMBER NesteVaksinasjon)
    Q_PROPERTY(QDate StartForbud MEMBER StartForbud)
    Q_PROPERTY(QString Bildefilnavn MEMBER Bildefilnavn)
    Q_PROPERTY(havrion::TBilde *Bilde READ Bilde)
public:
    // The defaults of a new horse; creates the feed list, the weighing list, the treatment
    // list (named "Treatmentsystem"), the seven arrays and the picture.
    Q_INVOKABLE explicit TAnimal(QObject *owner = nullptr);
    ~TAnimal() override;

    // ---- Published properties --------------------------------------------------
    double Versjon = HestDataVersjon;
    QDate EndretDato;
    QString Navn() const { return m_navn; }
    // Only stores the text (renaming files is RegistrerNyttNavn's work).
    void SetNavn(const QString &navn) { SetStored(*this, m_navn, navn); }
    QString Description;
    QString RaseNavn;
    QString EierNavn;
    QString KontaktPerson;
    TArbeidsIntensitet ArbeidsIntensitet = TArbeidsIntensitet::Arbudef;
    double Fodselsvekt = 0.0;
    double Sistetilvekst = 0.0;
    double ForventetVoksenvekt = 0.0;
    double MatchVekt = 500.0;
    QDate Fodselsdato;
    QDate ParringsDato;
    QDate PartusDato;
    // Extra maintenance energy as a fraction of maintenance (0.1 = +10 %).
    double VedlikeholdsTurbo = 0.0;
    // Work as a fraction of maintenance energy; UtegangTreningsMengde marks an active horse.
    double TreningsMengde = 0.0;
    TUngDyrTrening UngDyrTrening = TUngDyrTrening::YoungNoTraining;
    TKjonn Kjonn = TKjonn::Hunn;
    TDyreKategori Kategori = TDyreKategori::Vedlikehold;
    double OppdrettsHastighet = 1.0;
    // Body-condition factor on the weight estimated from chest girth.
    double HoldFaktor = 1.0;
    QString RegNr;
    QString Father;
    QString Mother;
    QDate NesteOrmeKur;
    QDate NesteFotPleie;
    QDate NesteVaksinasjon;
    // End of a start (competition) ban.
    QDate StartForbud;
    QString Bildefilnavn;
    TBilde *Bilde() const { return m_bilde; }

    // ---- Owned lists ------------------------------------------------------------
    TForListe *ForListe() const { return m_forListe; }
    TVektListe *VektListe() const { return m_vektListe; }
    TTreatmentList *TreatmentListe() const { return m_treatmentListe; }

    // ---- Memos and care lists (declared binary properties) ----------------------
    QByteArray AvtegnMemo;            // markings (rich text)
    QByteArray KondisjonMemo;         // condition (rich text)
    QByteArray EierOpplysningerMemo;  // owner information (rich text)
    QByteArray VetMemo;               // veterinary notes (rich text)
    QByteArray WormingMemo;
    QByteArray ShoeingMemo;
    QByteArray DiaryMemo;     // the diary (rich text)
    QByteArray TreningsMemo;  // not stored
    QStringList slVaccination;
    QStringList slWorming;
    QStringList slShoeing;
    QStringList slVetTreatment;
    // Exercise sessions: "kg:minutes:metres per minute:->text".
    QStringList slTreningsSessions;

    // ---- Calculation state (not stored) -----------------------------------------
    TAnalyseArray *Behov;         // requirement
    TAnalyseArray *NRC;           // NRC 2007 requirement before optimum factors
    TAnalyseArray *Resultat;      // ration result
    TAnalyseArray *Balanse;       // result minus requirement
    TAnalyseArray *Maxinntak;     // maximum intake
    TAnalyseArray *Mininntak;     // minimum intake
    TAnalyseArray *Optimalisert;  // kept for the optimiser
    // One deviation flag per nutrient index 0 to 23.
    std::array<bool, 24> Avvik{};

    bool Endret = true;
    // Created during this run (False once loaded from a file or copied).
    bool Nyopprettet = false;
    // Today's computed weight of a young horse.
    TVekt *DagensUngdyrVekt;
    QString ForrigeTilvekstStreng;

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

    // Saves the horse file (EPString of the feed list regenerated first). Throws
    // ComponentTextError.
    void WriteToFile(const QString &fileName);
    // Reads a horse file into this object. Throws ComponentTextError naming the file and
    // line; the properties read before the error stay set. Read into a new horse (see
    // LoadHorseFile in hest.h) so a damaged file never leaves a half-read horse behind.
    virtual void LoadFromFile(const QString &fileName);

    // Appends the treatments of a horse file's treatment block to the treatment list,
    // takes its HorseOKToStartDate when the file has one, and sets the dominant treatment.
    // A file without a treatment block leaves the list as it is. Throws ComponentTextError.
    void LoadTreatmentsfromFile(const QString &fileName);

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

    QString m_navn;
    TBilde *m_bilde;
    TForListe *m_forListe;
    TVektListe *m_vektListe;
    TTreatmentList *m_treatmentListe;
};

}  // namespace havrion
