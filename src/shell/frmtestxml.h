#pragma once
// A developer's window: shows the XML files of a horse and a stable written to the
// temporary folder ("AHorse.xml", "AStable.xml").

#include <QWidget>
#include <memory>

#include "widgets/windowservices.h"

namespace Ui {
class TfrmTestXML;
}

namespace havrion {

class TfrmTestXML : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTestXML(const WindowServices &services, QWidget *parent = nullptr);
    ~TfrmTestXML() override;
    // Shows the file of the temporary folder as text (an absent file shows nothing).
    void showTempFile(const QString &name);

private:
    std::unique_ptr<Ui::TfrmTestXML> ui;
    WindowServices m_services;
};

}  // namespace havrion
