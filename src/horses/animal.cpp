#include "horses/animal.h"

#include <QFile>
#include <QtEndian>
#include <stdexcept>

#include "feeds/feedtexts.h"
#include "foundation/clock.h"
#include "foundation/componentfilebytes.h"
#include "foundation/storedchange.h"
#include "foundation/textroutines.h"
#include "horses/horsetexts.h"

namespace havrion {

// ---------------------------------------------------------------- TBilde

TBilde::TBilde(QObject *owner) : StreamedObject(owner) {}

void TBilde::SetJpeg(const QByteArray &value) { SetStored(*this, m_jpeg, value); }

QByteArray TBilde::WriteData() const
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(quint32(m_jpeg.size()), out.data());
    out += m_jpeg;
    return out;
}

void TBilde::ReadData(const QByteArray &data)
{
    if (data.isEmpty()) {
        m_jpeg.clear();
        return;
    }
    if (data.size() < 4)
        throw std::runtime_error("Invalid picture data");
    const quint32 count = qFromLittleEndian<quint32>(data.constData());
    if (count > quint64(data.size() - 4))
        throw std::runtime_error("Invalid picture data");
    m_jpeg = data.mid(4, qsizetype(count));
}

void TBilde::defineProperties(ComponentFiler &filer)
{
    filer.defineBinaryProperty(
        "Data", [this](const QByteArray &data) { ReadData(data); }, [this] { return WriteData(); }, !isEmpty());
}

// ---------------------------------------------------------------- TAnimal

TAnimal::TAnimal(QObject *owner)
    : StreamedObject(owner), m_bilde(new TBilde(this)), m_forListe(new TForListe(this)),
      m_vektListe(new TVektListe(this)), m_treatmentListe(new TTreatmentList(this)), m_behov(new TAnalyseArray(this)),
      m_nrc(new TAnalyseArray(this)), m_resultat(new TAnalyseArray(this)), m_balanse(new TAnalyseArray(this)),
      m_maxinntak(new TAnalyseArray(this)), m_mininntak(new TAnalyseArray(this)),
      m_optimalisert(new TAnalyseArray(this)), m_dagensUngdyrVekt(new TVekt(this))
{
    const QDate today = clock().today();
    m_endretDato = today;
    m_fodselsdato = today.addDays(-1825);
    m_nesteOrmeKur = today;
    m_nesteFotPleie = today.addDays(1);
    m_startForbud = today.addDays(-1);
    m_treatmentListe->SetTreatmentListName(horsetexts::Treatmentsystem);
}

TAnimal::~TAnimal() = default;

double TAnimal::Vekt() const
{
    if (m_vektListe->count() == 0)
        return 0.0;
    if (Kategori() == TDyreKategori::Ungdyr)
        return m_dagensUngdyrVekt->Vekt();
    return m_vektListe->GetLast()->Vekt();
}

void TAnimal::SetDagensUngdyrVekt(const QDate &dato, double vekt)
{
    m_dagensUngdyrVekt->setDato(DateToDelphi(dato));
    m_dagensUngdyrVekt->setVekt(vekt);
}

int TAnimal::ManedAlder() const { return ManedAlder(clock().today()); }

int TAnimal::DrektighetsManed() const { return DrektighetsManed(clock().today()); }

int TAnimal::LaktasjonsManed() const { return LaktasjonsManed(clock().today()); }

int TAnimal::ManedAlder(const QDate &today) const { return AgeInMonths(Fodselsdato(), today) - 1; }

int TAnimal::DrektighetsManed(const QDate &today) const { return AgeInMonths(ParringsDato(), today); }

int TAnimal::LaktasjonsManed(const QDate &today) const { return AgeInMonths(PartusDato(), today); }

TArbeidsIntensitet ArbeidsIntensitetForMengde(double t, TArbeidsIntensitet current)
{
    if (!(t > 0))
        return current;
    if (t < 0.26)
        return TArbeidsIntensitet::Lett;
    if (t < 0.625)
        return TArbeidsIntensitet::Moderat;
    if (t < 0.9)
        return TArbeidsIntensitet::Hard;
    return TArbeidsIntensitet::Intens;
}

bool TAnimal::Utegang() const { return TreningsMengde() > 0.1009 && TreningsMengde() < 0.102; }

void TAnimal::SetUtegang(bool active)
{
    if (active && TreningsMengde() < UtegangTreningsMengde)
        SetTreningsMengde(UtegangTreningsMengde);
    else if (!active && Utegang())
        SetTreningsMengde(0.0);
}

Outcome TAnimal::LoadTreatmentsfromFile(const QString &fileName)
{
    registerTreatmentClasses();
    const Result<QByteArray> text = ReadComponentFile(fileName);
    if (!text)
        return text.outcome();
    const Result<ComponentBlock> horse = ParseComponentText(*text, fileName);
    if (!horse)
        return horse.outcome();
    for (const ComponentBlock &child : horse->children) {
        if (qstricmp(child.className.constData(), "TTreatmentList") != 0)
            continue;
        TTreatmentList read;
        // The block is read on its own: its lines count from where it stands in the file.
        if (const Outcome treatments = ReadComponentFromText(read, WriteComponentBlock(child), fileName, child.line);
            !treatments)
            return treatments;
        adoptTreatments(read);
    }
    m_treatmentListe->SetDominantTreatment();
    return {};
}

Outcome TAnimal::WriteToFile(const QString &fileName)
{
    // The feeds past a fault in the file's feed block are only in the file: keep it whole.
    if (const Outcome feeds = m_forListe->FeedBlockRead(); !feeds)
        return Fail(feedtexts::VoerNietGelezenNietOpgeslagen.arg(fileName, feeds.error()));
    m_forListe->SetEPString(m_forListe->GenerateEPString());
    return WriteComponentToFile(*this, fileName);
}

Outcome TAnimal::LoadFromFile(const QString &fileName)
{
    {
        const FileReadScope reading;
        const ComponentFileBytes text(fileName);
        if (!text.outcome())
            return text.outcome();
        // The horse's feeds are made when anything first asks for them (a start over thousands
        // of horses opens few of them): their block is kept, packed, meanwhile.
        const CutFeedListBlock cut = CutOwnerFeedListBlock(text.bytes());
        if (const Outcome read = ReadComponentFromText(*this, cut.firstLine ? cut.rest : text.bytes(), fileName);
            !read)
            return read;
        if (cut.firstLine)
            m_forListe->DeferFeedBlock(cut.block, fileName, cut.firstLine);
    }
    // Part of the read: the object takes this program's version and today's date quietly.
    m_nyopprettet = false;
    m_versjon = HestDataVersjon;
    m_endretDato = clock().today();
    if (!m_forListe->EPString().isEmpty())
        m_forListe->SetEPPropertiesFromEPString();
    m_forListe->SetEPString(m_forListe->GenerateEPString());
    m_treatmentListe->SetDominantTreatment();
    return {};
}

QList<StreamedObject *> TAnimal::streamedChildren() const
{
    QList<StreamedObject *> out;
    out.append(m_forListe);
    out.append(m_vektListe);
    out.append(m_treatmentListe);
    return out;
}

void TAnimal::defineProperties(ComponentFiler &filer)
{
    StreamedObject::defineProperties(filer);
    const auto memo = [&filer](const char *name, QByteArray &bytes) {
        filer.defineBinaryProperty(
            name, [&bytes](const QByteArray &data) { bytes = data; }, [&bytes] { return bytes; }, true);
    };
    const auto list = [&filer](const char *name, QStringList &lines) {
        filer.defineBinaryProperty(
            name, [&lines](const QByteArray &data) { lines = TextBytesToLines(data); },
            [&lines] { return LinesToWindows1252(lines); }, true);
    };
    memo("AvtegnMemo", m_avtegnMemo);
    memo("KondisjonMemo", m_kondisjonMemo);
    memo("EierOpplysningerMemo", m_eierOpplysningerMemo);
    memo("VetMemo", m_vetMemo);
    memo("WormingMemo", m_wormingMemo);
    memo("ShoeingMemo", m_shoeingMemo);
    list("Vaccinations", m_slVaccination);
    list("Worming", m_slWorming);
    list("Shoeing", m_slShoeing);
    list("VetTreatment", m_slVetTreatment);
    memo("DiaryMemo", m_diaryMemo);
    list("Treningsliste", m_slTreningsSessions);
}

void TAnimal::childLoaded(StreamedObject *child)
{
    if (auto *weighings = qobject_cast<TVektListe *>(child)) {
        takeVektListe(weighings);
        return;
    }
    if (auto *treatments = qobject_cast<TTreatmentList *>(child)) {
        if (treatments != m_treatmentListe) {
            adoptTreatments(*treatments);
            delete treatments;
        }
        return;
    }
    // The block's feeds join this horse's list; the block's own settings do not.
    if (m_forListe->AbsorbLoadedBlock(child))
        return;
    // A block of any other class has no place in a horse.
    delete child;
}

void TAnimal::takeVektListe(TVektListe *list)
{
    if (!list || list == m_vektListe)
        return;
    list->setParent(this);
    delete std::exchange(m_vektListe, list);
}

void TAnimal::adoptTreatments(TTreatmentList &loaded)
{
    if (&loaded == m_treatmentListe)
        return;
    const QList<TTreatmentObj *> read = loaded.Liste();
    for (TTreatmentObj *t : read)
        m_treatmentListe->AddTreatment(loaded.TakeTreatment(t));
    if (DateToDelphi(loaded.HorseOKToStartDate()) != 0)
        m_treatmentListe->SetHorseOKToStartDate(loaded.HorseOKToStartDate());
}

void TAnimal::forListeLoaded(TForListe *list)
{
    if (!list || list == m_forListe)
        return;
    list->setParent(this);
    delete std::exchange(m_forListe, list);
}

}  // namespace havrion
