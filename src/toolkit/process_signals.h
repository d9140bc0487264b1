// What the process does with the signals the system sends it on its own.
#pragma once

namespace tk {

// A write past a file-size limit (`ulimit -f`, a quota) fails with EFBIG, and
// one into a pipe nobody reads any more (standard error piped to a program
// that has ended) with EPIPE: the writer reports it, and a save keeps the old
// file, instead of the process being killed half-way through with no word.
// Call once at start-up.
void IgnoreSignalsOfFailedWrites();

}  // namespace tk
