#include "horses/hest.h"

#include <QSignalBlocker>
#include <QVariant>

#include "foundation/clock.h"
#include "foundation/usermessages.h"
#include "foundation/windowopening.h"
#include "horses/stall.h"

namespace havrion {

THest::THest(QObject *owner) : TAnimal(owner)
{
    const QDate today = clock().today();
    InnPaStall = today;
    UtFraStall = today;
    Nyopprettet = true;
}

THest::~THest()
{
    CloseWindows(*this);
    if (auto *stall = qobject_cast<TStall *>(parent()))
        stall->horseDestroyed(this);
}

void THest::LoadFromFile(const QString &fileName)
{
    TAnimal::LoadFromFile(fileName);
    OppdaterUnghestEtterLasting();
    ForListe()->SynkAlleTForTilVer3();
}

void THest::ResetHorseObjectvalues(bool resetForliste)
{
    // One announcement for the whole reset, and only when it changed something.
    const int before = CheckSum();
    QSignalBlocker quiet(this);
    const QDate today = clock().today();
    BlodsType = TBlodsType::WarmBlood;
    OnsketVekstHastighet = TWeightGainRate::Normal;
    MatchVekt = 500.0;
    NesteOrmeKur = today;
    UnghestDefinert = false;
    UngDyrTrening = TUngDyrTrening::YoungNoTraining;
    Nyopprettet = true;
    Beiteinntaksfaktor = 1.0;
    HFTider.clear();
    Kategori = TDyreKategori::Vedlikehold;
    Description.clear();
    RaseNavn.clear();
    Kjonn = TKjonn::Hunn;
    Fodselsdato = today.addDays(-1825);
    ArbeidsIntensitet = TArbeidsIntensitet::Arbudef;
    VedlikeholdsTurbo = 0.0;
    TreningsMengde = 0.0;
    Sistetilvekst = 0.0;
    ForventetVoksenvekt = 0.0;
    OppdrettsHastighet = 1.0;
    PartusDato = today;
    ParringsDato = today;
    HoldFaktor = 1.0;
    for (QByteArray *memo : {&AvtegnMemo, &KondisjonMemo, &EierOpplysningerMemo, &DiaryMemo, &TreningsMemo})
        memo->clear();
    for (QStringList *list : {&slVaccination, &slShoeing, &slWorming, &slVetTreatment, &slTreningsSessions})
        list->clear();
    if (resetForliste)
        ForListe()->Clear();
    VektListe()->Clear();
    VektListe()->Add(today, 500.0);
    TreatmentListe()->Clear();
    quiet.unblock();
    if (CheckSum() != before)
        NotifyStoredChange(*this);
}

void THest::KopierVerdierFra(const THest &OrgHest)
{
    if (&OrgHest == this)
        return;
    const int before = CheckSum();
    QSignalBlocker quiet(this);
    brystmal = OrgHest.brystmal;
    stangmal = OrgHest.stangmal;
    BlodsType = OrgHest.BlodsType;
    ForPris = OrgHest.ForPris;
    AntallForingstider = OrgHest.AntallForingstider;
    Beiteinntaksfaktor = OrgHest.Beiteinntaksfaktor;
    TimerBeiting = OrgHest.TimerBeiting;
    InnPaStall = OrgHest.InnPaStall;
    UtFraStall = OrgHest.UtFraStall;
    OnsketVekstHastighet = OrgHest.OnsketVekstHastighet;
    HestNoMeals = OrgHest.HestNoMeals;
    SetNavn(OrgHest.Navn());
    EierNavn = OrgHest.EierNavn;
    Kategori = OrgHest.Kategori;
    Description = OrgHest.Description;
    RaseNavn = OrgHest.RaseNavn;
    Kjonn = OrgHest.Kjonn;
    Fodselsdato = OrgHest.Fodselsdato;
    RegNr = OrgHest.RegNr;
    Father = OrgHest.Father;
    Mother = OrgHest.Mother;
    ArbeidsIntensitet = OrgHest.ArbeidsIntensitet;
    VedlikeholdsTurbo = OrgHest.VedlikeholdsTurbo;
    TreningsMengde = OrgHest.TreningsMengde;
    Sistetilvekst = OrgHest.Sistetilvekst;
    ForventetVoksenvekt = OrgHest.ForventetVoksenvekt;
    OppdrettsHastighet = OrgHest.OppdrettsHastighet;
    PartusDato = OrgHest.PartusDato;
    ParringsDato = OrgHest.ParringsDato;
    HoldFaktor = OrgHest.HoldFaktor;
    UngDyrTrening = OrgHest.UngDyrTrening;
    StartForbud = OrgHest.StartForbud;
    ForListe()->KopierVerdierFra(*OrgHest.ForListe());
    VektListe()->Clear();
    for (const TVekt *v : OrgHest.VektListe()->Liste())
        VektListe()->Add(v->Dato(), v->Vekt());
    HFTider = OrgHest.HFTider;
    // Copies of the other horse's treatments: each horse owns and frees its own.
    TreatmentListe()->KopierVerdierFra(*OrgHest.TreatmentListe());
    DiaryMemo = OrgHest.DiaryMemo;
    AvtegnMemo = OrgHest.AvtegnMemo;
    KondisjonMemo = OrgHest.KondisjonMemo;
    EierOpplysningerMemo = OrgHest.EierOpplysningerMemo;
    TreningsMemo = OrgHest.TreningsMemo;
    Beregnbehov();
    Beregnresultat();
    quiet.unblock();
    if (CheckSum() != before)
        NotifyStoredChange(*this);
}

int THest::CheckSum() const { return ComponentTextCheckSum(*this); }

QString THest::StallNavn() const
{
    const QObject *stall = parent();
    if (!stall)
        return {};
    const QVariant name = stall->property("stallNavn");
    return name.isValid() ? name.toString() : QString();
}

void THest::OpprettfrmHorseInfo() { OpenWindow(*this); }

bool THest::frmHestChildAktiv() const { return OpenedWindow(*this) != nullptr; }

void THest::ControlsToHorse() { emit controlsWanted(); }

void THest::pcForingChange(QObject *) { emit feedingChanged(); }

QString HorseWindowCaption(const THest &horse)
{
    const QString stall = horse.StallNavn();
    return stall.isEmpty() ? horse.Navn() : horse.Navn() + QStringLiteral("  (") + stall + QLatin1Char(')');
}

std::unique_ptr<THest> LoadHorseFile(const QString &fileName, QString *error)
{
    auto horse = std::make_unique<THest>();
    QString message;
    try {
        horse->LoadFromFile(fileName);
    } catch (const ComponentTextError &e) {
        message = e.message();
    } catch (const std::exception &e) {
        message = QStringLiteral("%1 (%2)").arg(QString::fromUtf8(e.what()), fileName);
    }
    if (message.isEmpty())
        return horse;
    if (error)
        *error = message;
    else
        userMessages().error(message);
    return nullptr;
}

void registerHorseClasses()
{
    registerWeighingClasses();
    registerFeedListClasses();
    registerTreatmentClasses();
    ComponentRegistry::registerClass<THest>();
}

}  // namespace havrion
