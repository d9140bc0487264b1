// "Calculate": the one place where the nine result lists are built.
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

void WinApp::BevelButton_c_calculate_Action(tk::BevelButton&) {
  // A frequency whose leading number is exactly 0 becomes 1 Hz; each write
  // runs the entry's own handler before the next test.
  NonZeroClock(TextField_c_fosc(), tk::Val(TextField_c_fosc().Text()));
  NonZeroClock(TextField_tmr0_other(), tk::Val(TextField_tmr0_other().Text()));
  NonZeroClock(TextField_tmr1_other(), tk::Val(TextField_tmr1_other().Text()));
  CalculateValues();
}

void WinApp::CalculateValues() {
  fosc = FoscFromText(TextField_c_fosc().Text());

  Listbox_tmr0().DeleteAllRows();
  Listbox_tmr1().DeleteAllRows();
  Listbox_tmr2().DeleteAllRows();
  Listbox_pwm().DeleteAllRows();
  Listbox_mssp().DeleteAllRows();
  Listbox_spi().DeleteAllRows();
  Listbox_uart().DeleteAllRows();
  Listbox_adc2().DeleteAllRows();
  Listbox_DAC().DeleteAllRows();

  Calculate_Timer0();
  Calculate_Timer1();
  Calculate_Timer2();
  Calculate_PWM();
  Calculate_MSSP();
  Calculate_SPI();
  Calculate_UART();
  Calculate_ADC2();
  Calculate_DAC();

  Listbox_tmr0().SetScrollPosition(0);
  Listbox_tmr1().SetScrollPosition(0);
  Listbox_tmr2().SetScrollPosition(0);
  Listbox_pwm().SetScrollPosition(0);
  Listbox_mssp().SetScrollPosition(0);
  Listbox_spi().SetScrollPosition(0);
  Listbox_uart().SetScrollPosition(0);
  Listbox_adc2().SetScrollPosition(0);
  Listbox_DAC().SetScrollPosition(0);
}

}  // namespace orv
