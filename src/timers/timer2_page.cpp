// The TMR2 page: its inputs only keep their settings (and the Other clock its
// echo); the Timer2 list reads the controls themselves at "Calculate". The
// rows and their texts come from timers/timer2.
#include "app/app.h"
#include "common/list_cell.h"
#include "timers/timer2.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {
namespace {

// Fosc, a quarter of it, or the Other entry's number as it stands: this page
// never replaces a zero, so an empty or "0" entry gives a clock of 0.
double Timer2Clock(WinApp& w) {
  if (w.RadioButton_tmr2_fosc().Value()) return static_cast<double>(w.fosc);
  if (w.RadioButton_tmr2_fosc4().Value()) return static_cast<double>(w.fosc) * 0.25;
  return tk::Val(w.TextField_tmr2_other().Text());
}

void Append(WinApp& w, const timer2::Row& row) { AppendRow(w.Listbox_tmr2(), row); }

}  // namespace

// --- the result list ------------------------------------------------------------

void WinApp::Calculate_Timer2() {
  // The clock and the prescaler set are read once for the whole table.
  const double clock = Timer2Clock(*this);
  for (const timer2::PlanStep& s : timer2::TablePlan(PopupMenu_tmr2().ListIndex())) {
    switch (s.step) {
      case timer2::Step::BitTimeHeading: Append(*this, timer2::BitTimeHeadingRow()); break;
      case timer2::Step::BitTime: Calculate_Timer2_bittime(clock, s.prescaler); break;
      case timer2::Step::Blank: Append(*this, timer2::BlankRow()); break;
      case timer2::Step::PeriodHeading: Append(*this, timer2::PeriodHeadingRow()); break;
      case timer2::Step::PeriodGroup: Calculate_Timer2_old(clock, s.prescaler); break;
    }
  }
}

void WinApp::Calculate_Timer2_bittime(double clock, std::uint8_t prescaler) {
  Append(*this, timer2::BitTimeRow(clock, prescaler));
}

// "All" decides both which settings are listed and how their frequency reads.
// Nothing can change the box while the list is built, so one reading serves
// the whole group.
void WinApp::Calculate_Timer2_old(double clock, std::uint8_t prescaler) {
  const bool all = CheckBox_c_All().Value();
  tk::Listbox& list = Listbox_tmr2();
  for (const timer2::Row& row : timer2::PeriodGroup(clock, prescaler, all)) AppendRow(list, row);
}

// --- inputs ---------------------------------------------------------------------

// The codes follow the buttons' order on screen: Fosc, Fosc/4, Other.
void WinApp::RadioButton_tmr2_fosc_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "0"; }
void WinApp::RadioButton_tmr2_fosc4_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "1"; }
void WinApp::RadioButton_tmr2_other_Action(tk::RadioButton&) { global::App().p_tmr2_radio = "2"; }

void WinApp::TextField_tmr2_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field, {&App::p_tmr2_other, &WinApp::Label_tmr2_other, &WinApp::Label_tmr2_otherstuffix});
}

void WinApp::PopupMenu_tmr2_Change(tk::PopupMenu& popup) { global::App().p_tmr2_popup = tk::Str(popup.ListIndex()); }

}  // namespace orv
