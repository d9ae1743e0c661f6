#include "foundation/vekt.h"

#include <QStringDecoder>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/foundationtexts.h"
#include "foundation/leadingnumber.h"
#include "foundation/storedchange.h"
#include "foundation/textroutines.h"
#include "platform/codepage.h"

namespace havrion {
namespace {

void checkIndex(int index)
{
    if (index < 0)
        throw std::out_of_range(QStringLiteral("List index out of bounds (%1)").arg(index).toStdString());
}

// A text file's bytes: a byte-order mark selects the encoding, else Windows-1252.
QString decodeText(const QByteArray &bytes)
{
    if (auto encoding = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*encoding);
        return decoder(bytes);
    }
    return fromWindows1252(bytes);
}

int wholeNumber(const QString &text, const QString &line)
{
    bool ok = !text.isEmpty();
    for (QChar c : text)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    if (!ok)
        throw ConversionError(foundationtexts::GeenWeging.arg(line));
    return text.toInt();
}

// The date part of a "Vekter" line: dd-mm-yyyy, dd.mm.yyyy, yyyy-mm-dd or yyyy.mm.dd.
QDate weighingDate(const QString &line)
{
    const qsizetype x = line.indexOf(QLatin1Char('x'));
    if (x < 0)
        throw ConversionError(foundationtexts::GeenWeging.arg(line));
    QString part = line.left(x);
    part.replace(QLatin1Char('.'), QLatin1Char('-'));
    if (part.size() < 10)
        throw ConversionError(foundationtexts::GeenWeging.arg(line));
    if (part.at(2) != QLatin1Char('-'))
        part = part.mid(8, 2) + QLatin1Char('-') + part.mid(5, 2) + QLatin1Char('-') + part.left(4);
    const QDate date(wholeNumber(part.mid(6, 4), line), wholeNumber(part.mid(3, 2), line),
                     wholeNumber(part.left(2), line));
    if (!date.isValid())
        throw ConversionError(foundationtexts::GeenDatum.arg(part.left(10)));
    return date;
}

// The first weighing that no later one beats; nullptr for an empty list.
template <typename Better>
TVekt *firstBest(const QList<TVekt *> &list, Better better)
{
    TVekt *best = nullptr;
    for (TVekt *v : list)
        if (!best || better(v, best))
            best = v;
    return best;
}

}  // namespace

// ---------------------------------------------------------------- TVekt

TVekt::TVekt(QObject *owner) : StreamedObject(owner) {}

QDate TVekt::date() const { return DelphiToDate(IntDato); }

namespace {

// A weighing that changed changes the list that holds it.
void announceInList(const TVekt &weighing)
{
    if (auto *list = qobject_cast<TVektListe *>(weighing.parent()))
        NotifyStoredChange(*list);
}

}  // namespace

void TVekt::setDato(double dato)
{
    if (SetStored(*this, IntDato, dato))
        announceInList(*this);
}

void TVekt::setVekt(double vekt)
{
    if (SetStored(*this, IntVekt, vekt))
        announceInList(*this);
}

Outcome TVekt::writeToFile(const QString &fileName) const { return WriteComponentToFile(*this, fileName); }

Outcome TVekt::LoadfromFile(const QString &fileName) { return LoadComponentFromFile(*this, fileName); }

// ---------------------------------------------------------------- TVektListe

TVektListe::TVektListe(QObject *owner) : StreamedObject(owner) {}

TVektListe::~TVektListe()
{
    qDeleteAll(Intliste);
    Intliste.clear();
}

TVekt *TVektListe::Add(double dato, double vekt)
{
    auto *weighing = new TVekt(this);
    weighing->setDato(dato);
    weighing->setVekt(vekt);
    Intliste.append(weighing);
    NotifyStoredChange(*this);
    return weighing;
}

TVekt *TVektListe::Add(const QDate &date, double vekt) { return Add(DateToDelphi(date), vekt); }

TVekt *TVektListe::GetVekt(int index) const
{
    checkIndex(index);
    return index < count() ? Intliste.at(index) : nullptr;
}

void TVektListe::SetVekt(int index, const TVekt &vekt)
{
    checkIndex(index);
    if (index < count()) {
        Intliste.at(index)->setDato(vekt.Dato());
        Intliste.at(index)->setVekt(vekt.Vekt());
    } else {
        Add(vekt.Dato(), vekt.Vekt());
    }
}

TVekt *TVektListe::Insert(int index, const QDate &date, double vekt)
{
    auto *weighing = new TVekt(this);
    weighing->setDato(DateToDelphi(date));
    weighing->setVekt(vekt);
    Intliste.insert(qBound(0, index, count()), weighing);
    NotifyStoredChange(*this);
    return weighing;
}

bool TVektListe::Delete(int index)
{
    if (index < 0 || index >= count())
        return false;
    delete Intliste.takeAt(index);
    NotifyStoredChange(*this);
    return true;
}

void TVektListe::Clear()
{
    if (Intliste.isEmpty())
        return;
    qDeleteAll(Intliste);
    Intliste.clear();
    NotifyStoredChange(*this);
}

void TVektListe::DeleteByDate(double dato)
{
    const qsizetype before = Intliste.size();
    for (qsizetype i = Intliste.size() - 1; i >= 0; --i) {
        if (Intliste.at(i)->Dato() == dato)
            delete Intliste.takeAt(i);
    }
    if (Intliste.size() != before)
        NotifyStoredChange(*this);
}

void TVektListe::InsertByDate(TVekt *vektNode)
{
    if (!vektNode)
        return;
    vektNode->setParent(this);
    auto at = std::find_if(Intliste.begin(), Intliste.end(),
                           [vektNode](const TVekt *v) { return v->Dato() >= vektNode->Dato(); });
    Intliste.insert(at, vektNode);
    NotifyStoredChange(*this);
}

TVekt *TVektListe::GetLast() const { return Intliste.isEmpty() ? nullptr : Intliste.last(); }

TVekt *TVektListe::GetLastDate_Node() const
{
    return firstBest(Intliste, [](const TVekt *a, const TVekt *b) { return a->Dato() > b->Dato(); });
}

TVekt *TVektListe::GetFirstdate_Node() const
{
    return firstBest(Intliste, [](const TVekt *a, const TVekt *b) { return a->Dato() < b->Dato(); });
}

TVekt *TVektListe::Max() const
{
    return firstBest(Intliste, [](const TVekt *a, const TVekt *b) { return a->Vekt() > b->Vekt(); });
}

void TVektListe::SorterVekterEtterDato()
{
    const QList<TVekt *> before = Intliste;
    std::stable_sort(Intliste.begin(), Intliste.end(),
                     [](const TVekt *a, const TVekt *b) { return a->Dato() < b->Dato(); });
    if (Intliste != before)
        NotifyStoredChange(*this);
}

int TVektListe::CheckSum() const { return ChecksumOfBytes(WriteVekter()); }

QByteArray TVektListe::WriteVekter() const
{
    QString text;
    for (const TVekt *v : Intliste)
        text += v->date().toString(QStringLiteral("dd-MM-yyyy")) + QLatin1Char('x') +
                FloatToFixedPadded(6, 0, v->Vekt()) + QStringLiteral("\r\n");
    return toWindows1252(text);
}

void TVektListe::ReadVekter(const QByteArray &bytes)
{
    QString text = decodeText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QDate date = weighingDate(line);
        Add(date, LeadingReal(line.mid(line.indexOf(QLatin1Char('x')) + 1)));
    }
}

void TVektListe::defineProperties(ComponentFiler &filer)
{
    StreamedObject::defineProperties(filer);
    filer.defineBinaryProperty(
        "Vekter", [this](const QByteArray &bytes) { ReadVekter(bytes); }, [this] { return WriteVekter(); }, true);
    if (filer.isReading())
        if (auto *owner = dynamic_cast<VektListeOwner *>(parent()))
            owner->takeVektListe(this);
}

void registerWeighingClasses()
{
    static const bool registered = [] {
        ComponentRegistry::registerClass<TVekt>();
        ComponentRegistry::registerClass<TVektListe>();
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace havrion
