// What the process does with the signals the system sends it on its own.
#pragma once

namespace tk {

// A write past a file-size limit (`ulimit -f`, a quota) fails with EFBIG, so
// the writer reports it and keeps the old file, instead of the process being
// killed half-way through a save. Call once at start-up.
void IgnoreFileSizeLimitSignal();

}  // namespace tk
