#pragma once
// The requirement list: one TBehovsobj per nutrient, each holding one expression per
// animal category, stored as "behovsliste.txt" in the component text form.

#include <QDate>
#include <QList>
#include <QStringList>
#include <memory>

#include "foundation/componenttext.h"
#include "foundation/storedchange.h"

namespace havrion {

// The requirement of one nutrient: Behovsstrenger line k is the expression for the
// animal category of ordinal k (Ungdyr, Vedlikehold, Trening, Drektig, Lakterende,
// Avlsdyr, Udefinert).
// The number of expression lines an object can hold: one per category, Udefinert included.
inline constexpr int KategoriLinjer = 7;

class TBehovsobj : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TBehovsobj")
    Q_PROPERTY(int NutrientNo READ NutrientNo WRITE SetNutrientNo)
    Q_PROPERTY(QString GlobalNutrientName READ GlobalNutrientName WRITE SetGlobalNutrientName)
    Q_PROPERTY(QStringList Behovsstrenger READ Behovsstrenger WRITE SetBehovsstrenger)
public:
    Q_INVOKABLE explicit TBehovsobj(QObject *parent = nullptr);

    int NutrientNo() const { return m_nutrientNo; }
    void SetNutrientNo(int value) { SetStored(*this, m_nutrientNo, value); }
    QString GlobalNutrientName() const { return m_globalNutrientName; }
    void SetGlobalNutrientName(const QString &value) { SetStored(*this, m_globalNutrientName, value); }
    QStringList Behovsstrenger() const { return m_behovsstrenger; }
    void SetBehovsstrenger(const QStringList &value) { SetStored(*this, m_behovsstrenger, value); }

    // The expression for a category ordinal; empty when the list has no such line.
    QString Uttrykk(int kategori) const;

    // One object alone in its own file.
    Outcome LoadFromFile(const QString &fileName);
    Outcome writeToFile(const QString &fileName) const;

private:
    int m_nutrientNo = 0;
    QString m_globalNutrientName;
    QStringList m_behovsstrenger;
};

class TBehovsListe : public StreamedObject {
    Q_OBJECT
    Q_CLASSINFO("ComponentClass", "TBehovsListe")
    Q_PROPERTY(QString BehovslisteNavn READ BehovslisteNavn WRITE SetBehovslisteNavn)
    Q_PROPERTY(int SpraakNr READ SpraakNr WRITE SetSpraakNr)
    Q_PROPERTY(double Versjon READ Versjon WRITE SetVersjon)
    Q_PROPERTY(QDate EndretDato READ EndretDato WRITE SetEndretDato)
    Q_PROPERTY(int DyreartNr READ DyreartNr WRITE SetDyreartNr)
public:
    // An empty list named "Test-liste", changed today.
    Q_INVOKABLE explicit TBehovsListe(QObject *parent = nullptr);

    QString BehovslisteNavn() const { return m_behovslisteNavn; }
    void SetBehovslisteNavn(const QString &value) { SetStored(*this, m_behovslisteNavn, value); }
    int SpraakNr() const { return m_spraakNr; }
    void SetSpraakNr(int value) { SetStored(*this, m_spraakNr, value); }
    double Versjon() const { return m_versjon; }
    void SetVersjon(double value) { SetStored(*this, m_versjon, value); }
    QDate EndretDato() const { return m_endretDato; }
    void SetEndretDato(const QDate &value) { SetStored(*this, m_endretDato, value); }
    int DyreartNr() const { return m_dyreartNr; }
    void SetDyreartNr(int value) { SetStored(*this, m_dyreartNr, value); }

    // The object at the index, or nullptr when the index is out of range.
    TBehovsobj *GetBehov(int index) const;
    // Replaces the object at the index (the old one is freed), or appends it when the
    // index is not below the count. The list takes ownership.
    void Setbehov(int index, TBehovsobj *behov);
    void add(TBehovsobj *behov);
    int AntallBehovsobjekter() const { return int(m_liste.size()); }
    QStringList NutrientNames() const;
    // Removes and frees every object.
    void clear();

    // Line `kategori` of the object's expressions becomes `uttrykk` (missing lines before it
    // are added empty). Emits changed() and returns true on a real change; false for an
    // index or category out of range and for an unchanged text.
    bool SetUttrykk(int index, int kategori, const QString &uttrykk);
    // Takes the properties and the requirement objects of `other` (left empty) in place of
    // its own, and emits changed(): whoever holds this list keeps holding it.
    void TakeOver(TBehovsListe &other);

    // Reads the file into this list: the list's properties, and one requirement object
    // appended per nested block, in file order. On failure the list keeps
    // what was read before the error.
    Outcome LoadFromFile(const QString &fileName);
    // Writes the list with one nested block per object; the list is left unchanged.
    Outcome writeToFile(const QString &fileName) const;

    QList<StreamedObject *> streamedChildren() const override;
    void childLoaded(StreamedObject *child) override;

private:
    QString m_behovslisteNavn;
    int m_spraakNr = 0;
    double m_versjon = 0;
    QDate m_endretDato;
    int m_dyreartNr = 0;
    QList<TBehovsobj *> m_liste;
};

// Registers the classes of the requirement list for the component text reader.
void RegisterBehovsListeClasses();

// The process-wide requirement list (created on first use, empty until loaded).
TBehovsListe &GlobalBehovsListe();

// Loads the global list from its file at program start. A missing or unreadable file gives
// the reason (with the file), for the caller to show once; the list keeps what was read
// before the error. It shows nothing.
Outcome LoadGlobalBehovsListe(const QString &fileName);

}  // namespace havrion
