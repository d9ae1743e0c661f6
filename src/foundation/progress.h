#pragma once
// Progress of long jobs. The program shows the progress window; tests record the calls.

#include <QString>

namespace havrion {

class Progress {
public:
    virtual ~Progress() = default;
    virtual void start(const QString &caption, int maximum) = 0;
    // One step done, with a line of text; lets pending window events run.
    virtual void step(const QString &line) = 0;
    virtual void finish() = 0;
    // The work that showed progress is over and nothing of it is left to read (the
    // program's start): the progress display goes away, finishing the job first if it
    // still runs. A job whose log the user may want to read ends with finish alone.
    virtual void dismiss() {}
    // After start, for a job that can stop between two of its steps: the user is offered to
    // stop it. The offer ends with the job.
    virtual void offerCancel() {}
    // Whether the user asked to stop the job offered so (lets pending window events run, so
    // that the ask can come in); false for a job that made no offer.
    virtual bool cancelRequested() { return false; }
};

// The progress sink in force; never null (a silent one until another is installed).
Progress &progress();
void setProgress(Progress *p);

}  // namespace havrion
