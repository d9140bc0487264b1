// The construction step: one record becomes a live, registered control with
// its handlers attached.
#include <algorithm>
#include <memory>
#include <string>

#include "toolkit/errors.h"
#include "window/handler_table.h"
#include "window/layout/record.h"
#include "window/winapp.h"

namespace orv::layout {

// Gives the text that follows a control name in the names passed to RecordBoundHandler and in
// error messages, as in "Listbox_DAC_CellBackgroundPaint". The final "?" is reached only if ev
// holds a value outside the six enumerators.
std::string_view EventName(Ev ev) {
  switch (ev) {
    case Ev::TextChange: return "TextChange";
    case Ev::MouseWheel: return "MouseWheel";
    case Ev::Change: return "Change";
    case Ev::Open: return "Open";
    case Ev::Action: return "Action";
    case Ev::CellBackgroundPaint: return "CellBackgroundPaint";
  }
  return "?";
}

namespace {

// Looks the control up in the window again and type-tests it.
tk::Control& Lookup(WinApp& window, const Record& r) {
  // Captions are found by name and index, since Build creates them as indexed StaticLabelClass
  // instances; every other kind is found by name alone. A null result throws NilObjectException.
  tk::Control* c = r.caption ? window.ControlByNameIndex(r.name, r.index) : window.ControlByName(r.name);
  if (c == nullptr) throw tk::NilObjectException("no control " + std::string(r.name));
  // The record's kind picks the Cast target. A kind outside the ten listed falls through the
  // switch to IllegalCastException.
  switch (r.kind) {
    case tk::Kind::TextField: return tk::Cast<tk::TextField>(c);
    case tk::Kind::Label: return tk::Cast<tk::Label>(c);
    case tk::Kind::BevelButton: return tk::Cast<tk::BevelButton>(c);
    case tk::Kind::RadioButton: return tk::Cast<tk::RadioButton>(c);
    case tk::Kind::PopupMenu: return tk::Cast<tk::PopupMenu>(c);
    case tk::Kind::Listbox: return tk::Cast<tk::Listbox>(c);
    case tk::Kind::Canvas: return tk::Cast<tk::Canvas>(c);
    case tk::Kind::Separator: return tk::Cast<tk::Separator>(c);
    case tk::Kind::CheckBox: return tk::Cast<tk::CheckBox>(c);
    case tk::Kind::TabPanel: return tk::Cast<tk::TabPanel>(c);
  }
  throw tk::IllegalCastException("unknown kind");
}

// std::get_if succeeds only when the entry's thunk holds exactly the function-pointer type Thunk;
// any other alternative throws TypeMismatchException. On success the Handler is built from the
// window's address and that pointer.
template <class Handler, class Thunk>
Handler Delegate(WinApp& window, const HandlerThunk& thunk, const Record& r, Ev ev) {
  const auto* fn = std::get_if<Thunk>(&thunk);
  if (fn == nullptr) {
    throw tk::TypeMismatchException(std::string(r.name) + "_" + std::string(EventName(ev)) +
                                    " does not fit the event's signature");
  }
  return Handler(&window, *fn);
}

// Marked noreturn so that the single-event cases in Attach can test and throw, then assign without
// an else.
[[noreturn]] void NoSuchEvent(const Record& r, Ev ev) {
  throw tk::KeyNotFoundException(std::string(tk::KindName(r.kind)) + " has no event " + std::string(EventName(ev)));
}

// Finds the window method for this control and event and throws KeyNotFoundException if there is
// none, then stores it in that event's slot. The switch uses the live control's kind, and each
// kind accepts only its listed events; for example, a PopupMenu takes Change, Open and MouseWheel
// but not Action.
void Attach(WinApp& window, tk::Control& c, const Record& r, Ev ev) {
  const HandlerEntry* entry = FindHandler(r.name, ev);
  if (entry == nullptr) {
    throw tk::KeyNotFoundException("the window has no method " + std::string(r.name) + "_" +
                                   std::string(EventName(ev)));
  }
  const HandlerThunk& t = entry->thunk;
  using I = std::int64_t;
  switch (c.kind()) {
    case tk::Kind::TextField: {
      auto& f = static_cast<tk::TextField&>(c);
      if (ev == Ev::TextChange) {
        f.on_text_change =
            Delegate<tk::TextField::TextChangeHandler, void (*)(void*, tk::TextField&)>(window, t, r, ev);
      } else if (ev == Ev::MouseWheel) {
        f.on_mouse_wheel =
            Delegate<tk::TextField::MouseWheelHandler, bool (*)(void*, tk::TextField&, I, I, I, I)>(window, t, r, ev);
      } else {
        NoSuchEvent(r, ev);
      }
      break;
    }
    case tk::Kind::PopupMenu: {
      auto& p = static_cast<tk::PopupMenu&>(c);
      if (ev == Ev::Change) {
        p.on_change = Delegate<tk::PopupMenu::ChangeHandler, void (*)(void*, tk::PopupMenu&)>(window, t, r, ev);
      } else if (ev == Ev::Open) {
        p.on_open = Delegate<tk::PopupMenu::OpenHandler, void (*)(void*, tk::PopupMenu&)>(window, t, r, ev);
      } else if (ev == Ev::MouseWheel) {
        p.on_mouse_wheel =
            Delegate<tk::PopupMenu::MouseWheelHandler, bool (*)(void*, tk::PopupMenu&, I, I, I, I)>(window, t, r, ev);
      } else {
        NoSuchEvent(r, ev);
      }
      break;
    }
    case tk::Kind::BevelButton:
      if (ev != Ev::Action) NoSuchEvent(r, ev);
      static_cast<tk::BevelButton&>(c).on_action =
          Delegate<tk::BevelButton::ActionHandler, void (*)(void*, tk::BevelButton&)>(window, t, r, ev);
      break;
    case tk::Kind::RadioButton:
      if (ev != Ev::Action) NoSuchEvent(r, ev);
      static_cast<tk::RadioButton&>(c).on_action =
          Delegate<tk::RadioButton::ActionHandler, void (*)(void*, tk::RadioButton&)>(window, t, r, ev);
      break;
    case tk::Kind::CheckBox:
      if (ev != Ev::Action) NoSuchEvent(r, ev);
      static_cast<tk::CheckBox&>(c).on_action =
          Delegate<tk::CheckBox::ActionHandler, void (*)(void*, tk::CheckBox&)>(window, t, r, ev);
      break;
    case tk::Kind::TabPanel:
      if (ev != Ev::Change) NoSuchEvent(r, ev);
      static_cast<tk::TabPanel&>(c).on_change =
          Delegate<tk::TabPanel::ChangeHandler, void (*)(void*, tk::TabPanel&)>(window, t, r, ev);
      break;
    case tk::Kind::Listbox:
      if (ev != Ev::CellBackgroundPaint) NoSuchEvent(r, ev);
      static_cast<tk::Listbox&>(c).on_cell_background_paint =
          Delegate<tk::Listbox::CellBackgroundPaintHandler, bool (*)(void*, tk::Listbox&, tk::Graphics&, I, I)>(
              window, t, r, ev);
      break;
    // These three kinds take no events, so any event listed on such a record throws.
    case tk::Kind::Label:
    case tk::Kind::Canvas:
    case tk::Kind::Separator: NoSuchEvent(r, ev);
  }
  // Reached only after a delegate is stored, so every failing path above skips it. The recorded
  // name reads like "TextField_ncoir_TextChange".
  window.RecordBoundHandler(std::string(r.name) + "_" + std::string(EventName(ev)));
}

// Scans the first omitted_count entries of omitted in order. A default key listed there is skipped
// entirely in Build, even when the record sets its own value for it, because the second loop
// applies only keys that are absent from the defaults.
bool Omitted(const Record& r, std::string_view key) {
  for (std::size_t i = 0; i < r.omitted_count; ++i) {
    if (r.omitted[i] == key) return true;
  }
  return false;
}

}  // namespace

void Build(WinApp& window, const Record& r) {
  std::unique_ptr<tk::Control> created;
  // A caption becomes a StaticLabelClass that carries its index; every other record gets a control
  // made from its kind.
  if (r.caption) created = std::make_unique<WinApp::StaticLabelClass>(window, r.index);
  else created = tk::NewControl(window, r.kind);
  window.AddControl(r.name, std::move(created));

  // created has been moved into the window, so the control is fetched back by name.
  tk::Control& c = Lookup(window, r);
  const auto defaults = KindDefaults(r.kind);
  // Defaults are applied in the kind's order, and each is replaced by the record's value for the
  // same key when the record sets one.
  for (const tk::Prop& d : defaults) {
    if (Omitted(r, d.key)) continue;
    const auto own =
        std::find_if(r.Props().begin(), r.Props().end(), [&](const tk::Prop& p) { return p.key == d.key; });
    tk::ApplyProperty(c, own != r.Props().end() ? *own : d);
  }
  // A key the kind does not carry: applying it raises the toolkit's error.
  for (const tk::Prop& p : r.Props()) {
    if (std::none_of(defaults.begin(), defaults.end(), [&](const tk::Prop& d) { return d.key == p.key; })) {
      tk::ApplyProperty(c, p);
    }
  }
  // Lookup runs again for each event, and events attach in the record's listed order. A throw
  // leaves the control added with only its earlier events bound.
  for (Ev ev : r.Events()) Attach(window, Lookup(window, r), r, ev);
}

// Builds in span order. The first exception stops the loop, and the controls already built stay in
// the window.
void BuildAll(WinApp& window, std::span<const Record> records) {
  for (const Record& r : records) Build(window, r);
}

}  // namespace orv::layout
