// Record shapes that recur on several pages: each fixes what the controls of
// that shape share and takes what differs.
#pragma once

#include "window/layout/record.h"

namespace orv::layout {

// A DAC quick button: writes its reference voltage into its row's entry.
constexpr Record DacPreset(std::string_view name, std::int64_t left, std::int64_t top, std::int64_t tab,
                           std::string_view caption) {
  return Control(tk::Kind::BevelButton, name)
      .At(left, top, 60, 22)
      .Anchor(kLeft | kBottom)
      .Page(11)
      .Tab(tab)
      .Set("Caption", caption)
      .Set("AcceptFocus", true)
      .On(Ev::Action);
}

// A clock-source button; the one on at start carries value true.
constexpr Record ClockButton(std::string_view name, std::int64_t page, std::int64_t left, std::int64_t tab,
                             std::string_view caption, bool on) {
  return Control(tk::Kind::RadioButton, name)
      .At(left, 54, 70, 20)
      .Anchor(kLeft | kTop)
      .Page(page)
      .Tab(tab)
      .Set("Caption", caption)
      .Set("Value", on)
      .On(Ev::Action);
}

// The Other clock entry of a clock-source row, in hertz.
constexpr Record OtherEntry(std::string_view name, std::int64_t page, std::int64_t left, std::int64_t tab) {
  return Control(tk::Kind::TextField, name)
      .At(left, 52, 90, 22)
      .Anchor(kLeft | kTop)
      .Page(page)
      .Tab(tab)
      .Set("Text", "8000000")
      .Set("Mask", "#########")
      .Set("AutoDeactivate", true)
      .On(Ev::TextChange, Ev::MouseWheel);
}

// A caption in words, left-aligned and transparent; its place is set after.
constexpr Record Worded(std::int64_t index, std::string_view text) {
  return Caption(index).Set("Text", text).Set("TextAlign", 0).Set("Transparent", true);
}

// A quick button of the oscillator row.
constexpr Record QuickButton(std::string_view name, std::int64_t left, std::int64_t tab_index,
                             std::string_view caption) {
  return Control(tk::Kind::BevelButton, name)
      .At(left, 423, 50, 22)
      .Anchor(kLeft | kBottom)
      .Page(0)
      .Tab(tab_index)
      .Set("Caption", caption)
      .Set("AcceptFocus", false)
      .On(Ev::Action);
}

}  // namespace orv::layout
