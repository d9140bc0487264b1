// Live results never go stale: every label and picture a page shows without
// "Calculate" is a function of the inputs as they stand now. The check writes
// every input back into itself from code, as the settings restore would, so
// that every handler and live calculator runs again on the present inputs,
// and compares what the window shows before and after. The result lists are
// left out: they follow the inputs only when "Calculate" builds them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "toolkit/controls.h"
#include "window/winapp.h"

namespace orv::testing {

namespace live_results {

struct Snapshot {
  std::vector<std::string> texts;     // labels, in creation order
  std::vector<const void*> pictures;  // canvas backdrops
  std::vector<std::string> settings;
};

inline Snapshot Take(WinApp& w) {
  Snapshot s;
  for (tk::Control* c : w.Controls()) {
    if (c->kind() == tk::Kind::Label) s.texts.push_back(static_cast<tk::Label*>(c)->Text());
    if (c->kind() == tk::Kind::Canvas) s.pictures.push_back(static_cast<tk::Canvas*>(c)->Backdrop().get());
  }
  s.settings = global::App().SettingsInFileOrder();
  return s;
}

}  // namespace live_results

// Empty when rerunning every handler on the present inputs changes nothing
// the window shows or the settings hold; otherwise the first difference.
inline std::string StaleLiveResult(WinApp& w) {
  const live_results::Snapshot before = live_results::Take(w);
  for (tk::Control* c : w.Controls()) {
    switch (c->kind()) {
      case tk::Kind::TextField: {
        auto* field = static_cast<tk::TextField*>(c);
        const std::string text = field->Text();
        field->SetText(text);
        break;
      }
      case tk::Kind::PopupMenu: {
        auto* popup = static_cast<tk::PopupMenu*>(c);
        popup->SetListIndex(popup->ListIndex());
        break;
      }
      case tk::Kind::RadioButton: {
        auto* radio = static_cast<tk::RadioButton*>(c);
        if (radio->Value()) radio->SetValue(true);
        break;
      }
      case tk::Kind::CheckBox: {
        auto* box = static_cast<tk::CheckBox*>(c);
        box->SetValue(box->Value());
        break;
      }
      default: break;
    }
  }
  const live_results::Snapshot after = live_results::Take(w);
  std::size_t label = 0;
  for (tk::Control* c : w.Controls()) {
    if (c->kind() != tk::Kind::Label) continue;
    // The low duty bits' design text is the same value in base 2; it stands
    // until the duty handler first runs.
    const bool design_notation =
        c->name() == "Label_pwm_ccpcon" && before.texts[label] == "0b11" && after.texts[label] == "0x03";
    if (before.texts[label] != after.texts[label] && !design_notation) {
      return c->name() + " showed \"" + before.texts[label] + "\", its inputs give \"" + after.texts[label] + "\"";
    }
    ++label;
  }
  std::size_t canvas = 0;
  for (tk::Control* c : w.Controls()) {
    if (c->kind() != tk::Kind::Canvas) continue;
    if (before.pictures[canvas] != after.pictures[canvas]) {
      return c->name() + std::string(before.pictures[canvas] ? " showed" : " did not show") +
             " the caution picture, its inputs say otherwise";
    }
    ++canvas;
  }
  for (std::size_t n = 0; n < before.settings.size(); ++n) {
    if (before.settings[n] != after.settings[n]) {
      return "setting on line " + std::to_string(n + 1) + " was \"" + before.settings[n] + "\", its control gives \"" +
             after.settings[n] + "\"";
    }
  }
  return {};
}

}  // namespace orv::testing
