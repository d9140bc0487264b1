// The "Other:" clock entries of the pages: one rule for all of them.
#pragma once

#include <string>

#include "app/app.h"
#include "window/winapp.h"

namespace orv {

// What differs between the pages' Other-clock entries.
struct OtherClockEntry {
  std::string App::*setting;
  tk::Label& (WinApp::*number)();  // the echo's value label
  tk::Label& (WinApp::*unit)();    // the echo's unit label
  // The page's live result that follows the clock, or none. It is run only
  // while `chosen` is on, or always when the page has no such condition.
  void (WinApp::*recalculate)() = nullptr;
  tk::RadioButton& (WinApp::*chosen)() = nullptr;
};

// The entry's text is kept as typed (a zero is only replaced where the clock
// is used), its frequency echoed, then the live result recalculated.
void OtherClockChanged(WinApp& window, tk::TextField& field, const OtherClockEntry& entry);

// Where a clock is used, a clock entry (an Other entry or the oscillator
// entry) whose clock reads 0 gets the text "1" and the caller goes on at
// 1 Hz; any other clock is returned as it is. Each caller reads the clock its
// own way (the leading number, or whole hertz). The write runs the entry's own
// handler, nested, to its end before this returns.
template <typename Clock>
Clock NonZeroClock(tk::TextField& entry, Clock clock) {
  if (clock != 0) return clock;
  entry.SetText("1");
  return 1;
}

}  // namespace orv
