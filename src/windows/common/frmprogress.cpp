#include "windows/common/frmprogress.h"

#include <QApplication>
#include <QCloseEvent>
#include <algorithm>

#include "foundation/infoviewer.h"
#include "foundation/showntext.h"
#include "ui_frmprogress.h"
#include "windows/common/windowtexts.h"

namespace havrion {

namespace {
constexpr int RepaintIntervalMs = 40;
}  // namespace

TfrmProgress::TfrmProgress(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(std::make_unique<Ui::TfrmProgress>())
{
    // The form gives the log uniform item sizes: every line of the log is one line of
    // text, so the view lays a new line out without measuring every line again (a start
    // logs one line per stable and feed list).
    ui->setupUi(this);
    ui->btnClose->setText(windowtexts::Sluiten);

    connect(ui->btnClose, &QPushButton::clicked, this, &QWidget::close);
    ui->btnCancel->hide();
    connect(ui->btnCancel, &QPushButton::clicked, this, [this] {
        if (m_cancelOffered)
            m_cancelAsked = true;
        ui->btnCancel->setEnabled(false);
    });
    m_repaintDue.setSingleShot(true);
    connect(&m_repaintDue, &QTimer::timeout, this, [this] { allowRepaint(); });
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
    ui->lbLogg->clear();
    ui->ProgressBar1->setRange(0, 100);
    ui->ProgressBar1->setValue(0);
    m_loggCount = 0;
    ui->lblTask->clear();
    ui->lblTaskProgress->clear();
    setWindowTitle(ShownText(FormCaption));
    ui->btnClose->hide();
    ui->btnCancel->hide();
    m_cancelOffered = false;
    m_cancelAsked = false;
    if (windowModality() != Qt::NonModal)
        showModal(false);
    ui->ProgressBar1->show();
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
    ui->lblTask->setText(ShownText(TaskName));
    ReportLogg(TaskName);
    showChange();
}

void TfrmProgress::ReportTaskProgress(const QString &TaskProgress)
{
    ui->lblTaskProgress->setText(ShownText(TaskProgress));
    showChange();
}

void TfrmProgress::ReportLogg(const QString &LoggLine)
{
    ++m_loggCount;
    ui->lbLogg->insertItem(0, ProgressLogLine(m_loggCount, ShownText(LoggLine)));
}

void TfrmProgress::SetMax(int Max)
{
    if (ui->ProgressBar1->isHidden())
        ui->ProgressBar1->show();
    ui->ProgressBar1->setMaximum(Max);
}

void TfrmProgress::ReportProgress(int Position)
{
    ui->ProgressBar1->setValue(Position);
    showChange();
}

void TfrmProgress::JobDone()
{
    endJob();
    keepPainted();
}

void TfrmProgress::endJob()
{
    ui->btnCancel->hide();
    m_cancelOffered = false;
    showModal(false);
    ui->btnClose->show();
    ui->ProgressBar1->hide();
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
    if (ui->ProgressBar1->value() < ui->ProgressBar1->maximum())
        ui->ProgressBar1->setValue(ui->ProgressBar1->value() + 1);
    ReportTask(line);
}

void TfrmProgress::finish() { JobDone(); }

void TfrmProgress::dismiss()
{
    if (m_running)
        endJob();
    hide();
    setWindowModality(Qt::NonModal);
}

void TfrmProgress::offerCancel()
{
    if (!m_running)
        return;
    m_cancelOffered = true;
    m_cancelAsked = false;
    // The busy cursor (the arrow beside the hourglass): the button can be clicked.
    if (m_waitCursor)
        QApplication::changeOverrideCursor(Qt::BusyCursor);
    ui->btnCancel->setEnabled(true);
    ui->btnCancel->show();
    showModal(true);
    ui->btnCancel->setFocus();
    keepPainted();
}

bool TfrmProgress::cancelRequested()
{
    if (!m_cancelOffered)
        return false;
    QCoreApplication::processEvents();
    return m_cancelAsked;
}

void TfrmProgress::showModal(bool modal)
{
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() == wanted)
        return;
    const bool shown = isVisible();
    if (shown)
        hide();
    setWindowModality(wanted);
    if (shown) {
        show();
        raise();
    }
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
    // Escape: the cancel button's ask while it is offered.
    if (m_cancelOffered && ui->btnCancel->isEnabled())
        ui->btnCancel->click();
    else if (!m_running)
        hide();
}

}  // namespace havrion
