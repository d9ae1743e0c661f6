/*
 * Edits one breed in a two-column table that serves as the dialog's working copy. Showing the
 * dialog fills the table from the breed, and the breed is written only when Save passes the
 * table's texts to StoreDefinedBreed. Rows are found by the text of their first column, so the
 * captions built in the constructor are also the keys for reading and writing. The breed must be
 * set before the dialog is shown, or the table stays empty.
 */
#include "windows/horse_xml/frmdefinebreed.h"

#include <QComboBox>

#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses_xml/breed.h"
#include "horses_xml/horsexmltexts.h"
#include "ui_frmdefinebreed.h"
#include "windows/common/windowtexts.h"

namespace havrion {
namespace T = HorseXmlTexts;

TfrmDefineBreed::TfrmDefineBreed(const WindowServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TfrmDefineBreed>()), m_services(services)
{
    BloodTypeNames = BloodTypeTexts();
    setWindowTitle(windowtexts::GeefAfstamming);
    KiloRange = windowtexts::KiloRange;
    NameTag = horsexmltexts::NaamAfstamming;
    // These texts are both the visible captions and the lookup keys, so filling and saving must
    // use the same members; a caption built anew with another wording would find no row.
    MaleweightTag = windowtexts::VolwassenMannelijk + KiloRange;
    FemaleWeightTag = windowtexts::VolwassenVrouwelijk + KiloRange;

    ui->setupUi(this);
    ui->vlBreed->setHorizontalHeaderLabels({windowtexts::Property, windowtexts::Waarde});
    ui->vlBreed->setColumnWidth(0, 190);
    ui->vlBreed->setColumnWidth(1, 186);
    ui->vlBreed->setMinimumWidth(190 + 186 + 4);
    ui->btnSave->setText(windowtexts::SaveBreed);
    ui->btnCancel->setText(windowtexts::Cancel);

    connect(ui->btnSave, &QPushButton::clicked, this, &TfrmDefineBreed::btnSaveClick);
    connect(ui->btnCancel, &QPushButton::clicked, this, &TfrmDefineBreed::btnCancelClick);
}

TfrmDefineBreed::~TfrmDefineBreed() = default;

void TfrmDefineBreed::setBreed(TBreed *breed, int country)
{
    Breed = breed;
    ActiveCountry = country;
}

void TfrmDefineBreed::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

// Only the value column can be edited: a key changed by the user would no longer be found by
// rowValue.
void TfrmDefineBreed::addRow(const QString &key, const QString &value)
{
    const int row = ui->vlBreed->rowCount();
    ui->vlBreed->insertRow(row);
    auto *keyItem = new QTableWidgetItem(key);
    keyItem->setFlags(keyItem->flags() & ~Qt::ItemIsEditable);
    ui->vlBreed->setItem(row, 0, keyItem);
    ui->vlBreed->setItem(row, 1, new QTableWidgetItem(value));
}

void TfrmDefineBreed::FormShow()
{
    if (!Breed)
        return;
    // The dialog can be shown again, so rows from an earlier showing go before the new ones are
    // added.
    ui->vlBreed->setRowCount(0);
    addRow(NameTag, Breed->DisplayName(ActiveCountry));
    addRow(MaleweightTag, FloatToFixedPadded(5, 0, Breed->MaleWeight));
    addRow(FemaleWeightTag, FloatToFixedPadded(5, 0, Breed->FemaleWeight));
    addRow(windowtexts::Bloedtype, BloodTypeText(Breed->BloodType));
    // The blood type row picks from the three words.
    bloodTypeBox = new QComboBox(ui->vlBreed);
    bloodTypeBox->setObjectName(QStringLiteral("vlBreedPickList"));
    bloodTypeBox->addItems(BloodTypeNames);
    // Chosen before the connection below is made, so presetting the box does not write to the
    // cell.
    bloodTypeBox->setCurrentText(BloodTypeText(Breed->BloodType));
    const int row = ui->vlBreed->rowCount() - 1;
    // The box only covers the cell, while saving reads the cell's item; each choice is therefore
    // copied into the item. The row number is fixed here, so no row may be inserted above it
    // later.
    connect(bloodTypeBox, &QComboBox::currentTextChanged, this,
            [this, row](const QString &text) { ui->vlBreed->item(row, 1)->setText(text); });
    // The table owns the box from here on and deletes it with the row, so bloodTypeBox is of use
    // only while the rows exist.
    ui->vlBreed->setCellWidget(row, 1, bloodTypeBox);
}

QString TfrmDefineBreed::rowValue(const QString &key) const
{
    for (int row = 0; row < ui->vlBreed->rowCount(); ++row)
        if (ui->vlBreed->item(row, 0) && ui->vlBreed->item(row, 0)->text() == key)
            return ui->vlBreed->item(row, 1) ? ui->vlBreed->item(row, 1)->text() : QString();
    return QString();
}

void TfrmDefineBreed::setRowValue(const QString &key, const QString &value)
{
    for (int row = 0; row < ui->vlBreed->rowCount(); ++row)
        if (ui->vlBreed->item(row, 0) && ui->vlBreed->item(row, 0)->text() == key) {
            ui->vlBreed->item(row, 1)->setText(value);
            // The box hides the cell's text, so it has to follow a value set from code.
            if (key == windowtexts::Bloedtype && bloodTypeBox)
                bloodTypeBox->setCurrentText(value);
        }
}

void TfrmDefineBreed::btnSaveClick()
{
    setResult(0);
    if (!Breed)
        return;
    const QString message = StoreDefinedBreed(*Breed, ActiveCountry, rowValue(NameTag), rowValue(MaleweightTag),
                                              rowValue(FemaleWeightTag), rowValue(windowtexts::Bloedtype));
    // An empty message means the breed was stored. Otherwise the dialog stays open with the typed
    // rows intact, so the user can correct them.
    if (!message.isEmpty()) {
        m_services.messages().information(message);
        return;
    }
    // From here rowValue finds no rows and returns empty texts, so a caller must read the result
    // from the breed.
    ui->vlBreed->setRowCount(0);
    accept();
}

// What was typed lives only in the table, so emptying it drops the input and leaves the breed as
// it was.
void TfrmDefineBreed::btnCancelClick()
{
    ui->vlBreed->setRowCount(0);
    reject();
}

}  // namespace havrion
