// The mouse wheel steps every entry and every pop-up by one step within its
// limits. The new value is written through the control's own setter, so its
// change handler clamps, stores and recalculates as typing would.
#include "common/entry_limits.h"
#include "timers/timer0.h"
#include "window/winapp.h"

namespace orv {
namespace {

using I = std::int64_t;

// A positive delta moves to the next item, a negative one to the previous.
void StepPopup(tk::PopupMenu& popup, I dy, I last) {
  if (dy > 0) {
    if (popup.ListIndex() < last) popup.SetListIndex(popup.ListIndex() + 1);
  } else if (dy < 0) {
    if (popup.ListIndex() > 0) popup.SetListIndex(popup.ListIndex() - 1);
  }
}

}  // namespace

#define ORV_ENTRY(N, step, lowest, highest, mask)                    \
  bool WinApp::N##_MouseWheel(tk::TextField& field, I, I, I, I dy) { \
    StepWithinLimit(field, dy, limits::N);                           \
    return false;                                                    \
  }
#include "common/entry_limits.def"
#undef ORV_ENTRY

// The Timer0 preload's limit follows the mode shown at the time of the event.
bool WinApp::TextField_tmr0_preload_MouseWheel(tk::TextField& field, I, I, I, I dy) {
  StepWithinLimit(field, dy, timer0::PreloadLimit(PopupMenu_tmr0_mode().ListIndex()));
  return false;
}

// pop-up, last index
#define ORV_WHEEL_POPUPS(X)          \
  X(PopupMenu_tmr0_mode, 1)          \
  X(PopupMenu_tmr0_prescaler, 15)    \
  X(PopupMenu_tmr0_postscaler, 15)   \
  X(PopupMenu_tmr1_prescaler, 3)     \
  X(PopupMenu_tmr2, 2)               \
  X(PopupMenu_pwm, 2)                \
  X(PopupMenu_pwm2_mode, 5)          \
  X(PopupMenu_ncopw, 7)              \
  X(PopupMenu_dac, 14)

#define ORV_WHEEL_POPUP(N, last)                                     \
  bool WinApp::N##_MouseWheel(tk::PopupMenu& popup, I, I, I, I dy) { \
    StepPopup(popup, dy, last);                                      \
    return false;                                                    \
  }
ORV_WHEEL_POPUPS(ORV_WHEEL_POPUP)
#undef ORV_WHEEL_POPUP

}  // namespace orv
