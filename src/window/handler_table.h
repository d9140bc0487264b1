// The window's handler methods by control name and event, generated from the
// control list: what the construction step binds.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "toolkit/controls.h"
#include "window/layout/record.h"

namespace orv {

using HandlerThunk =
    std::variant<void (*)(void*, tk::TextField&),
                 bool (*)(void*, tk::TextField&, std::int64_t, std::int64_t, std::int64_t, std::int64_t),
                 void (*)(void*, tk::PopupMenu&),
                 bool (*)(void*, tk::PopupMenu&, std::int64_t, std::int64_t, std::int64_t, std::int64_t),
                 void (*)(void*, tk::BevelButton&), void (*)(void*, tk::RadioButton&), void (*)(void*, tk::CheckBox&),
                 void (*)(void*, tk::TabPanel&),
                 bool (*)(void*, tk::Listbox&, tk::Graphics&, std::int64_t, std::int64_t)>;

struct HandlerEntry {
  std::string_view control;
  layout::Ev event;
  HandlerThunk thunk;
};

// Every handler method of the window, in the order of the control list.
std::span<const HandlerEntry> HandlerTable();

// The entry of the method named control + "_" + event, or none.
const HandlerEntry* FindHandler(std::string_view control, layout::Ev event);

}  // namespace orv
