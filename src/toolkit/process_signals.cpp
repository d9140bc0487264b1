/*
 * Installs the ignore disposition for SIGXFSZ and SIGPIPE through sigaction, with an empty mask.
 */
#include "toolkit/process_signals.h"

#include <signal.h>

namespace tk {

void IgnoreSignalsOfFailedWrites() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGXFSZ, &action, nullptr);
  ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace tk
