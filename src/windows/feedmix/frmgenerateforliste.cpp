/*
 * Lets the user choose a source list by name and tick its brands, then passes the ticks and the
 * keep options on as one choice. The dialog reads and rebuilds lists only through GeneratorLists;
 * ForListeGeneratorLists answers for ordinary feed lists by working directly on the dialog's m_out
 * and m_in. One of the prepare overloads has to run before the dialog is shown, because showing it
 * resets the state and loads the brands of the current name. After that a new name reloads the
 * brands, a tick recounts them, and OK generates before the dialog closes.
 */
#include "windows/feedmix/frmgenerateforliste.h"

#include <QShowEvent>
#include <QSignalBlocker>

#include "feeds/forliste.h"
#include "feeds/forlistegenerator.h"
#include "register/modelregister.h"
#include "ui_frmgenerateforliste.h"

namespace havrion {

// The first model's lists: the target, and the source found by name in the register.
class ForListeGeneratorLists : public GeneratorLists {
public:
    explicit ForListeGeneratorLists(TfrmGenerateForliste &dialog) : m_dialog(dialog) {}
    QString targetText() const override { return m_dialog.m_out ? m_dialog.m_out->NodeText() : QString(); }
    int targetCount() const override { return m_dialog.m_out ? m_dialog.m_out->Count() : 0; }
    bool chooseSource(const QString &name) override
    {
        // An empty name, an unknown one or a node that is not a TForListe all end as null, so a
        // failed choice also drops the source chosen before.
        m_dialog.m_in = m_dialog.m_models && !name.isEmpty()
                            ? qobject_cast<TForListe *>(m_dialog.m_models->LeverForlisteNode(name))
                            : nullptr;
        return !m_dialog.m_in.isNull();
    }
    QString sourceText() const override { return m_dialog.m_in ? m_dialog.m_in->NodeText() : QString(); }
    QStringList sourceBrands() const override
    {
        return m_dialog.m_in ? GeneratorBrands(*m_dialog.m_in) : QStringList();
    }
    QString brandCountText(const QStringList &tickedBrands) const override
    {
        return m_dialog.m_in ? GeneratorBrandCountText(*m_dialog.m_in, tickedBrands) : QString();
    }
    void generate(const ForlisteGeneratorChoice &choice) override
    {
        // Both are QPointers: a list deleted while the dialog is open reads as null here, and
        // nothing is generated.
        if (m_dialog.m_in && m_dialog.m_out)
            GenerateForliste(*m_dialog.m_out, *m_dialog.m_in, choice);
    }

private:
    // The dialog owns this object through m_ownLists, so the reference stays valid for as long as
    // it is used.
    TfrmGenerateForliste &m_dialog;
};

TfrmGenerateForliste::TfrmGenerateForliste(const ModelRegister *models, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmGenerateForliste>()), m_models(models)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGenerateForliste"));
    connect(ui->cbForlistevalg, &QComboBox::currentIndexChanged, this, [this] { cbForlistevalgChange(); });
    // tickAll clears m_oppdater while it changes the items, which keeps this from recounting once
    // per item.
    connect(ui->lbBrands, &QListWidget::itemChanged, this, [this] {
        if (m_oppdater)
            refreshBrandCount();
    });
    connect(ui->btnVelgAlle, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(ui->btnSlettvalg, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Defaulted here because the unique_ptr to the Ui class needs the complete type, which only
// ui_frmgenerateforliste.h supplies.
TfrmGenerateForliste::~TfrmGenerateForliste() = default;

void TfrmGenerateForliste::prepare(const QString &caption, TForListe &target, const QStringList &sourceNames)
{
    m_out = &target;
    m_ownLists = std::make_unique<ForListeGeneratorLists>(*this);
    prepare(caption, *m_ownLists, sourceNames);
}

void TfrmGenerateForliste::prepare(const QString &caption, GeneratorLists &lists, const QStringList &sourceNames)
{
    setWindowTitle(caption);
    m_lists = &lists;
    // Filling the box would otherwise run cbForlistevalgChange before the dialog is shown;
    // FormShow makes that call itself. With no names the index is -1 and the current text is
    // empty, so no source gets chosen.
    const QSignalBlocker quiet(ui->cbForlistevalg);
    ui->cbForlistevalg->clear();
    ui->cbForlistevalg->addItems(sourceNames);
    ui->cbForlistevalg->setCurrentIndex(sourceNames.isEmpty() ? -1 : 0);
}

void TfrmGenerateForliste::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and must not reset the user's ticks.
    if (!event->spontaneous())
        FormShow();
}

void TfrmGenerateForliste::FormShow()
{
    // Puts the dialog back to its starting state on each show. Both group boxes stay hidden until
    // cbForlistevalgChange has found a source.
    m_in = nullptr;
    m_sourceChosen = false;
    m_oppdater = false;
    ui->lbBrands->clear();
    ui->cbMaintainGenerics->setChecked(true);
    ui->cbMaintainOwnFeeds->setChecked(true);
    ui->cbMaintainBrands->setChecked(false);
    ui->gbSelections->hide();
    ui->gbBrands->hide();
    m_oppdater = true;
    Oversett();
    cbForlistevalgChange();
}

void TfrmGenerateForliste::Oversett()
{
    ui->gbSelections->setTitle(GeneratorSelectionsTitle(m_lists ? m_lists->targetText() : QString()));
}

void TfrmGenerateForliste::cbForlistevalgChange()
{
    const QString name = ui->cbForlistevalg->currentText();
    // The name is looked up only when there are lists and a name. A true m_sourceChosen therefore
    // also means m_lists is set, which refreshBrandCount and btnOKClick rely on.
    m_sourceChosen = m_lists && !name.isEmpty() && m_lists->chooseSource(name);
    if (!m_sourceChosen)
        return;
    {
        // Each new item's flags and check state would emit itemChanged and count a half-filled
        // list. The blocker ends with this block, and the count is made once afterwards with every
        // brand ticked.
        const QSignalBlocker quiet(ui->lbBrands);
        ui->lbBrands->clear();
        for (const QString &brand : m_lists->sourceBrands()) {
            auto *item = new QListWidgetItem(brand, ui->lbBrands);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    refreshBrandCount();
    ui->cbMaintainBrands->setText(GeneratorMaintainBrandsText(m_lists->sourceText()));
    ui->gbBrands->setTitle(GeneratorBrandsTitle(m_lists->sourceText()));
    // The keep options matter only when the target already holds feeds: with 0 feeds the box stays
    // hidden, with 12 it shows. While hidden, the options keep the values from FormShow, and
    // btnOKClick still passes them on.
    ui->gbSelections->setVisible(m_lists->targetCount() > 0);
    ui->gbBrands->show();
}

QStringList TfrmGenerateForliste::tickedBrands() const
{
    QStringList brands;
    for (int i = 0; i < ui->lbBrands->count(); ++i)
        if (ui->lbBrands->item(i)->checkState() == Qt::Checked)
            brands << ui->lbBrands->item(i)->text();
    return brands;
}

void TfrmGenerateForliste::refreshBrandCount()
{
    ui->lblBrands->setText(m_sourceChosen ? m_lists->brandCountText(tickedBrands()) : QString());
}

void TfrmGenerateForliste::tickAll(bool ticked)
{
    // With 40 brands this gives one recount at the end instead of up to 40 on the way.
    m_oppdater = false;
    for (int i = 0; i < ui->lbBrands->count(); ++i)
        ui->lbBrands->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    m_oppdater = true;
    refreshBrandCount();
}

void TfrmGenerateForliste::btnOKClick()
{
    // Without a source OK ends as a rejection, so an accepted dialog means generate was called.
    if (!m_sourceChosen) {
        reject();
        return;
    }
    ForlisteGeneratorChoice choice;
    choice.maintainGenerics = ui->cbMaintainGenerics->isChecked();
    choice.maintainOwnFeeds = ui->cbMaintainOwnFeeds->isChecked();
    choice.maintainBrands = ui->cbMaintainBrands->isChecked();
    choice.brands = tickedBrands();
    m_lists->generate(choice);
    accept();
}

bool TfrmGenerateForliste::EditByBrands(TForListe &list, const ModelRegister *models, const QString &caption,
                                        QWidget *parent)
{
    QStringList names = models ? models->Navneliste_AlleForlister() : QStringList();
    // The list must not be offered as its own source. Matching is by name and takes out every
    // equal entry: A, B, A for a list named A leaves only B.
    names.removeAll(list.NodeText());
    if (names.isEmpty())
        return false;
    // Has to exist before the dialog can change the list, and is told the outcome only after exec
    // returns. Cancelling or closing the dialog gives finish a false.
    ForlisteBrandEdit edit(list);
    TfrmGenerateForliste dialog(models, parent);
    dialog.prepare(caption, list, names);
    const bool ok = dialog.exec() == QDialog::Accepted;
    edit.finish(ok);
    return ok;
}

}  // namespace havrion
