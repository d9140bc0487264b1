// The largest settings the window offers, as the whole-program benchmarks
// choose them: Fosc 64 MHz, "All" on, the eight-prescaler sets on TMR2 and
// PWM-10 and the 16-bit DAC. "Calculate" then fills the nine lists with
// about 100,000 rows.
#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/controls.h"
#include "window/winapp.h"

namespace orv::bench {

inline constexpr std::int64_t kEightPrescalers = 2;
inline constexpr std::int64_t kDacSixteenBits = 14;

inline void ChooseLargestSettings(orv::WinApp& w) {
  w.TextField_c_fosc().UserEdit("64000000");
  if (!w.CheckBox_c_All().Value()) w.CheckBox_c_All().UserClick();
  w.PopupMenu_tmr2().UserChoose(kEightPrescalers);
  w.PopupMenu_pwm().UserChoose(kEightPrescalers);
  w.PopupMenu_dac().UserChoose(kDacSixteenBits);
}

struct ListTotals {
  std::int64_t rows = 0;
  std::int64_t cells = 0;  // those holding text
};

// The nine result lists.
template <class F>
void ForEachList(orv::WinApp& w, F&& f) {
  f(w.Listbox_tmr0());
  f(w.Listbox_tmr1());
  f(w.Listbox_tmr2());
  f(w.Listbox_pwm());
  f(w.Listbox_mssp());
  f(w.Listbox_spi());
  f(w.Listbox_uart());
  f(w.Listbox_adc2());
  f(w.Listbox_DAC());
}

inline ListTotals CountLists(orv::WinApp& w) {
  ListTotals t;
  ForEachList(w, [&t](tk::Listbox& list) {
    t.rows += list.ListCount();
    for (std::int64_t r = 0; r < list.ListCount(); ++r) {
      for (std::int64_t c = 0; c < list.ColumnCount(); ++c) {
        if (!list.Cell(r, c).empty()) ++t.cells;
      }
    }
  });
  return t;
}

// The values the floor of "Calculate" formats, one a cell: a spread of
// magnitudes, from fractions of a microsecond to tens of megahertz, as the
// lists print them.
inline std::vector<double> FloorValues(std::size_t count) {
  std::vector<double> values;
  values.reserve(count);
  double x = 0.000123;
  for (std::size_t i = 0; i < count; ++i) {
    values.push_back(x);
    x = x * 1.00173 + 0.37;
    if (x > 6.4e7) x = 0.000123 * static_cast<double>(i % 97 + 1);
  }
  return values;
}

}  // namespace orv::bench
