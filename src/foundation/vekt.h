#pragma once
// Weighings of a horse: TVekt is one weighing, TVektListe the horse's list, stored in
// the horse file as the binary property "Vekter" (one line per weighing).

#include <QByteArray>
#include <QDate>
#include <QList>

#include "foundation/componenttext.h"

namespace havrion {

class TVektListe;

class TVekt : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TVekt")
    // The day of the weighing as a date serial (days since 30 December 1899).
    Q_PROPERTY(double Dato READ Dato WRITE setDato)
    // The weight in kilograms.
    Q_PROPERTY(double Vekt READ Vekt WRITE setVekt)
public:
    Q_INVOKABLE explicit TVekt(QObject *owner = nullptr);

    // A real change is announced by the weighing and by the list that holds it.
    double Dato() const { return IntDato; }
    void setDato(double dato);
    double Vekt() const { return IntVekt; }
    void setVekt(double vekt);
    QDate date() const;

    Outcome writeToFile(const QString &fileName) const;
    Outcome LoadfromFile(const QString &fileName);

private:
    double IntDato = 0.0;
    double IntVekt = 0.0;
};

// The object that owns a weighing list and uses it as its weighings (the horse). When a
// file is read, the list read from it is handed over to its owner through this call.
class VektListeOwner {
public:
    virtual ~VektListeOwner() = default;
    virtual void takeVektListe(TVektListe *list) = 0;
};

class TVektListe : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TVektListe")
public:
    Q_INVOKABLE explicit TVektListe(QObject *owner = nullptr);
    ~TVektListe() override;

    // Every operation that changes the weighings announces it once (changed()).
    int count() const { return int(Intliste.size()); }
    const QList<TVekt *> &Liste() const { return Intliste; }

    // Appends a new weighing.
    TVekt *Add(double dato, double vekt);
    TVekt *Add(const QDate &date, double vekt);
    // The weighing at the index, nullptr at or past the end; a negative index throws std::out_of_range.
    TVekt *GetVekt(int index) const;
    // Copies date and weight into the weighing at the index, or appends a new one at or
    // past the end; a negative index throws std::out_of_range.
    void SetVekt(int index, const TVekt &vekt);
    // Inserts a new weighing at the index (kept inside 0 .. count).
    TVekt *Insert(int index, const QDate &date, double vekt);
    // Removes and frees the weighing at the index; false when there is none.
    bool Delete(int index);
    void Clear();
    // Removes every weighing of exactly that date.
    void DeleteByDate(double dato);
    // Inserts the weighing (the list takes it over) before the first one on or after its date.
    void InsertByDate(TVekt *vektNode);

    TVekt *GetLast() const;
    // Latest / earliest date, first of equals; nullptr when empty.
    TVekt *GetLastDate_Node() const;
    TVekt *GetFirstdate_Node() const;
    // Highest weight, first of equals; nullptr when empty.
    TVekt *Max() const;
    // By date, ascending (stable).
    void SorterVekterEtterDato();

    // Changes whenever what the list stores changes (a hash of the "Vekter" bytes).
    int CheckSum() const;

    // The "Vekter" bytes: one line "dd-mm-yyyyx" + weight (whole kilos, padded) per weighing.
    QByteArray WriteVekter() const;
    // Appends the weighings of "Vekter" bytes. A bad date line throws ConversionError;
    // the weighings read before it stay.
    void ReadVekter(const QByteArray &bytes);

    // Declares "Vekter"; when reading, hands this list over to its owner.
    void defineProperties(ComponentFiler &filer) override;
    // The weighings are stored in "Vekter", never as nested blocks.
    QList<StreamedObject *> streamedChildren() const override { return {}; }

private:
    QList<TVekt *> Intliste;
};

// Registers TVekt and TVektListe for the component text form.
void registerWeighingClasses();

}  // namespace havrion
