#include "windows/horse_xml/frmdefinebreed.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "foundation/textroutines.h"
#include "foundation/usermessages.h"
#include "horses_xml/breed.h"
#include "horses_xml/horsexmltexts.h"
#include "windows/common/windowtexts.h"

namespace havrion {
namespace T = HorseXmlTexts;

TfrmDefineBreed::TfrmDefineBreed(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDefineBreed"));
    BloodTypeNames = BloodTypeTexts();
    setWindowTitle(windowtexts::GeefAfstamming);
    KiloRange = windowtexts::KiloRange;
    NameTag = horsexmltexts::NaamAfstamming;
    MaleweightTag = windowtexts::VolwassenMannelijk + KiloRange;
    FemaleWeightTag = windowtexts::VolwassenVrouwelijk + KiloRange;

    gbBreed = new QGroupBox(this);
    gbBreed->setObjectName(QStringLiteral("gbBreed"));
    vlBreed = new QTableWidget(0, 2, gbBreed);
    vlBreed->setObjectName(QStringLiteral("vlBreed"));
    vlBreed->setHorizontalHeaderLabels({windowtexts::Property, windowtexts::Waarde});
    vlBreed->verticalHeader()->hide();
    vlBreed->setColumnWidth(0, 190);
    vlBreed->setColumnWidth(1, 186);
    vlBreed->setMinimumWidth(190 + 186 + 4);
    auto *groupLayout = new QVBoxLayout(gbBreed);
    groupLayout->addWidget(vlBreed);

    btnSave = new QPushButton(windowtexts::SaveBreed, this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnCancel = new QPushButton(windowtexts::Cancel, this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbBreed);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, &TfrmDefineBreed::btnSaveClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmDefineBreed::btnCancelClick);
}

void TfrmDefineBreed::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmDefineBreed::addRow(const QString &key, const QString &value)
{
    const int row = vlBreed->rowCount();
    vlBreed->insertRow(row);
    auto *keyItem = new QTableWidgetItem(key);
    keyItem->setFlags(keyItem->flags() & ~Qt::ItemIsEditable);
    vlBreed->setItem(row, 0, keyItem);
    vlBreed->setItem(row, 1, new QTableWidgetItem(value));
}

void TfrmDefineBreed::FormShow()
{
    if (!Breed)
        return;
    vlBreed->setRowCount(0);
    addRow(NameTag, Breed->DisplayName(ActiveCountry));
    addRow(MaleweightTag, FloatToFixedPadded(5, 0, Breed->MaleWeight));
    addRow(FemaleWeightTag, FloatToFixedPadded(5, 0, Breed->FemaleWeight));
    addRow(windowtexts::Bloedtype, BloodTypeText(Breed->BloodType));
    // The blood type row picks from the three words.
    bloodTypeBox = new QComboBox(vlBreed);
    bloodTypeBox->setObjectName(QStringLiteral("vlBreedPickList"));
    bloodTypeBox->addItems(BloodTypeNames);
    bloodTypeBox->setCurrentText(BloodTypeText(Breed->BloodType));
    const int row = vlBreed->rowCount() - 1;
    connect(bloodTypeBox, &QComboBox::currentTextChanged, this,
            [this, row](const QString &text) { vlBreed->item(row, 1)->setText(text); });
    vlBreed->setCellWidget(row, 1, bloodTypeBox);
}

QString TfrmDefineBreed::rowValue(const QString &key) const
{
    for (int row = 0; row < vlBreed->rowCount(); ++row)
        if (vlBreed->item(row, 0) && vlBreed->item(row, 0)->text() == key)
            return vlBreed->item(row, 1) ? vlBreed->item(row, 1)->text() : QString();
    return QString();
}

void TfrmDefineBreed::setRowValue(const QString &key, const QString &value)
{
    for (int row = 0; row < vlBreed->rowCount(); ++row)
        if (vlBreed->item(row, 0) && vlBreed->item(row, 0)->text() == key) {
            vlBreed->item(row, 1)->setText(value);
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
    if (!message.isEmpty()) {
        userMessages().information(message);
        return;
    }
    vlBreed->setRowCount(0);
    accept();
}

void TfrmDefineBreed::btnCancelClick()
{
    vlBreed->setRowCount(0);
    reject();
}

}  // namespace havrion
