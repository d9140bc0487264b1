// The SPI clock source and Other clock only keep their settings and echo the
// frequency: the SPI list follows them at the next "Calculate".
#include "app/app.h"
#include "toolkit/text.h"
#include "window/time_format.h"
#include "window/winapp.h"

namespace orv {

void WinApp::RadioButton_spi_fosc_Action(tk::RadioButton&) { global::App().p_spi_radio = "0"; }

void WinApp::RadioButton_spi_other_Action(tk::RadioButton&) { global::App().p_spi_radio = "1"; }

void WinApp::TextField_spi_other_TextChange(tk::TextField& field) {
  global::App().p_spi_other = field.Text();
  ShowFrequencyEcho(field.Text(), Label_spi_other(), Label_spi_otherstuffix());
}

}  // namespace orv
