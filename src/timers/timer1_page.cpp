// The TMR1 page: its clock-source buttons, prescaler, preload and Other clock,
// its live interrupt timing and its result list.
#include "app/app.h"
#include "common/entry_limits.h"
#include "common/hex_text.h"
#include "common/list_cell.h"
#include "common/ratio_item.h"
#include "timers/timer1.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {
namespace {

struct Timer1Clock {
  double hz;
  timer1::Source source;
};

// The clock the table and the live timing both use, chosen afresh each time:
// "Fosc" is tested first, then "Fosc/4"; anything else is the Other entry's
// number as it stands (not truncated, not replaced when 0). The entry is read
// only when it is the clock.
Timer1Clock ChooseClock(WinApp& w) {
  const timer1::Source source = timer1::SourceOf(w.RadioButton_tmr1_fosc().Value(), w.RadioButton_tmr1_fosc4().Value());
  if (source == timer1::Source::Other) return {tk::Val(w.TextField_tmr1_other().Text()), source};
  return {timer1::FoscClock(source, w.fosc), source};
}

}  // namespace

// --- the result list ------------------------------------------------------------

// The heading, then one row for each prescaler at the one clock chosen here;
// the pop-up, the preload and "All" play no part.
void WinApp::Calculate_Timer1() {
  AppendRow(Listbox_tmr1(), timer1::HeadingRow());
  const Timer1Clock clock = ChooseClock(*this);
  const std::string name = timer1::SourceName(clock.source);
  for (std::uint8_t prescaler : timer1::kPrescalers) Calculate_Timer1_old(clock.hz, prescaler, name);
}

void WinApp::Calculate_Timer1_old(double clock, std::uint8_t prescaler, std::string source) {
  AppendRow(Listbox_tmr1(), timer1::DataRow(clock, prescaler, source));
}

// --- the live interrupt timing --------------------------------------------------

// Every input is read before either label is written.
void WinApp::Calculate_Timer1_preload() {
  const double clock = ChooseClock(*this).hz;
  const double prescaler = RatioOfItem(PopupMenu_tmr1_prescaler().Text());
  const double preload = tk::Val(TextField_tmr1_preload().Text());
  const TimingTexts t = timer1::InterruptTiming(clock, prescaler, preload);
  Label_tmr1_int_freq().SetText(t.frequency);
  Label_tmr1_int_period().SetText(t.period);
}

// --- inputs ---------------------------------------------------------------------

// The codes follow the buttons' order on screen (Fosc, Fosc/4, Other), not the
// order the window creates them in (Fosc, Other, Fosc/4).
void WinApp::RadioButton_tmr1_fosc_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "0";
  Calculate_Timer1_preload();
}

void WinApp::RadioButton_tmr1_fosc4_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "1";
  Calculate_Timer1_preload();
}

void WinApp::RadioButton_tmr1_other_Action(tk::RadioButton&) {
  global::App().p_tmr1_radio = "2";
  Calculate_Timer1_preload();
}

void WinApp::TextField_tmr1_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field,
                    {&App::p_tmr1_other, &WinApp::Label_tmr1_other, &WinApp::Label_tmr1_otherstuffix,
                     &WinApp::Calculate_Timer1_preload, &WinApp::RadioButton_tmr1_other});
}

// The index, never the ratio: the timing reads the ratio from the item itself.
void WinApp::PopupMenu_tmr1_prescaler_Change(tk::PopupMenu& popup) {
  App& app = global::App();
  app.p_tmr1_prescaler = tk::Str(popup.ListIndex());
  Calculate_Timer1_preload();
}

// A value above the 16-bit register becomes its limit; that write runs this
// handler again, nested, and this run then reads the corrected text afresh.
void WinApp::TextField_tmr1_preload_TextChange(tk::TextField& field) {
  ClampToLimit(field, limits::TextField_tmr1_preload);
  global::App().p_tmr1_preload = field.Text();
  Label_tmr1_preload_hex().SetText(HexText(tk::Val(field.Text()), 4));
  Calculate_Timer1_preload();
}

}  // namespace orv
