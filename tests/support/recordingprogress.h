#pragma once
// A progress that notes the calls made to it, set as the process's progress while it lives. It
// answers that the user asked to stop once `stopAfterSteps` steps were made (never while that
// is negative).

#include <QString>
#include <QStringList>

#include "foundation/progress.h"

namespace havrion::test {

class RecordingProgress final : public Progress {
public:
    RecordingProgress() { setProgress(this); }
    ~RecordingProgress() override { setProgress(nullptr); }
    void start(const QString &caption, int maximum) override
    {
        calls << QStringLiteral("start %1 %2").arg(caption).arg(maximum);
    }
    void step(const QString &line) override
    {
        calls << QStringLiteral("step ") + line;
        ++steps;
    }
    void finish() override { calls << QStringLiteral("finish"); }
    void dismiss() override { calls << QStringLiteral("dismiss"); }
    void offerCancel() override { calls << QStringLiteral("offer"); }
    bool cancelRequested() override
    {
        const bool asked = stopAfterSteps >= 0 && steps >= stopAfterSteps;
        if (asked)
            calls << QStringLiteral("stop asked");
        return asked;
    }
    QStringList calls;
    int steps = 0;
    int stopAfterSteps = -1;
};

}  // namespace havrion::test
