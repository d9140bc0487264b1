/*
 * Builds a constant table of the window's handler methods from the control list: each control's
 * kind expands into one entry per event it handles, binding the WinApp method named control name
 * plus "_" plus event through a thunk. Labels, canvases and separators add no entries. Lookups
 * scan the table and return its first matching entry.
 */
#include "window/handler_table.h"

#include "window/winapp.h"

namespace orv {
namespace {

using layout::Ev;

template <auto Method>
constexpr HandlerThunk Thunk() {
  return HandlerThunk{&tk::MethodThunk<Method>::Call};
}

#define ORV_ENTRIES_TextField(N) \
  {#N, Ev::TextChange, Thunk<&WinApp::N##_TextChange>()}, {#N, Ev::MouseWheel, Thunk<&WinApp::N##_MouseWheel>()},
#define ORV_ENTRIES_PopupMenu(N)                                                                          \
  {#N, Ev::Change, Thunk<&WinApp::N##_Change>()}, {#N, Ev::MouseWheel, Thunk<&WinApp::N##_MouseWheel>()}, \
      {#N, Ev::Open, Thunk<&WinApp::N##_Open>()},
#define ORV_ENTRIES_BevelButton(N) {#N, Ev::Action, Thunk<&WinApp::N##_Action>()},
#define ORV_ENTRIES_RadioButton(N) {#N, Ev::Action, Thunk<&WinApp::N##_Action>()},
#define ORV_ENTRIES_CheckBox(N) {#N, Ev::Action, Thunk<&WinApp::N##_Action>()},
#define ORV_ENTRIES_TabPanel(N) {#N, Ev::Change, Thunk<&WinApp::N##_Change>()},
#define ORV_ENTRIES_Listbox(N) {#N, Ev::CellBackgroundPaint, Thunk<&WinApp::N##_CellBackgroundPaint>()},
#define ORV_ENTRIES_Label(N)
#define ORV_ENTRIES_Canvas(N)
#define ORV_ENTRIES_Separator(N)

const HandlerEntry kHandlers[] = {
#define ORV_CONTROL(Kind, Name) ORV_ENTRIES_##Kind(Name)
#include "window/controls.def"
#undef ORV_CONTROL
};

// A text field adds two entries, a popup menu three and a label none, so this count must change
// with the control list.
static_assert(std::size(kHandlers) == 120, "the window has 120 handlers");

}  // namespace

std::span<const HandlerEntry> HandlerTable() { return kHandlers; }

const HandlerEntry* FindHandler(std::string_view control, layout::Ev event) {
  // A linear scan in control-list order; null when the control has no method for that event.
  for (const HandlerEntry& e : kHandlers) {
    if (e.event == event && e.control == control) return &e;
  }
  return nullptr;
}

}  // namespace orv
