#include "shell/frmtestxml.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "foundation/preferences.h"

namespace havrion {

TfrmTestXML::TfrmTestXML(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTestXML"));
    setWindowTitle(QStringLiteral("Test XML"));
    btnLoadHorseXMLFile = new QPushButton(QStringLiteral("Horse XML"), this);
    btnLoadHorseXMLFile->setObjectName(QStringLiteral("btnLoadHorseXMLFile"));
    btnLoadStableXML = new QPushButton(QStringLiteral("Stable XML"), this);
    btnLoadStableXML->setObjectName(QStringLiteral("btnLoadStableXML"));
    btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    wb = new QTextBrowser(this);
    wb->setObjectName(QStringLiteral("wb"));
    auto *top = new QHBoxLayout;
    top->addWidget(btnLoadHorseXMLFile);
    top->addWidget(btnLoadStableXML);
    top->addStretch(1);
    top->addWidget(btnClose);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(wb, 1);
    connect(btnLoadHorseXMLFile, &QPushButton::clicked, this, [this] { showTempFile(QStringLiteral("AHorse.xml")); });
    connect(btnLoadStableXML, &QPushButton::clicked, this, [this] { showTempFile(QStringLiteral("AStable.xml")); });
    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    resize(640, 480);
}

void TfrmTestXML::showTempFile(const QString &name)
{
    if (!HasPreferences())
        return;
    QFile file(preferences().TempDirectory() + name);
    wb->setPlainText(file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString());
}

}  // namespace havrion
