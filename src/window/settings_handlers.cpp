// The tab, the "All" box and the window's position and size only keep their
// settings: nothing is recalculated.
#include "app/app.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {

void WinApp::TabPanel_c_Change(tk::TabPanel& panel) { global::App().p_c_tab = tk::Str(panel.Value()); }

void WinApp::CheckBox_c_All_Action(tk::CheckBox& box) { global::App().p_c_all = box.Value() ? "1" : "0"; }

void WinApp::Event_Moved() {
  global::App().pwt = tk::Str(Top());
  global::App().pwl = tk::Str(Left());
}

void WinApp::Event_Resized() {
  global::App().pwh = tk::Str(Height());
  global::App().pww = tk::Str(Width());
}

void WinApp::Event_Resizing() {}

}  // namespace orv
