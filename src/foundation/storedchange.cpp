#include "foundation/storedchange.h"

namespace havrion {

namespace {
int g_fileReads = 0;
}

bool FileReadInProgress() { return g_fileReads > 0; }
FileReadScope::FileReadScope() { ++g_fileReads; }
FileReadScope::~FileReadScope() { --g_fileReads; }

}  // namespace havrion
