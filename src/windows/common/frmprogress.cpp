#include "windows/common/frmprogress.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "foundation/infoviewer.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace {
constexpr int RepaintIntervalMs = 40;
}  // namespace

TfrmProgress::TfrmProgress(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmProgress"));
    setModal(false);

    lblTask = new QLabel(this);
    lblTask->setObjectName(QStringLiteral("lblTask"));
    lblTaskProgress = new QLabel(this);
    lblTaskProgress->setObjectName(QStringLiteral("lblTaskProgress"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    lblLogg = new QLabel(QStringLiteral("Actielogboek"), this);
    lblLogg->setObjectName(QStringLiteral("lblLogg"));
    lbLogg = new QListWidget(this);
    lbLogg->setObjectName(QStringLiteral("lbLogg"));
    // Every line of the log is one line of text: the view lays a new line out without
    // measuring every line again (a start logs one line per stable and feed list).
    lbLogg->setUniformItemSizes(true);
    btnClose = new QPushButton(windowtexts::Sluiten, this);
    btnClose->setObjectName(QStringLiteral("btnClose"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTask);
    layout->addWidget(lblTaskProgress);
    layout->addWidget(ProgressBar1);
    layout->addWidget(lblLogg);
    layout->addWidget(lbLogg, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &QWidget::close);
    m_repaintDue.setSingleShot(true);
    connect(&m_repaintDue, &QTimer::timeout, this, [this] { allowRepaint(); });
    resize(480, 360);
}

TfrmProgress::~TfrmProgress()
{
    restoreCursor();
    if (&progress() == this)
        setProgress(nullptr);
}

void TfrmProgress::keepPainted() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TfrmProgress::Init(const QString &FormCaption)
{
    lbLogg->clear();
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    LoggCount = 0;
    lblTask->clear();
    lblTaskProgress->clear();
    setWindowTitle(FormCaption);
    btnClose->hide();
    ProgressBar1->show();
    if (!m_waitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_waitCursor = true;
    }
    m_running = true;
    allowRepaint();
    keepPainted();
    show();
    raise();
    keepPainted();
}

void TfrmProgress::ReportTask(const QString &TaskName)
{
    lblTask->setText(TaskName);
    ReportLogg(TaskName);
    showChange();
}

void TfrmProgress::ReportTaskProgress(const QString &TaskProgress)
{
    lblTaskProgress->setText(TaskProgress);
    showChange();
}

void TfrmProgress::ReportLogg(const QString &LoggLine)
{
    ++LoggCount;
    lbLogg->insertItem(0, ProgressLogLine(LoggCount, LoggLine));
}

void TfrmProgress::SetMax(int Max)
{
    if (ProgressBar1->isHidden())
        ProgressBar1->show();
    ProgressBar1->setMaximum(Max);
}

void TfrmProgress::ReportProgress(int Position)
{
    ProgressBar1->setValue(Position);
    showChange();
}

void TfrmProgress::JobDone()
{
    endJob();
    keepPainted();
}

void TfrmProgress::endJob()
{
    btnClose->show();
    ProgressBar1->hide();
    restoreCursor();
    m_running = false;
    allowRepaint();
}

void TfrmProgress::showChange()
{
    if (!m_sinceRepaint.isValid() || m_sinceRepaint.hasExpired(RepaintIntervalMs)) {
        allowRepaint();
    } else {
        if (updatesEnabled())
            setUpdatesEnabled(false);
        if (!m_repaintDue.isActive())
            m_repaintDue.start(std::max(0, RepaintIntervalMs - int(m_sinceRepaint.elapsed())));
    }
    keepPainted();
}

void TfrmProgress::allowRepaint()
{
    m_repaintDue.stop();
    m_sinceRepaint.start();
    if (!updatesEnabled())
        setUpdatesEnabled(true);  // repaints what changed meanwhile
}

void TfrmProgress::start(const QString &caption, int maximum)
{
    Init(caption);
    if (maximum > 0)
        SetMax(maximum);
}

void TfrmProgress::step(const QString &line)
{
    if (ProgressBar1->value() < ProgressBar1->maximum())
        ProgressBar1->setValue(ProgressBar1->value() + 1);
    ReportTask(line);
}

void TfrmProgress::finish() { JobDone(); }

void TfrmProgress::dismiss()
{
    if (m_running)
        endJob();
    hide();
}

void TfrmProgress::restoreCursor()
{
    if (m_waitCursor) {
        QApplication::restoreOverrideCursor();
        m_waitCursor = false;
    }
}

void TfrmProgress::closeEvent(QCloseEvent *event)
{
    // A running job keeps its window; afterwards closing only hides it.
    event->ignore();
    if (m_running)
        return;
    keepPainted();
    hide();
}

void TfrmProgress::reject()
{
    if (!m_running)
        hide();
}

}  // namespace havrion
