#include "windows/common/dlgbilde_hest.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "foundation/infoviewer.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"
#include "ui_dlgbilde_hest.h"
#include "windows/common/windowtexts.h"

namespace havrion {

QString NotAPictureMessage(const QString &fileName, const QString &reason)
{
    return windowtexts::GeenToonbareAfbeelding.arg(QDir::toNativeSeparators(fileName), reason);
}

TdlgBilde_Hest::TdlgBilde_Hest(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TdlgBilde_Hest>())
{
    ui->setupUi(this);
    edFileName = ui->edFileName;
    btnBrowseUserPicture = ui->btnBrowseUserPicture;
    Panel1 = ui->Panel1;
    Image1 = ui->Image1;
    lbHorseImage = ui->lbHorseImage;
    lblFreePicture = ui->lblFreePicture;
    lblBreedPicture = ui->lblBreedPicture;
    btnOK = ui->btnOK;
    btnAvbryt = ui->btnAvbryt;

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAvbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBrowseUserPicture, &QToolButton::clicked, this, &TdlgBilde_Hest::btnBrowseUserPictureClick);
    connect(lbHorseImage, &QListWidget::itemDoubleClicked, this, &TdlgBilde_Hest::lbHorseImageDblClick);
}

TdlgBilde_Hest::~TdlgBilde_Hest() = default;

void TdlgBilde_Hest::fillBreeds()
{
    lbHorseImage->clear();
    for (const BreedWeightRec &breed : nationalTables().BreedWeights)
        lbHorseImage->addItem(breed.BreedName);
}

void TdlgBilde_Hest::fillBreeds(const QStringList &names, const QStringList &pictures)
{
    lbHorseImage->clear();
    for (int i = 0; i < names.size(); ++i) {
        auto *item = new QListWidgetItem(names.at(i), lbHorseImage);
        item->setData(Qt::UserRole, pictures.value(i));
    }
}

void TdlgBilde_Hest::showEvent(QShowEvent *event)
{
    const QString current = edFileName->text();
    if (!current.isEmpty() && QFileInfo(current).isFile())
        showPicture(current);
    QDialog::showEvent(event);
}

bool TdlgBilde_Hest::showPicture(const QString &fileName)
{
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        userMessages().warning(NotAPictureMessage(fileName, reader.errorString()));
        return false;
    }
    m_picture = image;
    edFileName->setText(fileName);
    Image1->setPixmap(QPixmap::fromImage(image));
    Panel1->setFixedWidth(PicturePanelWidth(image.width(), image.height(), Panel1->height(), Panel1->width()));
    return true;
}

void TdlgBilde_Hest::btnBrowseUserPictureClick()
{
    const QString current = edFileName->text();
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = userMessages().openFileName(QStringLiteral("Open bestand"), folder,
                                                       QStringLiteral("JPEG files (*.jpg) |*.JPG;*.JPEG"));
    if (!chosen.isEmpty())
        showPicture(chosen);
}

void TdlgBilde_Hest::lbHorseImageDblClick(QListWidgetItem *item)
{
    if (!item)
        return;  // nothing chosen: nothing changes
    // A list filled with its own pictures names each item's file; else the breed table's.
    const QVariant own = item->data(Qt::UserRole);
    if (own.isValid()) {
        const QString file = own.toString();
        if (!file.isEmpty() && QFileInfo(file).isFile())
            showPicture(file);
        return;
    }
    const QString file = BreedPictureFile(TPreferences::Imagesdirectory(), lbHorseImage->row(item));
    if (!file.isEmpty())
        showPicture(file);
}

}  // namespace havrion
