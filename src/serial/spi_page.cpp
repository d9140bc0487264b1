// The SPI page: the clock source and Other clock only keep their settings and
// echo the frequency; the SPI list follows them at the next "Calculate".
#include "app/app.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the result list ------------------------------------------------------------

void WinApp::Calculate_SPI() {}

// --- inputs ---------------------------------------------------------------------

void WinApp::RadioButton_spi_fosc_Action(tk::RadioButton&) { global::App().p_spi_radio = "0"; }

void WinApp::RadioButton_spi_other_Action(tk::RadioButton&) { global::App().p_spi_radio = "1"; }

void WinApp::TextField_spi_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field, {&App::p_spi_other, &WinApp::Label_spi_other, &WinApp::Label_spi_otherstuffix});
}

}  // namespace orv
