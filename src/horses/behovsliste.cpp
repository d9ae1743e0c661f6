#include "horses/behovsliste.h"

#include "foundation/clock.h"

#include <utility>

namespace havrion {

TBehovsobj::TBehovsobj(QObject *parent) : StreamedObject(parent) {}

QString TBehovsobj::Uttrykk(int kategori) const
{
    return kategori >= 0 && kategori < m_behovsstrenger.size() ? m_behovsstrenger.at(kategori) : QString();
}

Outcome TBehovsobj::LoadFromFile(const QString &fileName) { return LoadComponentFromFile(*this, fileName); }

Outcome TBehovsobj::writeToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

TBehovsListe::TBehovsListe(QObject *parent)
    : StreamedObject(parent), m_behovslisteNavn(QStringLiteral("Test-liste")), m_endretDato(clock().today())
{}

TBehovsobj *TBehovsListe::GetBehov(int index) const
{
    return index >= 0 && index < m_liste.size() ? m_liste.at(index) : nullptr;
}

void TBehovsListe::Setbehov(int index, TBehovsobj *behov)
{
    if (!behov)
        return;
    if (index < 0 || index >= m_liste.size()) {
        add(behov);
        return;
    }
    TBehovsobj *old = m_liste.at(index);
    if (old == behov)
        return;
    behov->setParent(this);
    m_liste[index] = behov;
    delete old;
}

void TBehovsListe::add(TBehovsobj *behov)
{
    if (!behov || m_liste.contains(behov))
        return;
    behov->setParent(this);
    m_liste.append(behov);
}

QStringList TBehovsListe::NutrientNames() const
{
    QStringList names;
    for (const TBehovsobj *b : m_liste)
        names << b->GlobalNutrientName();
    return names;
}

void TBehovsListe::clear()
{
    const QList<TBehovsobj *> old = m_liste;
    m_liste.clear();
    for (auto it = old.crbegin(); it != old.crend(); ++it)
        delete *it;
}

bool TBehovsListe::SetUttrykk(int index, int kategori, const QString &uttrykk)
{
    TBehovsobj *behov = GetBehov(index);
    if (!behov || kategori < 0 || kategori >= KategoriLinjer)
        return false;
    QStringList lines = behov->Behovsstrenger();
    if (behov->Uttrykk(kategori) == uttrykk && kategori < lines.size())
        return false;
    while (lines.size() <= kategori)
        lines.append(QString());
    lines[kategori] = uttrykk;
    behov->SetBehovsstrenger(lines);
    emit changed();
    return true;
}

void TBehovsListe::TakeOver(TBehovsListe &other)
{
    if (&other == this)
        return;
    clear();
    m_behovslisteNavn = other.m_behovslisteNavn;
    m_spraakNr = other.m_spraakNr;
    m_versjon = other.m_versjon;
    m_endretDato = other.m_endretDato;
    m_dyreartNr = other.m_dyreartNr;
    const QList<TBehovsobj *> taken = std::exchange(other.m_liste, {});
    for (TBehovsobj *behov : taken)
        add(behov);
    emit changed();
}

Outcome TBehovsListe::LoadFromFile(const QString &fileName) { return LoadComponentFromFile(*this, fileName); }

Outcome TBehovsListe::writeToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

QList<StreamedObject *> TBehovsListe::streamedChildren() const
{
    QList<StreamedObject *> children;
    for (TBehovsobj *b : m_liste)
        children << b;
    return children;
}

void TBehovsListe::childLoaded(StreamedObject *child)
{
    if (auto *behov = qobject_cast<TBehovsobj *>(child))
        add(behov);
}

void RegisterBehovsListeClasses()
{
    static const bool registered = [] {
        ComponentRegistry::registerClass<TBehovsListe>();
        ComponentRegistry::registerClass<TBehovsobj>();
        return true;
    }();
    Q_UNUSED(registered)
}

TBehovsListe &GlobalBehovsListe()
{
    static TBehovsListe *list = new TBehovsListe;  // lives until the program ends
    return *list;
}

Outcome LoadGlobalBehovsListe(const QString &fileName)
{
    RegisterBehovsListeClasses();
    return GlobalBehovsListe().LoadFromFile(fileName);
}

}  // namespace havrion
