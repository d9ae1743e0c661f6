#pragma once
// Records the addresses the desktop is asked to open (http, https, mailto and file) instead
// of starting a browser or a viewer, while it lives.

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

namespace havrion::test {

class DesktopUrlRecorder : public QObject {
    Q_OBJECT
public:
    DesktopUrlRecorder()
    {
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~DesktopUrlRecorder() override
    {
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

}  // namespace havrion::test
