// The TMR1 Other clock: kept, echoed, and live while it is the clock source.
#include "app/app.h"
#include "toolkit/text.h"
#include "window/time_format.h"
#include "window/winapp.h"

namespace orv {

void WinApp::TextField_tmr1_other_TextChange(tk::TextField& field) {
  global::App().p_tmr1_other = field.Text();
  ShowFrequencyEcho(field.Text(), Label_tmr1_other(), Label_tmr1_otherstuffix());
  if (RadioButton_tmr1_other().Value()) Calculate_Timer1_preload();
}

}  // namespace orv
