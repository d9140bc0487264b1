// The mouse wheel steps every entry and every pop-up by one step within its
// limits. The new value is written through the control's own setter, so its
// change handler clamps, stores and recalculates as typing would.
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {
namespace {

using I = std::int64_t;

// A negative vertical delta raises the value, a positive one lowers it. The
// limit is tested on the value before the step.
void StepField(tk::TextField& field, I dy, double step, double lower, double upper, const char* mask) {
  const auto write = [&](double v) { field.SetText(mask != nullptr ? tk::Format(v, mask) : tk::Str(v)); };
  if (dy < 0) {
    if (tk::Val(field.Text()) < upper) write(tk::Val(field.Text()) + step);
  } else if (dy > 0) {
    if (tk::Val(field.Text()) > lower) write(tk::Val(field.Text()) - step);
  }
}

// A positive delta moves to the next item, a negative one to the previous.
void StepPopup(tk::PopupMenu& popup, I dy, I last) {
  if (dy > 0) {
    if (popup.ListIndex() < last) popup.SetListIndex(popup.ListIndex() + 1);
  } else if (dy < 0) {
    if (popup.ListIndex() > 0) popup.SetListIndex(popup.ListIndex() - 1);
  }
}

constexpr const char* kHertz = "#########";   // the oscillator and Other entries
constexpr const char* kRegister = "#######";  // NCO increment, Timer0/Timer1 preloads
constexpr const char* kVolts = "0.000";       // DAC references
constexpr const char* kPlain = nullptr;       // the plain number-to-text conversion

}  // namespace

// field, step, lower limit, upper limit, written back with
#define ORV_WHEEL_FIELDS(X)                                      \
  X(TextField_c_fosc, 1, 1, 999999999, kHertz)                   \
  X(TextField_tmr0_other, 1, 1, 999999999, kHertz)               \
  X(TextField_tmr1_other, 1, 1, 999999999, kHertz)               \
  X(TextField_tmr2_other, 1, 1, 999999999, kHertz)               \
  X(TextField_pwm2_other, 1, 1, 999999999, kHertz)               \
  X(TextField_spi_other, 1, 1, 999999999, kHertz)                \
  X(TextField_nco_other, 1, 1, 999999999, kHertz)                \
  X(TextField_adc2_other, 1, 1, 999999999, kHertz)               \
  X(TextField_tmr1_preload, 1, 0, 65535, kRegister)              \
  X(TextField_ncoir, 1, 0, 1048575, kRegister)                   \
  X(TextField_pwm_pr, 1, 0, 255, kPlain)                         \
  X(TextField_pwm_duty, 1, 0, 1023, kPlain)                      \
  X(TextField_pwm_deadband, 1, 0, 127, kPlain)                   \
  X(TextField_pwm2_prescaler, 1, 0, 255, kPlain)                 \
  X(TextField_pwm2_periodreg, 1, 0, 65535, kPlain)               \
  X(TextField_pwm2_p1, 1, 0, 65535, kPlain)                      \
  X(TextField_pwm2_p2, 1, 0, 65535, kPlain)                      \
  X(TextField_adc2_acq, 1, 0, 8191, kPlain)                      \
  X(TextField_adc2_pre, 1, 0, 8191, kPlain)                      \
  X(TextField_dac_vsp, 0.001, 0, 5, kVolts)                      \
  X(TextField_dac_vsn, 0.001, 0, 5, kVolts)

#define ORV_WHEEL_FIELD(N, step, lower, upper, mask)                             \
  bool WinApp::N##_MouseWheel(tk::TextField& field, I, I, I, I dy) {             \
    StepField(field, dy, step, lower, upper, mask);                              \
    return false;                                                                \
  }
ORV_WHEEL_FIELDS(ORV_WHEEL_FIELD)
#undef ORV_WHEEL_FIELD

// The Timer0 preload's limit follows the mode shown at the time of the event.
bool WinApp::TextField_tmr0_preload_MouseWheel(tk::TextField& field, I, I, I, I dy) {
  const double upper = PopupMenu_tmr0_mode().ListIndex() == 0 ? 255 : 65535;
  StepField(field, dy, 1, 0, upper, kRegister);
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

#define ORV_WHEEL_POPUP(N, last)                                                 \
  bool WinApp::N##_MouseWheel(tk::PopupMenu& popup, I, I, I, I dy) {             \
    StepPopup(popup, dy, last);                                                  \
    return false;                                                                \
  }
ORV_WHEEL_POPUPS(ORV_WHEEL_POPUP)
#undef ORV_WHEEL_POPUP

}  // namespace orv
