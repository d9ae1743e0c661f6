#include "windows/common/dlgbilde_hest.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/infoviewer.h"
#include "foundation/nationaltables.h"
#include "foundation/preferences.h"
#include "foundation/usermessages.h"

namespace havrion {
namespace {

constexpr int kPanelHeight = 169;
constexpr int kPanelDesignedWidth = 225;

}  // namespace

QString NotAPictureMessage(const QString &fileName, const QString &reason)
{
    return QStringLiteral("%1 is not a picture that can be shown (%2). The picture stays as it was.")
        .arg(QDir::toNativeSeparators(fileName), reason);
}

TdlgBilde_Hest::TdlgBilde_Hest(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgBilde_Hest"));
    setModal(true);

    lblFreePicture = new QLabel(this);
    lblFreePicture->setObjectName(QStringLiteral("lblFreePicture"));
    edFileName = new QLineEdit(this);
    edFileName->setObjectName(QStringLiteral("edFileName"));
    edFileName->setReadOnly(true);
    btnBrowseUserPicture = new QToolButton(this);
    btnBrowseUserPicture->setObjectName(QStringLiteral("btnBrowseUserPicture"));
    btnBrowseUserPicture->setText(QStringLiteral("..."));
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFixedSize(kPanelDesignedWidth, kPanelHeight);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Image1);

    lblBreedPicture = new QLabel(this);
    lblBreedPicture->setObjectName(QStringLiteral("lblBreedPicture"));
    lbHorseImage = new QListWidget(this);
    lbHorseImage->setObjectName(QStringLiteral("lbHorseImage"));

    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    btnAvbryt = new QPushButton(this);
    btnAvbryt->setObjectName(QStringLiteral("btnAvbryt"));

    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(edFileName, 1);
    fileRow->addWidget(btnBrowseUserPicture);
    auto *left = new QVBoxLayout;
    left->addWidget(lblFreePicture);
    left->addLayout(fileRow);
    left->addWidget(Panel1, 0, Qt::AlignHCenter);
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addWidget(lblBreedPicture);
    right->addWidget(lbHorseImage, 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnAvbryt);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAvbryt, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBrowseUserPicture, &QToolButton::clicked, this, &TdlgBilde_Hest::btnBrowseUserPictureClick);
    connect(lbHorseImage, &QListWidget::itemDoubleClicked, this, &TdlgBilde_Hest::lbHorseImageDblClick);
    oversett();
    resize(620, 340);
}

void TdlgBilde_Hest::oversett()
{
    setWindowTitle(QStringLiteral("Selecteer foto"));
    btnBrowseUserPicture->setToolTip(QStringLiteral("Klik voor selectie"));
    lblFreePicture->setText(QStringLiteral("Klik om ander beeld te selecteren"));
    lblBreedPicture->setText(QStringLiteral("Selecteer een nieuwe foto"));
    lbHorseImage->setToolTip(QStringLiteral("Dubbelklik om te selecteren"));
    btnAvbryt->setText(QStringLiteral("Annuleer"));
}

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
    oversett();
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
