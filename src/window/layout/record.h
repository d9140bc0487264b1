// Control records: the stored property list of one control, with the events
// whose handlers the construction step attaches. A record holds only the
// values that differ from its kind's defaults; the construction step applies
// the kind's whole key list, in the kind's order, with the record's values in
// place of the defaults.
//
//   Caption(1).At(20, 391, 39, 20).Anchor(kLeft | kBottom).Page(0).Tab(1)
//       .Set("Text", "Fosc:").Set("Transparent", false),
//   Control(tk::Kind::TextField, "TextField_pwm_pr").At(145, 251, 60, 22)
//       .Anchor(kLeft | kBottom).Page(4).Tab(3).Set("Text", "255").Set("Mask", "###")
//       .On(Ev::MouseWheel, Ev::TextChange),
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "toolkit/controls.h"
#include "toolkit/properties.h"

namespace orv {
class WinApp;
}

namespace orv::layout {

// The events a handler can be attached to.
enum class Ev : std::uint8_t { TextChange, MouseWheel, Change, Open, Action, CellBackgroundPaint };

std::string_view EventName(Ev ev);

// Anchor flags.
enum : std::uint8_t { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

struct Record {
  static constexpr std::size_t kMaxProps = 24;
  static constexpr std::size_t kMaxOmitted = 2;

  tk::Kind kind = tk::Kind::Label;
  bool caption = false;  // a member of the "StaticLabel" control array
  std::string_view name;
  std::int64_t index = tk::kNoIndex;
  std::array<tk::Prop, kMaxProps> props{};
  std::uint8_t prop_count = 0;
  std::array<std::string_view, kMaxOmitted> omitted{};  // keys this record leaves out
  std::uint8_t omitted_count = 0;
  std::array<Ev, 3> events{};
  std::uint8_t event_count = 0;

  std::span<const tk::Prop> Props() const { return {props.data(), prop_count}; }
  std::span<const Ev> Events() const { return {events.data(), event_count}; }

  constexpr Record Set(tk::Prop p) const {
    Record r = *this;
    for (std::size_t i = 0; i < r.prop_count; ++i) {
      if (r.props[i].key == p.key) {
        r.props[i] = p;
        return r;
      }
    }
    if (r.prop_count == kMaxProps) throw "too many properties in one record";
    r.props[r.prop_count++] = p;
    return r;
  }
  template <class V>
  constexpr Record Set(std::string_view key, V value) const {
    return Set(tk::P(key, value));
  }
  constexpr Record At(std::int64_t left, std::int64_t top, std::int64_t width, std::int64_t height) const {
    return Set("Left", left).Set("Top", top).Set("Width", width).Set("Height", height);
  }
  constexpr Record Anchor(std::uint8_t locks) const {
    return Set("LockLeft", (locks & kLeft) != 0)
        .Set("LockTop", (locks & kTop) != 0)
        .Set("LockRight", (locks & kRight) != 0)
        .Set("LockBottom", (locks & kBottom) != 0);
  }
  // Page n of the tab panel, counted from 1; 0 = on the window itself.
  constexpr Record Page(std::int64_t page) const {
    return Set("TabPanelIndex", page).Set("InitialParent", page == 0 ? "" : "TabPanel_c");
  }
  constexpr Record Tab(std::int64_t tab_index) const { return Set("TabIndex", tab_index); }
  constexpr Record Without(std::string_view key) const {
    Record r = *this;
    if (r.omitted_count == kMaxOmitted) throw "too many omitted keys in one record";
    r.omitted[r.omitted_count++] = key;
    for (std::size_t i = 0; i < r.prop_count; ++i) {
      if (r.props[i].key == key) {
        for (std::size_t j = i + 1; j < r.prop_count; ++j) r.props[j - 1] = r.props[j];
        --r.prop_count;
        break;
      }
    }
    return r;
  }
  // The events whose handlers are attached, in this order.
  template <class... E>
  constexpr Record On(E... ev) const {
    Record r = *this;
    for (Ev e : {ev...}) {
      if (r.event_count == r.events.size()) throw "too many events in one record";
      r.events[r.event_count++] = e;
    }
    return r;
  }
};

// A control of a kind, by name.
constexpr Record Control(tk::Kind kind, std::string_view name) {
  Record r;
  r.kind = kind;
  r.name = name;
  return r.Set("Name", name);
}

// A caption: a member of the "StaticLabel" array with its index.
constexpr Record Caption(std::int64_t index) {
  Record r;
  r.kind = tk::Kind::Label;
  r.caption = true;
  r.name = "StaticLabel";
  r.index = index;
  return r.Set("Name", "StaticLabel").Set("Index", index);
}

// The whole key list of a kind, in order, with its default values.
std::span<const tk::Prop> KindDefaults(tk::Kind kind);

// The construction step: creates the control of the record for the window,
// registers it, looks it up again and type-tests it, applies the property
// list and attaches the handlers of the record's events. The first failure
// stops the step; what was done before stays.
void Build(WinApp& window, const Record& record);

// Runs the step for each record in order.
void BuildAll(WinApp& window, std::span<const Record> records);

// The records of the eight construction batches, in creation order:
// Batch0() holds controls #0-#29, ..., Batch7() #210-#216.
std::span<const Record> Batch0();
std::span<const Record> Batch1();
std::span<const Record> Batch2();
std::span<const Record> Batch3();
std::span<const Record> Batch4();
std::span<const Record> Batch5();
std::span<const Record> Batch6();
std::span<const Record> Batch7();

}  // namespace orv::layout
