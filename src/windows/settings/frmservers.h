#pragma once
// The server dialog: shows the feed-server root in use, tests an alternative
// root given by the maker, and makes it the root of the next start (the
// preference ServerRootURL of the process-wide preferences, when they exist).

#include <QDialog>

#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmServers;
}

namespace havrion {

class HttpClient;

class TfrmServers : public QDialog {
    Q_OBJECT
public:
    // Requests go through `http`; nullptr means the program's client.
    explicit TfrmServers(const WindowServices &services, QWidget *parent = nullptr, HttpClient *http = nullptr);
    ~TfrmServers() override;

signals:
    // The alternative root was stored in the preferences and their file written,
    // and the user was told that the program ends: the program ends now (the new
    // root takes effect at the next start).
    void terminateRequested();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshCurrent();
    QString rootFromEdit();
    void btnTestClick();
    void btnUseAlternativeClick();
    void btnResetClick();

    std::unique_ptr<Ui::TfrmServers> ui;
    WindowServices m_services;
    HttpClient *m_http;
};

}  // namespace havrion
