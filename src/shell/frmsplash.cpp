#include "shell/frmsplash.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTimer>

#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/webservice.h"
#include "register/programstart.h"
#include "shell/mainwindow.h"
#include "shell/shelltexts.h"
#include "ui_frmsplash.h"
#include "widgets/clicklabel.h"
#include "widgets/imagelist.h"
#include "widgets/windowplacement.h"
#include "windows/common/info_child.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace {

constexpr int kWidth = 805;
constexpr int kHeight = 584;
// How long the start runs before its picture shows.
constexpr int kStartPictureDelayMs = 200;

// White text over the picture (a label paints no background of its own).
void whiteText(QLabel *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
}

}  // namespace

TfrmSplash::TfrmSplash(const WindowServices &services, Tmainform *mainForm, QWidget *parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Window),
      ui(std::make_unique<Ui::TfrmSplash>()), m_services(services), m_main(mainForm)
{
    // The form lays the labels over the picture, the clickable ones at three quarters of
    // the width.
    ui->setupUi(this);
    setFixedSize(kWidth, kHeight);
    for (QLabel *label : std::initializer_list<QLabel *>{ui->lblUserName, ui->lblStart, ui->lblHjelp, ui->lblClose})
        whiteText(label);
    ui->lblStart->setText(windowtexts::Start);
    ui->lblHjelp->setText(windowtexts::Help);
    ui->lblClose->setText(windowtexts::Sluiten);
    connect(ui->lblStart, &TClickLabel::clicked, this, &TfrmSplash::lblStartClick);
    connect(ui->lblStart, &TClickLabel::doubleClicked, this, &TfrmSplash::lblStartClick);
    connect(ui->lblHjelp, &TClickLabel::clicked, this, &TfrmSplash::lblHjelpClick);
    connect(ui->lblHjelp, &TClickLabel::doubleClicked, this, &TfrmSplash::lblHjelpClick);
    connect(ui->lblClose, &TClickLabel::clicked, this, &TfrmSplash::closeRequested);
    connect(ui->lblClose, &TClickLabel::doubleClicked, this, &TfrmSplash::closeRequested);
    if (m_main)
        connect(m_main, &Tmainform::FormClick, this, &QWidget::hide);
    CentreOnScreen(this);
    // The month's picture is looked for (and fetched) now. The drawing that stands in for a
    // missing one is made when the splash first paints: a start that goes on before the
    // splash is painted (Start at once, or a Start given straight away) draws nothing.
    if (!findSplashPicture()) {
        m_drawWhenPainted = true;
        ui->imgSplash->installEventFilter(this);
    }
}

TfrmSplash::~TfrmSplash() = default;

QPixmap TfrmSplash::picture() const { return ui->imgSplash->pixmap(); }

bool TfrmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->imgSplash && event->type() == QEvent::Paint && m_drawWhenPainted) {
        m_drawWhenPainted = false;
        ui->imgSplash->removeEventFilter(this);
        ui->imgSplash->setPixmap(drawnSplash(size()));
    }
    return QWidget::eventFilter(watched, event);
}

std::unique_ptr<QWidget> TfrmSplash::ShowStartPicture()
{
    auto picture = std::make_unique<QLabel>(nullptr, Qt::FramelessWindowHint | Qt::Window);
    picture->setObjectName(QStringLiteral("frmStartPicture"));
    picture->setFixedSize(kWidth, kHeight);
    // The drawing covers the whole window: no background is painted under it.
    picture->setAttribute(Qt::WA_OpaquePaintEvent);
    CentreOnScreen(picture.get());
    // Shown once the start has waited a moment (the server's replies come in through the
    // event loop, so the timer runs while the start waits): a start that is done sooner
    // goes straight to the splash, with no window flashed up and painted for nothing.
    // Never over a message the start is showing (the off-line warning): shown above it, the
    // picture would hide it, and the start would wait for an answer the user cannot see.
    auto *delay = new QTimer(picture.get());
    delay->setInterval(kStartPictureDelayMs);
    QObject::connect(delay, &QTimer::timeout, picture.get(), [shown = picture.get(), delay] {
        if (QApplication::activeModalWidget())
            return;  // asked again at the next tick
        delay->stop();
        shown->setPixmap(drawnSplash(QSize(kWidth, kHeight)));
        shown->show();
    });
    delay->start();
    return picture;
}

QPixmap TfrmSplash::drawnSplash(const QSize &size)
{
    // The start picture and the splash show the same drawing, one after the other: it is
    // drawn once a size and kept in memory.
    const QString key = QStringLiteral("havrion-drawn-splash-%1x%2").arg(size.width()).arg(size.height());
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap::fromImage(drawSplashImage(size));
        QPixmapCache::insert(key, picture);
    }
    return picture;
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
               foundationtexts::ProductName);
    QFont line = title;
    line.setPixelSize(size.height() / 30);
    line.setBold(false);
    p.setFont(line);
    p.drawText(QRect(0, size.height() / 14 + size.height() / 5, size.width(), size.height() / 18), Qt::AlignHCenter,
               shelltexts::Versie + QLatin1Char(' ') + ShellState::ProgramVersionText());
    p.end();
    return image;
}

bool TfrmSplash::LoadSplashPicture()
{
    const bool loaded = findSplashPicture();
    if (!loaded)
        ui->imgSplash->setPixmap(drawnSplash(size()));
    m_drawWhenPainted = false;
    return loaded;
}

bool TfrmSplash::findSplashPicture()
{
    const QString file = TPreferences::Imagesdirectory() + SplashPictureFileName(clock().today());
    QPixmap picture;
    auto load = [&] { return QFileInfo(file).size() > 0 && picture.load(file); };
    bool loaded = load();
    if (!loaded && shellState().online && m_services.hasPreferences()) {
        // Only a picture that decodes replaces the local file; a failure is not told.
        static_cast<void>(
            DownloadToFile(m_main ? m_main->Vendrelhttp() : vendrelHttp(),
                           m_services.preferences().VendrelGeneralResourceURL(SplashPictureFileName(clock().today())),
                           file, PictureReply));
        loaded = load();
    }
    m_pictureLoaded = loaded;
    if (loaded)
        ui->imgSplash->setPixmap(picture);
    return loaded;
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    ui->lblUserName->setText(shellState().userName);
    const int country = m_services.hasPreferences() ? m_services.preferences().GSpraakNr() : 0;
    ui->imgSplash45->setVisible(country == 45 && ui->imgSplash45->pixmap().isNull() == false);
    ui->imgSplash46->setVisible(country == 46 && ui->imgSplash46->pixmap().isNull() == false);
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
    if (m_services.hasPreferences() && m_services.preferences().MainFormHeight() > 0 &&
        m_services.preferences().MainFormWidth() > 0)
        m_main->resize(m_services.preferences().MainFormWidth(), m_services.preferences().MainFormHeight());
    m_main->show();
    if (m_services.hasPreferences()) {
        const TPreferences &prefs = m_services.preferences();
        m_main->centreOnScreen();
        if (prefs.MainFormWindowState() == TPreferences::wsMaximized)
            m_main->showMaximized();
        else if (prefs.MainFormWindowState() == TPreferences::wsMinimized)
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
    if (m_services.hasPreferences())
        VisHelpScreenURL(m_services, QStringLiteral("Starthelp Havrion"), m_services.preferences().LocalInfofilePath());
}

}  // namespace havrion
