// The SPI page: the clock source and Other clock only keep their settings and
// echo the frequency; the SPI list follows them at the next "Calculate".
#include "app/app.h"
#include "common/list_cell.h"
#include "serial/spi.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {

// --- the result list ------------------------------------------------------------

void WinApp::Calculate_SPI() {
  AppendRow(Listbox_spi(), spi::TitleRow());

  // The clock is chosen once for the whole sweep. An Other clock is read like
  // the oscillator entry; one that truncates to 0 becomes "1" in the entry
  // (whose handler stores and echoes it) and 1 Hz here, without a second read.
  std::uint32_t clock = 0;
  if (RadioButton_spi_fosc().Value()) {
    clock = fosc;
  } else {
    clock = NonZeroClock(TextField_spi_other(), FoscFromText(TextField_spi_other().Text()));
  }

  for (std::uint16_t n = 0; n < 256; ++n) AppendRow(Listbox_spi(), spi::BaudRow(clock, n));
}

// --- inputs ---------------------------------------------------------------------

void WinApp::RadioButton_spi_fosc_Action(tk::RadioButton&) { global::App().p_spi_radio = "0"; }

void WinApp::RadioButton_spi_other_Action(tk::RadioButton&) { global::App().p_spi_radio = "1"; }

// Stored as typed, a zero included: only "Calculate" corrects a zero clock.
void WinApp::TextField_spi_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field, {&App::p_spi_other, &WinApp::Label_spi_other, &WinApp::Label_spi_otherstuffix});
}

}  // namespace orv
