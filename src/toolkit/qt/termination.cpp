#include "toolkit/qt/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "toolkit/qt/front_end.h"

namespace tk::qt {
namespace {

constexpr int kTerminationSignals[] = {SIGTERM, SIGHUP, SIGINT};

int g_request_pipe[2] = {-1, -1};
volatile sig_atomic_t g_requested = 0;

// Runs between any two instructions of the program: it only does what is
// safe there, and leaves the work to the event loop.
void OnTerminationSignal(int signal_number) {
  if (g_requested != 0) {
    // A hang-up comes in bursts: the shell passes one on to its job, and the
    // terminal sends its own; logging out sends one after SIGTERM. Only a
    // SIGTERM or SIGINT asked again while the windows close means now.
    if (signal_number == SIGHUP) return;
    ::signal(signal_number, SIG_DFL);
    ::raise(signal_number);
    return;
  }
  g_requested = 1;
  const int saved_errno = errno;
  const char byte = 0;
  // The pipe does not block; a full one already holds a request.
  [[maybe_unused]] const ssize_t written = ::write(g_request_pipe[1], &byte, 1);
  errno = saved_errno;
}

void TakeRequest() {
  char bytes[16];
  while (::read(g_request_pipe[0], bytes, sizeof bytes) > 0) {
  }
  QtFrontEnd::CloseOnRequest();
}

}  // namespace

void CatchTerminationSignals() {
  if (g_request_pipe[0] >= 0) return;
  // Without a pipe the signals keep ending the program as the system ends it.
  if (::pipe2(g_request_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  struct sigaction action {};
  action.sa_handler = &OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  for (const int s : kTerminationSignals) sigaddset(&action.sa_mask, s);
  action.sa_flags = SA_RESTART;
  for (const int s : kTerminationSignals) {
    struct sigaction inherited {};
    if (::sigaction(s, nullptr, &inherited) == 0 && inherited.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
  }
}

void CloseOnTerminationSignals() {
  static bool listening = false;
  CatchTerminationSignals();
  if (listening || g_request_pipe[0] < 0) return;
  listening = true;
  // A request made before this point waits in the pipe and is taken as soon
  // as the event loop runs.
  auto* notifier = new QSocketNotifier(g_request_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, &TakeRequest);
}

}  // namespace tk::qt
