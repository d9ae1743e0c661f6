#include "shell/frmtestxml.h"

#include <QFile>

#include "foundation/preferences.h"
#include "ui_frmtestxml.h"

namespace havrion {

TfrmTestXML::TfrmTestXML(const WindowServices &services, QWidget *parent)
    : QWidget(parent, Qt::Window), ui(std::make_unique<Ui::TfrmTestXML>()), m_services(services)
{
    ui->setupUi(this);
    connect(ui->btnLoadHorseXMLFile, &QPushButton::clicked, this,
            [this] { showTempFile(QStringLiteral("AHorse.xml")); });
    connect(ui->btnLoadStableXML, &QPushButton::clicked, this, [this] { showTempFile(QStringLiteral("AStable.xml")); });
    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
}

TfrmTestXML::~TfrmTestXML() = default;

void TfrmTestXML::showTempFile(const QString &name)
{
    if (!m_services.hasPreferences())
        return;
    QFile file(m_services.preferences().TempDirectory() + name);
    ui->wb->setPlainText(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

}  // namespace havrion
