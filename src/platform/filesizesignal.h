#pragma once
// A write past the process's file-size limit (ulimit -f) raises SIGXFSZ, whose default
// action ends the process on the spot, leaving the temporary file of a safe save behind.
// Ignored, the write fails with EFBIG instead: the save reports "Het bestand is te groot" and
// removes its temporary file, and the program goes on.

namespace havrion {

void IgnoreFileSizeSignal();

}  // namespace havrion
