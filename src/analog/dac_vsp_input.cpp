// The DAC's upper reference: at most 5 V; the list follows it on "Calculate".
#include "app/app.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {

void WinApp::TextField_dac_vsp_TextChange(tk::TextField& field) {
  if (tk::Val(field.Text()) > 5.0) field.SetText("5");
  global::App().p_dac_vsp = field.Text();
}

}  // namespace orv
