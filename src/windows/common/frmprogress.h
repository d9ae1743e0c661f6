#pragma once
// The progress window of long jobs (feed-system start, downloads, loading the save
// folder, adjusting the nutrient definitions). It is the program's Progress: the model
// reports through that interface and the window stays painted while the job runs.

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>

#include "foundation/progress.h"

namespace Ui {
class TfrmProgress;
}

namespace havrion {

class TfrmProgress : public QDialog, public Progress {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget *parent = nullptr);
    ~TfrmProgress() override;

    // Lines logged since Init.
    int loggCount() const { return m_loggCount; }

    // Clears log, bar and task labels, captions the window, hides the close button,
    // shows the hourglass and the window (not modal).
    void Init(const QString &FormCaption);
    void ReportTask(const QString &TaskName);
    void ReportTaskProgress(const QString &TaskProgress);
    // Puts "count: line" on top of the log.
    void ReportLogg(const QString &LoggLine);
    void SetMax(int Max);
    void ReportProgress(int Position);
    // The close button appears, the bar goes and the normal cursor comes back.
    void JobDone();

    // Progress
    void start(const QString &caption, int maximum) override;
    void step(const QString &line) override;
    void finish() override;
    // Finishes a running job and closes the window.
    void dismiss() override;
    // The cancel button appears and the window becomes modal until the job ends: the rest of
    // the program waits for the job, and the user's click on the button comes in.
    void offerCancel() override;
    // Lets pending events run, the user's input among them (only this window takes it while
    // it is modal); true once the user clicked the cancel button (or pressed Escape).
    bool cancelRequested() override;

    // Lets pending paint and timer events run (not the user's input: the job goes on).
    static void keepPainted();

protected:
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    // What JobDone shows: the close button instead of the bar, the normal cursor.
    void endJob();
    // Lets pending events run after a change of the window. The window itself repaints at
    // most every RepaintIntervalMs (a start reports a thousand steps in a second or two);
    // a change it did not show yet is painted when the interval is over.
    void showChange();
    void allowRepaint();
    void restoreCursor();
    // Shows the window modal for an offered cancel, or not modal (a change of modality needs
    // the window hidden meanwhile).
    void showModal(bool modal);

    std::unique_ptr<Ui::TfrmProgress> ui;
    int m_loggCount = 0;
    bool m_waitCursor = false;
    bool m_running = false;
    bool m_cancelOffered = false;
    bool m_cancelAsked = false;
    QElapsedTimer m_sinceRepaint;
    QTimer m_repaintDue;
};

}  // namespace havrion
