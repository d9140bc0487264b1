// The UART page: its baud-rate list, built at "Calculate". "All" decides
// which generator modes the list shows; Fosc enters only the rate rows.
#include "common/list_cell.h"
#include "serial/uart.h"
#include "window/winapp.h"

namespace orv {

void WinApp::Calculate_UART() {
  // "All" cannot change during the build: one read serves every decision.
  for (const uart::PlanLine& line : uart::TablePlan(CheckBox_c_All().Value())) {
    if (line.line == uart::Line::Rate) {
      Calculate_UART_values(line.baud, line.mode->divider, line.mode->maxbrg);
    } else {
      AppendRow(Listbox_uart(), uart::FixedRow(line));
    }
  }
}

void WinApp::Calculate_UART_values(std::int64_t baud, std::uint8_t divider, std::int64_t maxbrg) {
  AppendRow(Listbox_uart(), uart::RateRow(fosc, baud, divider, maxbrg));
}

}  // namespace orv
