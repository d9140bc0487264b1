/*
 * Empty WinApp handlers for the DAC, NCO, Timer1, Timer2, SPI and ADC entries, buttons and
 * pop-ups. Each event reaches its handler and returns at once, with nothing stored in the App
 * settings, echoed or recalculated.
 */
#include "window/winapp.h"

// Placeholders until the page's own code lands: each is replaced by the real
// handler or calculator, and this file shrinks to nothing.
namespace orv {

void WinApp::TextField_dac_vsn_TextChange(tk::TextField&) {}
void WinApp::TextField_ncoir_TextChange(tk::TextField&) {}
// These Other entries do not go through OtherClockChanged, so a typed clock reaches no setting,
// echo or result.
void WinApp::TextField_tmr1_other_TextChange(tk::TextField&) {}
void WinApp::TextField_tmr2_other_TextChange(tk::TextField&) {}
void WinApp::TextField_nco_other_TextChange(tk::TextField&) {}
void WinApp::TextField_spi_other_TextChange(tk::TextField&) {}
// The Action of the DAC quick buttons lands here and writes nothing into the row's entry.
void WinApp::BevelButton_dac_1p_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_2p_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_5p_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_6p_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_1m_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_2m_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_5m_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_6m_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_3p_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_3m_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_4p_Action(tk::BevelButton&) {}
void WinApp::BevelButton_dac_4m_Action(tk::BevelButton&) {}
// Choosing a clock source triggers no recalculation. The buttons' Value is still read elsewhere,
// as in TextField_c_fosc_TextChange.
void WinApp::RadioButton_tmr2_fosc_Action(tk::RadioButton&) {}
void WinApp::RadioButton_tmr2_other_Action(tk::RadioButton&) {}
void WinApp::RadioButton_tmr2_fosc4_Action(tk::RadioButton&) {}
void WinApp::RadioButton_nco_fosc_Action(tk::RadioButton&) {}
void WinApp::RadioButton_nco_other_Action(tk::RadioButton&) {}
void WinApp::RadioButton_spi_fosc_Action(tk::RadioButton&) {}
void WinApp::RadioButton_spi_other_Action(tk::RadioButton&) {}
void WinApp::RadioButton_adc2_fosc_Action(tk::RadioButton&) {}
void WinApp::RadioButton_adc_other_Action(tk::RadioButton&) {}
// A Change of these pop-ups keeps no chosen index.
void WinApp::PopupMenu_tmr2_Change(tk::PopupMenu&) {}
void WinApp::PopupMenu_pwm_Change(tk::PopupMenu&) {}
void WinApp::PopupMenu_dac_Change(tk::PopupMenu&) {}
void WinApp::PopupMenu_ncopw_Change(tk::PopupMenu&) {}

}  // namespace orv
