#include "foundation/storedchange.h"

#include <atomic>

namespace havrion {

namespace {
// A read may run on several threads at once (a large feed list's pieces).
std::atomic<int> g_fileReads{0};
}  // namespace

bool FileReadInProgress() { return g_fileReads > 0; }
FileReadScope::FileReadScope() { ++g_fileReads; }
FileReadScope::~FileReadScope() { --g_fileReads; }

}  // namespace havrion
