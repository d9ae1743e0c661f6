#pragma once
// TfrmGenerateForliste: the feed-list generator dialog. It rebuilds a target feed list from
// the brands of a source list the user picks (feeds/forlistegenerator.h holds the rules and
// texts). The caller sets the caption, the target and the names of the source lists;
// EditByBrands runs the whole edit: the dialog modally, and on any end but OK the list as it
// stood. The same dialog serves the keyed feed lists through a GeneratorLists of their own.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace Ui {
class TfrmGenerateForliste;
}

#include "feeds/forlistegenerator.h"

namespace havrion {

class ModelRegister;
class TForListe;

// What the generator works on: the target list, and the source list chosen by name.
class GeneratorLists {
public:
    virtual ~GeneratorLists() = default;
    virtual QString targetText() const = 0;
    virtual int targetCount() const = 0;
    // Chooses the source of that name; false when there is none.
    virtual bool chooseSource(const QString &name) = 0;
    virtual QString sourceText() const = 0;
    virtual QStringList sourceBrands() const = 0;
    virtual QString brandCountText(const QStringList &tickedBrands) const = 0;
    // The OK: the target rebuilt from the chosen source.
    virtual void generate(const ForlisteGeneratorChoice &choice) = 0;
};

class TfrmGenerateForliste : public QDialog {
    Q_OBJECT
public:
    // models: where source lists are found by name (the program's register outlives the dialog).
    explicit TfrmGenerateForliste(const ModelRegister *models, QWidget *parent = nullptr);
    ~TfrmGenerateForliste() override;

    // What the caller sets before showing it: the caption, the target list and the names of
    // the lists offered as the source (the first is chosen).
    void prepare(const QString &caption, TForListe &target, const QStringList &sourceNames);
    // The same over lists of another kind (the caller keeps `lists` alive while the dialog lives).
    void prepare(const QString &caption, GeneratorLists &lists, const QStringList &sourceNames);
    TForListe *outForliste() const { return m_out; }
    TForListe *inForliste() const { return m_in; }

    // The whole edit by brands of the list: the dialog over the other lists of the register
    // (none offered: nothing happens), the list put back exactly unless it ends with OK.
    // True when the dialog ended with OK.
    static bool EditByBrands(TForListe &list, const ModelRegister *models, const QString &caption,
                             QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Oversett();
    void cbForlistevalgChange();
    void refreshBrandCount();
    void tickAll(bool ticked);
    QStringList tickedBrands() const;
    void btnOKClick();

    friend class ForListeGeneratorLists;
    std::unique_ptr<Ui::TfrmGenerateForliste> ui;
    const ModelRegister *m_models = nullptr;
    QPointer<TForListe> m_out;
    QPointer<TForListe> m_in;
    std::unique_ptr<GeneratorLists> m_ownLists;
    GeneratorLists *m_lists = nullptr;
    bool m_sourceChosen = false;
    bool m_oppdater = true;
};

}  // namespace havrion
