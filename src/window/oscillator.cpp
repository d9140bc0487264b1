// The oscillator row: the entry every page depends on, its echo and the
// quick buttons. A change of the entry is the start of the live path.
#include "app/app.h"
#include "common/time_text.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

void WinApp::TextField_c_fosc_TextChange(tk::TextField& field) {
  global::App().p_c_fosc = field.Text();
  fosc = FoscFromText(field.Text());
  // A zero runs this handler again for "1" before going on.
  fosc = NonZeroClock(field, fosc);
  ShowFrequencyEcho(field.Text(), Label_c_fosc(), Label_c_stuffix());

  // Live results whose clock derives from Fosc; no result list is rebuilt.
  // The NCO page follows on either clock: its pulse-width time and caution
  // are always taken at Fosc.
  Calculate_PWM_deadband();
  Calculate_NCO();
  if (RadioButton_adc2_fosc().Value()) Calculate_ADC2_pa();
  Calculate_PWM2();
  if (RadioButton_tmr0_fosc4().Value()) Calculate_Timer0_preload();
  if (!RadioButton_tmr1_other().Value()) Calculate_Timer1_preload();
}

void WinApp::BevelButton_c_1M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("1000000"); }
void WinApp::BevelButton_c_2M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("2000000"); }
void WinApp::BevelButton_c_4M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("4000000"); }
void WinApp::BevelButton_c_8M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("8000000"); }
void WinApp::BevelButton_c_12M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("12000000"); }
void WinApp::BevelButton_c_16M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("16000000"); }
void WinApp::BevelButton_c_32M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("32000000"); }
void WinApp::BevelButton_c_48M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("48000000"); }
void WinApp::BevelButton_c_64M_Action(tk::BevelButton&) { TextField_c_fosc().SetText("64000000"); }

}  // namespace orv
