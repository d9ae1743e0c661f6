#include "shell/frmsplash.h"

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
#include <QVBoxLayout>

#include "foundation/clock.h"
#include "foundation/foundationtexts.h"
#include "foundation/preferences.h"
#include "foundation/shellstate.h"
#include "foundation/webservice.h"
#include "register/programstart.h"
#include "shell/mainwindow.h"
#include "shell/shelltexts.h"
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

TClickLabel *clickLabel(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new TClickLabel(text, parent);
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
    lblStart = clickLabel(Panel1, "lblStart", windowtexts::Start);
    lblHjelp = clickLabel(Panel1, "lblHjelp", windowtexts::Help);
    lblClose = clickLabel(Panel1, "lblClose", windowtexts::Sluiten);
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
    // The month's picture is looked for (and fetched) now. The drawing that stands in for a
    // missing one is made when the splash first paints: a start that goes on before the
    // splash is painted (Start at once, or a Start given straight away) draws nothing.
    if (!findSplashPicture()) {
        m_drawWhenPainted = true;
        imgSplash->installEventFilter(this);
    }
}

bool TfrmSplash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgSplash && event->type() == QEvent::Paint && m_drawWhenPainted) {
        m_drawWhenPainted = false;
        imgSplash->removeEventFilter(this);
        imgSplash->setPixmap(drawnSplash(size()));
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
    QTimer::singleShot(kStartPictureDelayMs, picture.get(), [shown = picture.get()] {
        shown->setPixmap(drawnSplash(QSize(kWidth, kHeight)));
        shown->show();
    });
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
        imgSplash->setPixmap(drawnSplash(size()));
    m_drawWhenPainted = false;
    return loaded;
}

bool TfrmSplash::findSplashPicture()
{
    const QString file = TPreferences::Imagesdirectory() + SplashPictureFileName(clock().today());
    QPixmap picture;
    auto load = [&] { return QFileInfo(file).size() > 0 && picture.load(file); };
    bool loaded = load();
    if (!loaded && shellState().online && HasPreferences()) {
        // Only a picture that decodes replaces the local file; a failure is not told.
        static_cast<void>(DownloadToFile(
            m_main ? m_main->Vendrelhttp() : vendrelHttp(),
            preferences().VendrelGeneralResourceURL(SplashPictureFileName(clock().today())), file, PictureReply));
        loaded = load();
    }
    m_pictureLoaded = loaded;
    if (loaded)
        imgSplash->setPixmap(picture);
    return loaded;
}

void TfrmSplash::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    lblUserName->setText(shellState().userName);
    const int country = HasPreferences() ? preferences().GSpraakNr() : 0;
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
    if (HasPreferences() && preferences().MainFormHeight() > 0 && preferences().MainFormWidth() > 0)
        m_main->resize(preferences().MainFormWidth(), preferences().MainFormHeight());
    m_main->show();
    if (HasPreferences()) {
        const TPreferences &prefs = preferences();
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
    if (HasPreferences())
        VisHelpScreenURL(QStringLiteral("Starthelp Havrion"), preferences().LocalInfofilePath());
}

}  // namespace havrion
