// The TMR1 page's clock-source buttons, prescaler and preload: each keeps its
// choice in the settings record and recalculates the interrupt timing, which
// reads the controls themselves.
#include <string_view>

#include "app/app.h"
#include "pwm/hex_companion.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {
namespace {

constexpr double kPreloadLimit = 65535;  // Timer1 is a 16-bit register
constexpr std::string_view kPreloadLimitText = "65535";
constexpr std::size_t kPreloadHexDigits = 4;

}  // namespace

// The codes follow the buttons' order on screen (Fosc, Fosc/4, Other), not the
// order the window creates them in (Fosc, Other, Fosc/4).
void WinApp::RadioButton_tmr1_fosc_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "0";
  Calculate_Timer1_preload();
}

void WinApp::RadioButton_tmr1_fosc4_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "1";
  Calculate_Timer1_preload();
}

void WinApp::RadioButton_tmr1_other_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "2";
  Calculate_Timer1_preload();
}

// The index, never the ratio: the timing reads the ratio from the item itself.
void WinApp::PopupMenu_tmr1_prescaler_Change(tk::PopupMenu& popup) {
  App& app = global::App();
  app.p_tmr1_prescaler = tk::Str(popup.ListIndex());
  Calculate_Timer1_preload();
}

// A value above 65535 becomes "65535"; that write runs this handler again,
// nested, and this run then reads the corrected text afresh.
void WinApp::TextField_tmr1_preload_TextChange(tk::TextField& field) {
  if (tk::Val(field.Text()) > kPreloadLimit) field.SetText(kPreloadLimitText);
  global::App().p_tmr1_preload = field.Text();
  Label_tmr1_preload_hex().SetText(HexCompanionText(tk::Val(field.Text()), kPreloadHexDigits));
  Calculate_Timer1_preload();
}

}  // namespace orv
