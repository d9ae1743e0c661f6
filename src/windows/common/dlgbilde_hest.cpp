#include "windows/common/dlgbilde_hest.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>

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

TdlgBilde_Hest::TdlgBilde_Hest(const WindowServices &services, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::TdlgBilde_Hest>()), m_services(services)
{
    ui->setupUi(this);

    connect(ui->btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnAvbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnBrowseUserPicture, &QToolButton::clicked, this, &TdlgBilde_Hest::btnBrowseUserPictureClick);
    connect(ui->lbHorseImage, &QListWidget::itemDoubleClicked, this, &TdlgBilde_Hest::lbHorseImageDblClick);
}

TdlgBilde_Hest::~TdlgBilde_Hest() = default;

QString TdlgBilde_Hest::fileName() const { return ui->edFileName->text(); }

void TdlgBilde_Hest::setFileName(const QString &fileName) { ui->edFileName->setText(fileName); }

void TdlgBilde_Hest::fillBreeds()
{
    ui->lbHorseImage->clear();
    for (const BreedWeightRec &breed : nationalTables().BreedWeights)
        ui->lbHorseImage->addItem(breed.BreedName);
}

void TdlgBilde_Hest::fillBreeds(const QStringList &names, const QStringList &pictures)
{
    ui->lbHorseImage->clear();
    for (int i = 0; i < names.size(); ++i) {
        auto *item = new QListWidgetItem(names.at(i), ui->lbHorseImage);
        item->setData(Qt::UserRole, pictures.value(i));
    }
}

void TdlgBilde_Hest::showEvent(QShowEvent *event)
{
    const QString current = ui->edFileName->text();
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
        m_services.messages().warning(NotAPictureMessage(fileName, reader.errorString()));
        return false;
    }
    m_picture = image;
    ui->edFileName->setText(fileName);
    ui->Image1->setPixmap(QPixmap::fromImage(image));
    ui->Panel1->setFixedWidth(PicturePanelWidth(image.width(), image.height(), ui->Panel1->height(), ui->Panel1->width()));
    return true;
}

void TdlgBilde_Hest::btnBrowseUserPictureClick()
{
    const QString current = ui->edFileName->text();
    const QString folder = current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
    const QString chosen = m_services.messages().openFileName(QStringLiteral("Open bestand"), folder,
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
    const QString file = BreedPictureFile(TPreferences::Imagesdirectory(), ui->lbHorseImage->row(item));
    if (!file.isEmpty())
        showPicture(file);
}

}  // namespace havrion
