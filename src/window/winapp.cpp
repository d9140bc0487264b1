/*
 * Sets up the main window and gives access to its controls and menu items. Layout attaches the
 * menu bar and applies the window's fixed property list, and CreateControls builds the controls in
 * eight batches. Control accessors look each control up by name on every call and throw
 * NilObjectException where a lookup finds nothing. Menu accessors look items up in the window's
 * menu bar. FoscFromText, the fosc conversion declared in the header, is defined here too.
 */
#include "window/winapp.h"

#include <array>

#include "app/app.h"
#include "toolkit/errors.h"
#include "toolkit/properties.h"
#include "toolkit/text.h"
#include "window/layout/record.h"

namespace orv {

WinApp::WinApp() = default;
WinApp::~WinApp() = default;

std::uint32_t FoscFromText(std::string_view text) { return tk::TruncToUInt32Bits(tk::Val(text)); }

// --- construction -------------------------------------------------------------

namespace {

using tk::P;

// The window's own property list: 700 x 463, which is also its smallest size.
const tk::Prop kWindowProperties[] = {
    P("Width", 700),
    P("Height", 463),
    P("MinWidth", 700),
    P("MinHeight", 463),
    P("MaxWidth", 32000),
    P("MaxHeight", 32000),
    P("Frame", 0),
    P("Title", "Orvendale"),
    P("CloseButton", true),
    P("Resizeable", true),
    P("MaximizeButton", true),
    P("MinimizeButton", true),
    P("FullScreenButton", false),
    P("Composite", false),
    P("MacProcID", 0),
    P("Placement", 2),
    P("Visible", true),
    P("LiveResize", true),
    P("FullScreen", false),
    P("HasBackColor", false),
    P("BackColor", tk::RGB(255, 255, 255)),
    P("MenuBarVisible", true),
};
// Ties the table to exactly 22 entries, so adding or dropping a property fails to compile until
// this count is changed with it.
static_assert(std::size(kWindowProperties) == 22);

}  // namespace

void WinApp::Layout() {
  SetMenuBar(&global::MenuBar1());
  tk::SetProperties(*this, kWindowProperties);
}

void WinApp::CreateControls() {
  // The batches are built strictly in this order, so a handler that runs while an early batch is
  // built can find later controls absent; the ADC2 Other-clock test allows a NilObjectException
  // for a button built in the fourth batch.
  CreateControls0();
  CreateControls1();
  CreateControls2();
  CreateControls3();
  CreateControls4();
  CreateControls5();
  CreateControls6();
  CreateControls7();
}

void WinApp::CreateControls0() { layout::BuildAll(*this, layout::Batch0()); }
void WinApp::CreateControls1() { layout::BuildAll(*this, layout::Batch1()); }
void WinApp::CreateControls2() { layout::BuildAll(*this, layout::Batch2()); }
void WinApp::CreateControls3() { layout::BuildAll(*this, layout::Batch3()); }
void WinApp::CreateControls4() { layout::BuildAll(*this, layout::Batch4()); }
void WinApp::CreateControls5() { layout::BuildAll(*this, layout::Batch5()); }
void WinApp::CreateControls6() { layout::BuildAll(*this, layout::Batch6()); }
void WinApp::CreateControls7() { layout::BuildAll(*this, layout::Batch7()); }

// --- accessors ------------------------------------------------------------------

tk::Label& WinApp::StaticLabel(std::int64_t index) {
  tk::Control* c = ControlByNameIndex("StaticLabel", index);
  // Throwing here means callers never test for null; a missing index becomes the exception's text
  // through tk::Str.
  if (c == nullptr) throw tk::NilObjectException("no caption with index " + tk::Str(index));
  return tk::Cast<tk::Label>(c);
}

// The stringised member name is the lookup key, so each accessor finds only a control registered
// under exactly that name.
#define ORV_CONTROL(Kind, Name) \
  tk::Kind& WinApp::Name() { return tk::ControlAs<tk::Kind>(*this, #Name); }
#include "window/controls.def"
#undef ORV_CONTROL

namespace {

tk::MenuItem& Bar(const WinApp& w) {
  // Every menu accessor below goes through this check, so a window without a bar throws instead of
  // dereferencing null.
  if (w.MenuBar() == nullptr) throw tk::NilObjectException("the window has no menu bar");
  return *w.MenuBar();
}

}  // namespace

tk::MenuItem* WinApp::WindowMenu() { return Bar(*this).Lookup("WindowMenu"); }
tk::MenuItem* WinApp::ZoomItem() { return Bar(*this).Lookup("ZoomItem"); }
tk::MenuItem* WinApp::MinimizeItem() { return Bar(*this).Lookup("MinimizeItem"); }
tk::MenuItem* WinApp::FileMenu(std::int64_t index) { return Bar(*this).Lookup("FileMenu", index); }
tk::MenuItem* WinApp::CloseItem(std::int64_t index) { return Bar(*this).Lookup("CloseItem", index); }

}  // namespace orv
