// The ADC2 clock source: the choice is kept, then the live acquisition and
// precharge times follow it. The ADC2 list waits for "Calculate".
#include "app/app.h"
#include "window/winapp.h"

namespace orv {

void WinApp::RadioButton_adc2_fosc_Action(tk::RadioButton&) {
  global::App().p_adc2_radio = "0";
  Calculate_ADC2_pa();
}

void WinApp::RadioButton_adc_other_Action(tk::RadioButton&) {
  global::App().p_adc2_radio = "1";
  Calculate_ADC2_pa();
}

}  // namespace orv
