#pragma once
// The feed-list generator: rebuilds a target feed list from the brands of a source list.
// The target is thinned to the feeds the user keeps (generic feeds, own feeds, or all of
// them), then every feed of the chosen brands of the source that the target does not hold
// by name is appended as a copy. The generator dialog (windows/feedmix) shows the choice;
// the rules and the texts it shows live here.
//
// ForlisteBrandEdit is the session around the dialog: it keeps the list as it stood, and
// when the dialog does not end with OK the list stands exactly as before (its feeds, their
// order and every stored value).

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

namespace havrion {

class TFor;
class TForListe;

// What the user chose in the dialog.
struct ForlisteGeneratorChoice {
    bool maintainGenerics = true;  // cbMaintainGenerics
    bool maintainOwnFeeds = true;  // cbMaintainOwnFeeds
    bool maintainBrands = false;   // cbMaintainBrands: no target feed is removed
    QStringList brands;            // the ticked brands of the source
};

// The brands the source offers: its feeds' brands without the generic brand (and without an
// empty one), each once (letter case ignored), sorted.
QStringList GeneratorBrands(const TForListe &source);

// Rebuilds the target from the source by the choice (see the top of this file); both lists'
// selections are cleared afterwards. Nothing happens when the target and the source are the
// same list.
void GenerateForliste(TForListe &target, TForListe &source, const ForlisteGeneratorChoice &choice);

// ---- Texts of the dialog ------------------------------------------------------------------------
// gbSelections: "Selectie voederalternatieven in <target>".
QString GeneratorSelectionsTitle(const QString &targetName);
// cbMaintainBrands: "Behoud merken die niet aanwezig zijn op de voederlijst <source>".
QString GeneratorMaintainBrandsText(const QString &sourceName);
// gbBrands: "Klik voor selectie: Merken van <source>".
QString GeneratorBrandsTitle(const QString &sourceName);
// lblBrands: "<n> Merken Geselecteerd (<feeds> Voeder(s))", feeds counted in the source.
QString GeneratorBrandCountText(const TForListe &source, const QStringList &tickedBrands);

// ---- The session around the dialog ---------------------------------------------------------------
class ForlisteBrandEdit {
public:
    explicit ForlisteBrandEdit(TForListe &list);
    ~ForlisteBrandEdit();
    ForlisteBrandEdit(const ForlisteBrandEdit &) = delete;
    ForlisteBrandEdit &operator=(const ForlisteBrandEdit &) = delete;

    // Ends the session: accepted keeps the list as the dialog left it; otherwise a list that
    // changed is put back as it stood (an unchanged list is left alone, its feeds the same
    // objects). True when the list was put back.
    bool finish(bool accepted);

private:
    QPointer<TForListe> m_list;
    std::unique_ptr<TForListe> m_kept;
    QList<double> m_ufordelt;
    int m_checkSum = 0;
    bool m_finished = false;
};

}  // namespace havrion
