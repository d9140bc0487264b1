// Ending the program from outside (logging out, closing the terminal that
// started it, `kill`, Ctrl+C) as closing its windows ends it.
#pragma once

namespace tk::qt {

// Catches SIGTERM, SIGHUP and SIGINT: the handler only writes a byte into a
// pipe, for the event loop to take. A second SIGTERM or SIGINT while the
// windows close ends the program at once; a second SIGHUP does not, since
// hang-ups come in bursts. A signal the program was started ignoring
// (`nohup`, a background job) stays ignored. Call it first thing, so that a
// signal during the start waits for the event loop instead of ending the
// program unsaved.
void CatchTerminationSignals();

// Catches the signals if that is not done yet, and has the event loop close
// the windows (QtFrontEnd::CloseOnRequest) once one has come. Needs the
// QApplication.
void CloseOnTerminationSignals();

}  // namespace tk::qt
