// Result rows in alternating pale blue and white, by row index alone; and the
// pop-ups' open events, which do nothing.
#include "window/winapp.h"

namespace orv {
namespace {

// Fills the whole cell with a colour chosen by row parity alone, ignoring the column, and returns
// false in every case.
bool Stripe(tk::Graphics& g, std::int64_t row) {
  // Even rows get pale blue and odd rows white: row 0 is blue, row 1 white, row 2 blue.
  g.SetForeColor((row & 1) != 0 ? tk::RGB(255, 255, 255) : tk::RGB(237, 243, 254));
  g.FillRect(0, 0, g.Width(), g.Height());
  return false;
}

}  // namespace

// Defines one handler per listbox. For example, ORV_STRIPED(Listbox_tmr0) gives
// WinApp::Listbox_tmr0_CellBackgroundPaint, which ignores the listbox and column and calls Stripe.
#define ORV_STRIPED(N)                                                                                  \
  bool WinApp::N##_CellBackgroundPaint(tk::Listbox&, tk::Graphics& g, std::int64_t row, std::int64_t) { \
    return Stripe(g, row);                                                                              \
  }
ORV_STRIPED(Listbox_tmr2)
ORV_STRIPED(Listbox_tmr0)
ORV_STRIPED(Listbox_tmr1)
ORV_STRIPED(Listbox_pwm)
ORV_STRIPED(Listbox_mssp)
ORV_STRIPED(Listbox_uart)
ORV_STRIPED(Listbox_DAC)
ORV_STRIPED(Listbox_spi)
ORV_STRIPED(Listbox_adc2)
#undef ORV_STRIPED

void WinApp::PopupMenu_tmr2_Open(tk::PopupMenu&) {}
// Like the tmr2 handler above, these open handlers return at once, so opening a pop-up changes
// nothing.
void WinApp::PopupMenu_pwm_Open(tk::PopupMenu&) {}
void WinApp::PopupMenu_dac_Open(tk::PopupMenu&) {}
void WinApp::PopupMenu_ncopw_Open(tk::PopupMenu&) {}
void WinApp::PopupMenu_pwm2_mode_Open(tk::PopupMenu&) {}
void WinApp::PopupMenu_tmr0_mode_Open(tk::PopupMenu&) {}
void WinApp::PopupMenu_tmr0_prescaler_Open(tk::PopupMenu&) {}
void WinApp::PopupMenu_tmr0_postscaler_Open(tk::PopupMenu&) {}
void WinApp::PopupMenu_tmr1_prescaler_Open(tk::PopupMenu&) {}

}  // namespace orv
