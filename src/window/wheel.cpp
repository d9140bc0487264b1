// The mouse wheel steps every entry and every pop-up by one step within its
// limits. The new value is written through the control's own setter, so its
// change handler clamps, stores and recalculates as typing would. The Timer0
// preload's handler, whose limit follows the page's mode, is in its page.
#include "common/entry_limits.h"
#include "window/layout/menus.h"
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

// pop-up, its items. Each handler's last index is a constant counted from the
// items its pop-up's property list holds; it is never read from the control.
#define ORV_WHEEL_POPUPS(X)                                  \
  X(PopupMenu_tmr0_mode, layout::kTmr0ModeItems)             \
  X(PopupMenu_tmr0_prescaler, layout::kTmr0PrescalerItems)   \
  X(PopupMenu_tmr0_postscaler, layout::kTmr0PostscalerItems) \
  X(PopupMenu_tmr1_prescaler, layout::kTmr1PrescalerItems)   \
  X(PopupMenu_tmr2, layout::kPrescalerSetItems)              \
  X(PopupMenu_pwm, layout::kPrescalerSetItems)               \
  X(PopupMenu_pwm2_mode, layout::kPwm16ModeItems)            \
  X(PopupMenu_ncopw, layout::kNcoPulseWidthItems)            \
  X(PopupMenu_dac, layout::kDacResolutionItems)

#define ORV_WHEEL_POPUP(N, items)                                    \
  bool WinApp::N##_MouseWheel(tk::PopupMenu& popup, I, I, I, I dy) { \
    constexpr I kLast = layout::LastItemIndex(items);                \
    StepPopup(popup, dy, kLast);                                     \
    return false;                                                    \
  }
ORV_WHEEL_POPUPS(ORV_WHEEL_POPUP)
#undef ORV_WHEEL_POPUP

}  // namespace orv
