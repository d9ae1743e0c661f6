#include "windows/feedmix/frmgenerateforliste.h"

#include <QShowEvent>
#include <QSignalBlocker>

#include "feeds/forliste.h"
#include "feeds/forlistegenerator.h"
#include "register/modelregister.h"
#include "ui_frmgenerateforliste.h"

namespace havrion {

TfrmGenerateForliste::TfrmGenerateForliste(const ModelRegister *models, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmGenerateForliste>()), m_models(models)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmGenerateForliste"));
    connect(ui->cbForlistevalg, &QComboBox::currentIndexChanged, this, [this] { cbForlistevalgChange(); });
    connect(ui->lbBrands, &QListWidget::itemChanged, this, [this] {
        if (m_oppdater)
            refreshBrandCount();
    });
    connect(ui->btnVelgAlle, &QPushButton::clicked, this, [this] { tickAll(true); });
    connect(ui->btnSlettvalg, &QPushButton::clicked, this, [this] { tickAll(false); });
    connect(ui->btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TfrmGenerateForliste::~TfrmGenerateForliste() = default;

void TfrmGenerateForliste::prepare(const QString &caption, TForListe &target, const QStringList &sourceNames)
{
    setWindowTitle(caption);
    m_out = &target;
    const QSignalBlocker quiet(ui->cbForlistevalg);
    ui->cbForlistevalg->clear();
    ui->cbForlistevalg->addItems(sourceNames);
    ui->cbForlistevalg->setCurrentIndex(sourceNames.isEmpty() ? -1 : 0);
}

void TfrmGenerateForliste::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmGenerateForliste::FormShow()
{
    m_in = nullptr;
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
    ui->gbSelections->setTitle(GeneratorSelectionsTitle(m_out ? m_out->NodeText() : QString()));
}

void TfrmGenerateForliste::cbForlistevalgChange()
{
    const QString name = ui->cbForlistevalg->currentText();
    m_in = m_models && !name.isEmpty() ? qobject_cast<TForListe *>(m_models->LeverForlisteNode(name)) : nullptr;
    if (!m_in)
        return;
    {
        const QSignalBlocker quiet(ui->lbBrands);
        ui->lbBrands->clear();
        for (const QString &brand : GeneratorBrands(*m_in)) {
            auto *item = new QListWidgetItem(brand, ui->lbBrands);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Checked);
        }
    }
    refreshBrandCount();
    ui->cbMaintainBrands->setText(GeneratorMaintainBrandsText(m_in->NodeText()));
    ui->gbBrands->setTitle(GeneratorBrandsTitle(m_in->NodeText()));
    ui->gbSelections->setVisible(m_out && m_out->Count() > 0);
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
    ui->lblBrands->setText(m_in ? GeneratorBrandCountText(*m_in, tickedBrands()) : QString());
}

void TfrmGenerateForliste::tickAll(bool ticked)
{
    m_oppdater = false;
    for (int i = 0; i < ui->lbBrands->count(); ++i)
        ui->lbBrands->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    m_oppdater = true;
    refreshBrandCount();
}

void TfrmGenerateForliste::btnOKClick()
{
    if (!m_in || !m_out) {
        reject();
        return;
    }
    ForlisteGeneratorChoice choice;
    choice.maintainGenerics = ui->cbMaintainGenerics->isChecked();
    choice.maintainOwnFeeds = ui->cbMaintainOwnFeeds->isChecked();
    choice.maintainBrands = ui->cbMaintainBrands->isChecked();
    choice.brands = tickedBrands();
    GenerateForliste(*m_out, *m_in, choice);
    accept();
}

bool TfrmGenerateForliste::EditByBrands(TForListe &list, const ModelRegister *models, const QString &caption,
                                        QWidget *parent)
{
    QStringList names = models ? models->Navneliste_AlleForlister() : QStringList();
    names.removeAll(list.NodeText());
    if (names.isEmpty())
        return false;
    ForlisteBrandEdit edit(list);
    TfrmGenerateForliste dialog(models, parent);
    dialog.prepare(caption, list, names);
    const bool ok = dialog.exec() == QDialog::Accepted;
    edit.finish(ok);
    return ok;
}

}  // namespace havrion
