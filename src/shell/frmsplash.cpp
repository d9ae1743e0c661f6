#include "shell/frmsplash.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <sys/mman.h>

#include <cstring>

#include "register/programstart.h"
#include "foundation/clock.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/webservice.h"
#include "platform/safesave.h"
#include "shell/mainwindow.h"
#include "shell/shelltexts.h"
#include "windows/common/clicklabel.h"
#include "windows/common/imagelist.h"
#include "windows/common/infochild.h"
#include "windows/common/windowplacement.h"

namespace havrion {

namespace {

constexpr int kWidth = 805;
constexpr int kHeight = 584;

// The drawn picture is kept in the cache folder as the bytes of the image, behind a small
// header (tag, width, height, bytes a line), so that a start reads it instead of drawing
// it. The file's name carries what the picture shows (size, version) and the revision of
// the drawing: a change of either gives a new file.
constexpr char kKeptTag[8] = {'H', 'V', 'S', 'P', 'L', 'A', 'S', 'H'};
constexpr int kDrawingRevision = 1;

struct KeptHeader {
    char tag[8];
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 reserved[3];
};
static_assert(sizeof(KeptHeader) == 32);

QString keptSplashFile(const QSize &size)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/splash-%1x%2-%3-r%4.raw")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(ShellState::ProgramVersionText())
                        .arg(kDrawingRevision);
}

struct KeptMapping {
    void *address;
    size_t length;
};

void unmapKept(void *info)
{
    auto *mapping = static_cast<KeptMapping *>(info);
    ::munmap(mapping->address, mapping->length);
    delete mapping;
}

// The kept picture of that size, read straight from the file's pages (the file is only
// ever replaced whole, never rewritten in place); a null image when there is none or it
// does not fit.
QImage readKeptSplash(const QString &fileName, const QSize &size)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    const qint64 length = qint64(sizeof(KeptHeader)) + bytesPerLine * size.height();
    KeptHeader header{};
    if (size.isEmpty() || file.size() != length ||
        file.read(reinterpret_cast<char *>(&header), sizeof header) != qint64(sizeof header) ||
        std::memcmp(header.tag, kKeptTag, sizeof kKeptTag) != 0 || header.width != size.width() ||
        header.height != size.height() || header.bytesPerLine != bytesPerLine)
        return {};
    void *address = ::mmap(nullptr, size_t(length), PROT_READ, MAP_PRIVATE, file.handle(), 0);
    if (address == MAP_FAILED)
        return {};
    auto *mapping = new KeptMapping{address, size_t(length)};
    return QImage(static_cast<const uchar *>(address) + sizeof(KeptHeader), size.width(), size.height(), bytesPerLine,
                  QImage::Format_RGB32, unmapKept, mapping);
}

// Keeps the picture for the next start; a failure only means it is drawn again then.
void keepSplash(const QString &fileName, const QImage &image)
{
    if (fileName.isEmpty() || !QDir().mkpath(QFileInfo(fileName).path()))
        return;
    KeptHeader header{};
    std::memcpy(header.tag, kKeptTag, sizeof kKeptTag);
    header.width = image.width();
    header.height = image.height();
    header.bytesPerLine = qint32(image.bytesPerLine());
    SaveFileInPieces(
        fileName,
        [&](const SavePieceWriter &write) {
            write(QByteArrayView(reinterpret_cast<const char *>(&header), sizeof header));
            write(QByteArrayView(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()));
        },
        SaveKind::Regenerated);
}

// White text over the picture (a label paints no background of its own).
void whiteText(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}

TClickLabel *clickLabel(QWidget *parent, const char *name)
{
    auto *l = new TClickLabel(QString(), parent);
    l->setObjectName(QLatin1String(name));
    whiteText(l);
    QFont font = l->font();
    font.setPointSize(18);
    font.setBold(true);
    l->setFont(font);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

}  // namespace

TfrmSplash::TfrmSplash(Tmainform *mainForm, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Window), m_main(mainForm)
{
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(kWidth, kHeight);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(rect());
    imgSplash = new QLabel(Panel1);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setGeometry(Panel1->rect());
    imgSplash->setScaledContents(true);
    lblUserName = new QLabel(Panel1);
    lblUserName->setObjectName(QStringLiteral("lblUserName"));
    whiteText(lblUserName);
    lblUserName->setGeometry(24, kHeight - 40, 400, 24);
    lblStart = clickLabel(Panel1, "lblStart");
    lblHjelp = clickLabel(Panel1, "lblHjelp");
    lblClose = clickLabel(Panel1, "lblClose");
    // The clickable labels stand at three quarters of the width.
    const int left = qRound(kWidth * 0.75);
    lblStart->setGeometry(left, 300, kWidth - left - 10, 36);
    lblHjelp->setGeometry(left, 345, kWidth - left - 10, 36);
    lblClose->setGeometry(left, 390, kWidth - left - 10, 36);
    lblConsultantName = new QLabel(Panel1);
    lblConsultantName->setObjectName(QStringLiteral("lblConsultantName"));
    lblConsultantName->hide();
    imgSplash46 = new QLabel(Panel1);
    imgSplash46->setObjectName(QStringLiteral("imgSplash46"));
    imgSplash45 = new QLabel(Panel1);
    imgSplash45->setObjectName(QStringLiteral("imgSplash45"));
    imgSplash46->hide();
    imgSplash45->hide();
    connect(lblStart, &TClickLabel::clicked, this, &TfrmSplash::lblStartClick);
    connect(lblStart, &TClickLabel::doubleClicked, this, &TfrmSplash::lblStartClick);
    connect(lblHjelp, &TClickLabel::clicked, this, &TfrmSplash::lblHjelpClick);
    connect(lblHjelp, &TClickLabel::doubleClicked, this, &TfrmSplash::lblHjelpClick);
    connect(lblClose, &TClickLabel::clicked, this, &TfrmSplash::closeRequested);
    connect(lblClose, &TClickLabel::doubleClicked, this, &TfrmSplash::closeRequested);
    if (m_main)
        connect(m_main, &Tmainform::FormClick, this, &QWidget::hide);
    CentreOnScreen(this);
    LoadSplashPicture();
    Oversett();
}

QPixmap TfrmSplash::drawnSplash(const QSize &size)
{
    const QString kept = keptSplashFile(size);
    QImage image = readKeptSplash(kept, size);
    if (image.isNull()) {
        image = drawSplashImage(size);
        keepSplash(kept, image);
    }
    return QPixmap::fromImage(std::move(image));
}

QImage TfrmSplash::drawSplashImage(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0x2e, 0x5c, 0x3a));
    sky.setColorAt(1, QColor(0x8a, 0xb8, 0x6a));
    p.fillRect(image.rect(), sky);
    // A meadow and a horse from the program's own pictures.
    p.setBrush(QColor(0x6f, 0x9a, 0x4f));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(-size.width() * 0.2, size.height() * 0.68, size.width() * 1.4, size.height() * 0.7));
    TImageList::icon(19).paint(&p, QRect(size.width() / 10, size.height() / 4, size.height() / 2, size.height() / 2));
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(size.height() / 7);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(0, size.height() / 14, size.width(), size.height() / 5), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Havrion"));
    QFont line = title;
    line.setPixelSize(size.height() / 30);
    line.setBold(false);
    p.setFont(line);
    p.drawText(QRect(0, size.height() / 14 + size.height() / 5, size.width(), size.height() / 18), Qt::AlignHCenter,
               QString::fromUtf8(shellwords::Versie) + QLatin1Char(' ') + ShellState::ProgramVersionText());
    p.end();
    return image;
}

bool TfrmSplash::LoadSplashPicture()
{
    const QString file = TPreferences::Imagesdirectory() + SplashPictureFileName(clock().today());
    QPixmap picture;
    auto load = [&] { return QFileInfo(file).size() > 0 && picture.load(file); };
    bool loaded = load();
    if (!loaded && shellState().online && HasPreferences()) {
        // Only a picture that decodes replaces the local file; a failure is not told.
        DownloadToFile(m_main ? m_main->Vendrelhttp() : vendrelHttp(),
                       preferences().VendrelGeneralResourceURL(SplashPictureFileName(clock().today())), file,
                       PictureReply, nullptr);
        loaded = load();
    }
    m_pictureLoaded = loaded;
    imgSplash->setPixmap(loaded ? picture : drawnSplash(size()));
    return loaded;
}

void TfrmSplash::Oversett()
{
    lblStart->setText(QString::fromUtf8(shellwords::Start));
    lblHjelp->setText(QString::fromUtf8(shellwords::Help));
    lblClose->setText(QString::fromUtf8(shellwords::Sluiten));
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lblUserName->setText(shellState().userName);
    Oversett();
    const int country = HasPreferences() ? preferences().GSpraakNr : 0;
    imgSplash45->setVisible(country == 45 && imgSplash45->pixmap().isNull() == false);
    imgSplash46->setVisible(country == 46 && imgSplash46->pixmap().isNull() == false);
    if (m_main) {
        m_main->resize(width() - 10, height() - 50);
        m_main->move(pos());
    }
}

void TfrmSplash::StartMainForm()
{
    if (!m_main)
        return;
    // The saved size is set before the window shows, so that it is laid out and painted
    // once, at that size.
    if (HasPreferences() && preferences().MainFormHeight > 0 && preferences().MainFormWidth > 0)
        m_main->resize(preferences().MainFormWidth, preferences().MainFormHeight);
    m_main->show();
    if (HasPreferences()) {
        const TPreferences &prefs = preferences();
        m_main->centreOnScreen();
        if (prefs.MainFormWindowState == TPreferences::wsMaximized)
            m_main->showMaximized();
        else if (prefs.MainFormWindowState == TPreferences::wsMinimized)
            m_main->showMinimized();
    } else {
        m_main->showMaximized();
    }
    m_main->Oversett();
    m_main->InitialiserMain2();
}

void TfrmSplash::lblStartClick()
{
    hide();
    StartMainForm();
}

void TfrmSplash::lblHjelpClick()
{
    hide();
    StartMainForm();
    if (HasPreferences())
        VisHelpScreenURL(QStringLiteral("Starthelp Havrion"), preferences().LocalInfofilePath());
}

}  // namespace havrion
