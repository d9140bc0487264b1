// The TMR0 page: its input handlers (the preload's wheel among them), its live
// interrupt timing and its result list. Each member reads its controls,
// leaves the arithmetic and the texts to timers/timer0 and writes the results
// back.
#include "app/app.h"
#include "common/entry_limits.h"
#include "common/list_cell.h"
#include "common/ratio_item.h"
#include "timers/timer0.h"
#include "toolkit/text.h"
#include "window/other_clock.h"
#include "window/winapp.h"

namespace orv {
namespace {

// The clock both the table and the live timing use: a quarter of Fosc, or
// the Other entry's number as it stands (not truncated, not replaced when 0).
double Timer0Clock(WinApp& w) {
  if (w.RadioButton_tmr0_fosc4().Value()) return static_cast<double>(w.fosc) * 0.25;
  return tk::Val(w.TextField_tmr0_other().Text());
}

void Append(WinApp& w, const timer0::Row& row) { AppendRow(w.Listbox_tmr0(), row); }

// Shows the entry's preload in hexadecimal with the digits of the mode's register.
void ShowPreloadHex(WinApp& w) {
  const double preload = tk::Val(w.TextField_tmr0_preload().Text());
  w.Label_tmr0_preload_hex().SetText(timer0::PreloadHexText(preload, w.PopupMenu_tmr0_mode().ListIndex()));
}

}  // namespace

// --- the result list ------------------------------------------------------------

void WinApp::Calculate_Timer0() {
  // Only the clock choice feeds the table; it is read once for all 530 rows.
  const double clock = Timer0Clock(*this);
  for (const timer0::PlanLine& line : timer0::TablePlan()) {
    switch (line.line) {
      case timer0::Line::Legacy:
        Calculate_Timer0_old(clock, static_cast<std::uint16_t>(line.prescaler), line.bits);
        break;
      case timer0::Line::New: Calculate_Timer0_new(clock, line.prescaler, line.postscaler, line.bits); break;
      default: Append(*this, timer0::FixedRow(line.line)); break;
    }
  }
}

void WinApp::Calculate_Timer0_old(double clock, std::uint16_t prescaler, std::uint8_t bits) {
  Append(*this, timer0::LegacyRow(clock, prescaler, bits));
}

void WinApp::Calculate_Timer0_new(double clock, std::uint32_t prescaler, std::uint8_t postscaler, std::uint8_t bits) {
  Append(*this, timer0::NewRow(clock, prescaler, postscaler, bits));
}

// --- the live interrupt timing --------------------------------------------------

void WinApp::Calculate_Timer0_preload() {
  const double clock = Timer0Clock(*this);
  const double prescaler = RatioOfItem(PopupMenu_tmr0_prescaler().Text());
  const double postscaler = RatioOfItem(PopupMenu_tmr0_postscaler().Text());
  const std::int64_t mode = PopupMenu_tmr0_mode().ListIndex();
  const double preload = tk::Val(TextField_tmr0_preload().Text());
  const TimingTexts t = timer0::InterruptTiming(clock, prescaler, postscaler, mode, preload);
  Label_tmr0_int_freq().SetText(t.frequency);
  Label_tmr0_int_period().SetText(t.period);
}

// --- clock source ---------------------------------------------------------------

void WinApp::RadioButton_tmr0_fosc4_Action(tk::RadioButton&) {
  global::App().p_tmr0_radio = "0";
  Calculate_Timer0_preload();
}

void WinApp::RadioButton_tmr0_other_Action(tk::RadioButton&) {
  global::App().p_tmr0_radio = "1";
  Calculate_Timer0_preload();
}

// Only "Calculate" turns a zero into 1; the clock that is not chosen leaves
// the shown timing alone.
void WinApp::TextField_tmr0_other_TextChange(tk::TextField& field) {
  OtherClockChanged(*this, field,
                    {&App::p_tmr0_other, &WinApp::Label_tmr0_other, &WinApp::Label_tmr0_otherstuffix,
                     &WinApp::Calculate_Timer0_preload, &WinApp::RadioButton_tmr0_other});
}

// --- mode and preload -----------------------------------------------------------

void WinApp::PopupMenu_tmr0_mode_Change(tk::PopupMenu& menu) {
  App& app = global::App();
  app.p_tmr0_mode = tk::Str(menu.ListIndex());
  // A preload above the new limit is replaced by the limit; that write runs the
  // preload handler, which stores it, so this handler never stores the preload.
  ClampToLimit(TextField_tmr0_preload(), timer0::PreloadLimit(menu.ListIndex()));
  ShowPreloadHex(*this);
  Calculate_Timer0_preload();
}

// The wheel steps within the limit of the mode shown at the time of the event.
bool WinApp::TextField_tmr0_preload_MouseWheel(tk::TextField& field, std::int64_t, std::int64_t, std::int64_t,
                                               std::int64_t dy) {
  StepWithinLimit(field, dy, timer0::PreloadLimit(PopupMenu_tmr0_mode().ListIndex()));
  return false;
}

void WinApp::TextField_tmr0_preload_TextChange(tk::TextField& field) {
  // The write runs this handler again for the limit, which needs no correction;
  // then this run goes on with the limit's text.
  ClampToLimit(field, timer0::PreloadLimit(PopupMenu_tmr0_mode().ListIndex()));
  global::App().p_tmr0_preload = field.Text();
  ShowPreloadHex(*this);
  Calculate_Timer0_preload();
}

// --- prescaler and postscaler ---------------------------------------------------

void WinApp::PopupMenu_tmr0_prescaler_Change(tk::PopupMenu& menu) {
  App& app = global::App();
  app.p_tmr0_prescaler = tk::Str(menu.ListIndex());
  Calculate_Timer0_preload();
}

void WinApp::PopupMenu_tmr0_postscaler_Change(tk::PopupMenu& menu) {
  App& app = global::App();
  app.p_tmr0_postscaler = tk::Str(menu.ListIndex());
  Calculate_Timer0_preload();
}

}  // namespace orv
