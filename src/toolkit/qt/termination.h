// Ending the program from outside (logging out, closing the terminal that
// started it, `kill`, Ctrl+C) as closing its windows ends it.
#pragma once

namespace tk::qt {

// Catches SIGTERM, SIGHUP and SIGINT: the handler only writes a byte into a
// pipe, and the event loop then closes the windows (QtFrontEnd::
// CloseOnRequest). A second signal while that close is under way ends the
// program at once. A signal the program was started ignoring (`nohup`, a
// background job) stays ignored. Needs the QApplication; call once.
void CloseOnTerminationSignals();

}  // namespace tk::qt
