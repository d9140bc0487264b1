// The stored form of each of the 44 settings, written out here from the table
// of settings rather than from the program's own list, and a check that a set
// of 44 lines holds them and agrees with the window it was taken from.
//
// The stored form of a line, by what it mirrors (as its handler stores it):
//   window position and size   the value as a plain decimal integer: digits,
//                              a minus sign when negative, no leading zero,
//                              no blank; the size within the window's limits
//   tab panel                  the selected page, "0" to "10"
//   check box "All"            "1" when ticked, "0" when not
//   clock-source row           the chosen button's position: "0" or "1" on the
//                              two-button rows, "0" to "2" on TMR1 and TMR2
//   pop-up menu                the selected item's index in plain decimal,
//                              "0" to the last index
//   oscillator entry           the entry's text, never one whose number
//                              truncates to 0 (its handler makes that "1")
//   limited entry              the entry's text, never one whose leading
//                              number is above the entry's limit
//   other entries              the entry's text exactly
// Every entry line is exactly the entry's text, holds no CR or LF (a file
// line never can) and may hold anything else, binary bytes included.
#pragma once

#include <string>
#include <vector>

#include "app/app.h"
#include "toolkit/controls.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv::testing {

namespace stored_form {

enum class Form { Top, Left, Height, Width, Tab, Oscillator, Text, Limited, Check, TwoButtons, ThreeButtons, Index };

using Entry = tk::TextField& (WinApp::*)();
using Menu = tk::PopupMenu& (WinApp::*)();
using Button = tk::RadioButton& (WinApp::*)();

struct Line {
  Form form;
  Entry entry = nullptr;
  double limit = 0;  // Limited; the Timer0 preload's follows its mode
  Menu menu = nullptr;
  Button buttons[3] = {};
};

inline const std::vector<Line>& Lines() {
  using W = WinApp;
  static const std::vector<Line> lines = {
      {Form::Top},
      {Form::Left},
      {Form::Height},
      {Form::Width},
      {Form::Tab},
      {Form::Oscillator, &W::TextField_c_fosc},
      {Form::Check},
      {Form::TwoButtons, nullptr, 0, nullptr, {&W::RadioButton_tmr0_fosc4, &W::RadioButton_tmr0_other}},
      {Form::Text, &W::TextField_tmr0_other},
      {Form::Index, nullptr, 0, &W::PopupMenu_tmr0_mode},
      {Form::Index, nullptr, 0, &W::PopupMenu_tmr0_prescaler},
      {Form::Index, nullptr, 0, &W::PopupMenu_tmr0_postscaler},
      {Form::Limited, &W::TextField_tmr0_preload, -1},
      {Form::ThreeButtons,
       nullptr,
       0,
       nullptr,
       {&W::RadioButton_tmr1_fosc, &W::RadioButton_tmr1_fosc4, &W::RadioButton_tmr1_other}},
      {Form::Text, &W::TextField_tmr1_other},
      {Form::Index, nullptr, 0, &W::PopupMenu_tmr1_prescaler},
      {Form::Limited, &W::TextField_tmr1_preload, 65535},
      {Form::ThreeButtons,
       nullptr,
       0,
       nullptr,
       {&W::RadioButton_tmr2_fosc, &W::RadioButton_tmr2_fosc4, &W::RadioButton_tmr2_other}},
      {Form::Index, nullptr, 0, &W::PopupMenu_tmr2},
      {Form::Text, &W::TextField_tmr2_other},
      {Form::Index, nullptr, 0, &W::PopupMenu_pwm},
      {Form::Limited, &W::TextField_pwm_pr, 255},
      {Form::Limited, &W::TextField_pwm_duty, 1023},
      {Form::Limited, &W::TextField_pwm_deadband, 127},
      {Form::TwoButtons, nullptr, 0, nullptr, {&W::RadioButton_pwm2_fosc, &W::RadioButton_pwm2_other}},
      {Form::Text, &W::TextField_pwm2_other},
      {Form::Limited, &W::TextField_pwm2_prescaler, 255},
      {Form::Limited, &W::TextField_pwm2_periodreg, 65535},
      {Form::Index, nullptr, 0, &W::PopupMenu_pwm2_mode},
      {Form::Limited, &W::TextField_pwm2_p1, 65535},
      {Form::Limited, &W::TextField_pwm2_p2, 65535},
      {Form::TwoButtons, nullptr, 0, nullptr, {&W::RadioButton_spi_fosc, &W::RadioButton_spi_other}},
      {Form::Text, &W::TextField_spi_other},
      {Form::Limited, &W::TextField_ncoir, 1048575},
      {Form::Index, nullptr, 0, &W::PopupMenu_ncopw},
      {Form::TwoButtons, nullptr, 0, nullptr, {&W::RadioButton_nco_fosc, &W::RadioButton_nco_other}},
      {Form::Text, &W::TextField_nco_other},
      {Form::TwoButtons, nullptr, 0, nullptr, {&W::RadioButton_adc2_fosc, &W::RadioButton_adc_other}},
      {Form::Text, &W::TextField_adc2_other},
      {Form::Limited, &W::TextField_adc2_acq, 8191},
      {Form::Limited, &W::TextField_adc2_pre, 8191},
      {Form::Limited, &W::TextField_dac_vsp, 5},
      {Form::Limited, &W::TextField_dac_vsn, 5},
      {Form::Index, nullptr, 0, &W::PopupMenu_dac},
  };
  return lines;
}

// Digits with a minus sign when negative; no leading zero, no "-0".
inline bool PlainInteger(const std::string& s) {
  const std::size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
  if (s.size() == start) return false;
  for (std::size_t i = start; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  if (s[start] == '0') return s.size() == 1;
  return true;
}

inline std::string Fault(std::size_t n, const std::string& line, const std::string& why) {
  std::string shown;
  for (char c : line.substr(0, 40)) shown += (c >= 0x20 && c < 0x7F) ? c : '?';
  return "line " + std::to_string(n + 1) + " \"" + shown + (line.size() > 40 ? "...\"" : "\"") + ": " + why;
}

}  // namespace stored_form

// Empty when the 44 lines are each in their stored form and equal to the
// state of what they mirror in `w`; otherwise the first line that is not.
inline std::string StoredFormFault(const std::vector<std::string>& lines, WinApp& w) {
  using stored_form::Fault;
  using stored_form::Form;
  const auto& forms = stored_form::Lines();
  if (lines.size() != forms.size()) return std::to_string(lines.size()) + " lines, not 44";
  for (std::size_t n = 0; n < forms.size(); ++n) {
    const stored_form::Line& f = forms[n];
    const std::string& line = lines[n];
    switch (f.form) {
      case Form::Top:
      case Form::Left:
      case Form::Height:
      case Form::Width: {
        if (!stored_form::PlainInteger(line)) return Fault(n, line, "not a plain integer");
        const std::int64_t value = f.form == Form::Top      ? w.Top()
                                   : f.form == Form::Left   ? w.Left()
                                   : f.form == Form::Height ? w.Height()
                                                            : w.Width();
        if (line != tk::Str(value)) return Fault(n, line, "the window has " + tk::Str(value));
        if (f.form == Form::Height && (value < w.MinHeight() || value > w.MaxHeight())) {
          return Fault(n, line, "outside the window's height limits");
        }
        if (f.form == Form::Width && (value < w.MinWidth() || value > w.MaxWidth())) {
          return Fault(n, line, "outside the window's width limits");
        }
        break;
      }
      case Form::Tab: {
        const std::int64_t page = w.TabPanel_c().Value();
        if (page < 0 || page > 10 || line != tk::Str(page)) return Fault(n, line, "not the page " + tk::Str(page));
        break;
      }
      case Form::Check:
        if (line != (w.CheckBox_c_All().Value() ? "1" : "0")) return Fault(n, line, "not the box's state");
        break;
      case Form::TwoButtons:
      case Form::ThreeButtons: {
        const int count = f.form == Form::TwoButtons ? 2 : 3;
        int chosen = -1;
        for (int b = 0; b < count; ++b) {
          if ((w.*f.buttons[b])().Value()) {
            if (chosen >= 0) return Fault(n, line, "two buttons chosen in one row");
            chosen = b;
          }
        }
        if (chosen < 0) return Fault(n, line, "no button chosen");
        if (line != std::to_string(chosen)) return Fault(n, line, "button " + std::to_string(chosen) + " is chosen");
        break;
      }
      case Form::Index: {
        const tk::PopupMenu& menu = (w.*f.menu)();
        const std::int64_t index = menu.ListIndex();
        if (index < 0 || index >= menu.ListCount()) return Fault(n, line, "the menu selects no item");
        if (line != tk::Str(index)) return Fault(n, line, "item " + tk::Str(index) + " is selected");
        break;
      }
      case Form::Oscillator:
      case Form::Text:
      case Form::Limited: {
        const std::string& text = (w.*f.entry)().Text();
        if (line != text) return Fault(n, line, "not the entry's text");
        if (line.find_first_of("\r\n") != std::string::npos) return Fault(n, line, "holds a line ending");
        if (f.form == Form::Oscillator && FoscFromText(line) == 0) return Fault(n, line, "a zero oscillator");
        if (f.form == Form::Limited) {
          const double limit = f.limit >= 0 ? f.limit : (w.PopupMenu_tmr0_mode().ListIndex() == 0 ? 255 : 65535);
          if (tk::Val(line) > limit) return Fault(n, line, "above its limit " + tk::Str(limit));
        }
        break;
      }
    }
  }
  return {};
}

}  // namespace orv::testing
