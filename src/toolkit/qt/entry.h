// Every call from Qt into the toolkit (input, paint, timers, window events)
// passes through here, so that whatever escapes a handler reaches the
// application's unhandled-error report and never unwinds through a Qt frame.
#pragma once

#include <exception>
#include <utility>

#include "toolkit/application.h"

namespace tk::qt {

// Reports an error that escaped while no application object was registered.
void ReportWithoutApplication(std::exception_ptr error) noexcept;

// Hands an error caught inside paint code to the unhandled-error report from
// the event loop, after the paint: a modal message box must not open inside
// a paint event. While one report waits, further ones are dropped, so a
// handler that fails on every paint cannot flood the queue.
void QueueReport(std::exception_ptr error) noexcept;

// Runs f as one entry from the window system. Returns false when f did not
// complete (it threw, or the application has ended).
template <class F>
bool Enter(F&& f) noexcept {
  if (Application* app = CurrentApplication()) return app->Guard(std::forward<F>(f));
  try {
    f();
    return true;
  } catch (...) {
    ReportWithoutApplication(std::current_exception());
  }
  return false;
}

// Runs f from paint code: an escaping error is queued for the report.
template <class F>
bool EnterFromPaint(F&& f) noexcept {
  if (Application* app = CurrentApplication(); app != nullptr && app->Ended()) return false;
  try {
    f();
    return true;
  } catch (...) {
    QueueReport(std::current_exception());
  }
  return false;
}

}  // namespace tk::qt
