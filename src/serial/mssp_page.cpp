// The MSSP page: its result list, built at "Calculate" from Fosc alone.
#include "common/list_cell.h"
#include "serial/mssp.h"
#include "window/winapp.h"

namespace orv {

void WinApp::Calculate_MSSP() {
  for (const mssp::Row& row : mssp::Table(fosc)) AppendRow(Listbox_mssp(), row);
}

}  // namespace orv
