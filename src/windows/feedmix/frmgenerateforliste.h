#pragma once
// TfrmGenerateForliste: the feed-list generator dialog. It rebuilds a target feed list from
// the brands of a source list the user picks (feeds/forlistegenerator.h holds the rules and
// texts). The caller sets the caption, the target and the names of the source lists;
// EditByBrands runs the whole edit: the dialog modally, and on any end but OK the list as it
// stood.

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace Ui {
class TfrmGenerateForliste;
}

namespace havrion {

class ModelRegister;
class TForListe;

class TfrmGenerateForliste : public QDialog {
    Q_OBJECT
public:
    // models: where source lists are found by name (the program's register outlives the dialog).
    explicit TfrmGenerateForliste(const ModelRegister *models, QWidget *parent = nullptr);
    ~TfrmGenerateForliste() override;

    // What the caller sets before showing it: the caption, the target list and the names of
    // the lists offered as the source (the first is chosen).
    void prepare(const QString &caption, TForListe &target, const QStringList &sourceNames);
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

    std::unique_ptr<Ui::TfrmGenerateForliste> ui;
    const ModelRegister *m_models = nullptr;
    QPointer<TForListe> m_out;
    QPointer<TForListe> m_in;
    bool m_oppdater = true;
};

}  // namespace havrion
