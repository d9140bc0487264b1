/*
 * Stores the typed text in the page's setting and echoes it, then recalculates only if a
 * calculator exists and any chosen button is on.
 */
#include "window/other_clock.h"

#include "common/time_text.h"

namespace orv {

void OtherClockChanged(WinApp& window, tk::TextField& field, const OtherClockEntry& entry) {
  global::App().*entry.setting = field.Text();
  ShowFrequencyEcho(field.Text(), (window.*entry.number)(), (window.*entry.unit)());
  if (entry.recalculate == nullptr) return;
  if (entry.chosen != nullptr && !(window.*entry.chosen)().Value()) return;
  (window.*entry.recalculate)();
}

}  // namespace orv
