/*
 * Keeps one global pointer to the progress sink, which it does not own; setting null brings back
 * the silent one, so callers need no check.
 */
#include "foundation/progress.h"

namespace havrion {
namespace {

class SilentProgress final : public Progress {
public:
    void start(const QString &, int) override {}
    void step(const QString &) override {}
    void finish() override {}
};

SilentProgress g_silent;
Progress *g_progress = &g_silent;

}  // namespace

Progress &progress() { return *g_progress; }

void setProgress(Progress *p) { g_progress = p ? p : &g_silent; }

}  // namespace havrion
