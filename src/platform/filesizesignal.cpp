#include "platform/filesizesignal.h"

#include <csignal>

namespace havrion {

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace havrion
