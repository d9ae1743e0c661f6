#pragma once
// The splash: the first window the user sees. It shows the month's picture from the
// images folder (fetched from the resource server when online and missing), or a plain
// picture the program draws itself, and starts the main window from its Start label.

#include <QPointer>
#include <QWidget>
#include <memory>

class QImage;

#include "widgets/windowservices.h"

namespace Ui {
class TfrmSplash;
}

namespace havrion {

class Tmainform;

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    TfrmSplash(const WindowServices &services, Tmainform *mainForm, QWidget *parent = nullptr);
    ~TfrmSplash() override;

    // The month's picture, or the drawn one; true when the month's picture was loaded.
    bool LoadSplashPicture();
    // The picture the program draws when the month has none, drawn at each start.
    static QPixmap drawnSplash(const QSize &size);
    // The drawing itself.
    static QImage drawSplashImage(const QSize &size);
    // The picture shown while the start waits for the server, before the splash exists:
    // the drawn splash at the splash's size and place, shown once the start has run a
    // moment (a quick start never shows it). It is not kept on top, so the start's own
    // questions and messages come in front of it.
    static std::unique_ptr<QWidget> ShowStartPicture();
    // Shows the main window with the stored size and state, translates it and runs the
    // start command.
    void StartMainForm();
    // The picture the splash shows (imgSplash); null before it has one.
    QPixmap picture() const;

signals:
    // lblClose: the program ends.
    void closeRequested();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The month's picture from the images folder (fetched when online and missing), shown
    // when it loads; true when it did.
    bool findSplashPicture();
    void lblStartClick();
    void lblHjelpClick();

    std::unique_ptr<Ui::TfrmSplash> ui;
    WindowServices m_services;
    QPointer<Tmainform> m_main;
    bool m_pictureLoaded = false;
    bool m_drawWhenPainted = false;  // the drawn picture is still to be drawn
};

}  // namespace havrion
