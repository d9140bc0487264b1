// The main window. Every event handler and every calculator of every page is a
// member, so all of them reach the controls through the window's accessors
// and share its one property, the oscillator frequency fosc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/listbox.h"
#include "toolkit/menu.h"
#include "toolkit/window.h"

namespace orv {

class WinApp : public tk::Window {
 public:
  WinApp();
  ~WinApp() override;

  // The oscillator frequency Fosc in whole hertz; 0 until its first writer.
  std::uint32_t fosc = 0;

  // The captions: labels with a member index, all registered as "StaticLabel".
  class StaticLabel : public tk::Label {
   public:
    StaticLabel(tk::Window& window, std::int64_t index) : tk::Label(window) { SetIndex(index); }
  };
  // The accessor below bears the class's name and hides it inside the class.
  using StaticLabelClass = StaticLabel;

  // --- construction hooks and batches ---
  void Layout() override;
  void CreateControls() override;
  void CreateControls0();
  void CreateControls1();
  void CreateControls2();
  void CreateControls3();
  void CreateControls4();
  void CreateControls5();
  void CreateControls6();
  void CreateControls7();

  // --- control accessors: one lookup and one type test a call, nothing kept ---
  tk::Label& StaticLabel(std::int64_t index);
#define ORV_CONTROL(Kind, Name) tk::Kind& Name();
#include "window/controls.def"
#undef ORV_CONTROL

  // --- event handlers, named after the control and the event ---
#define ORV_HANDLERS_TextField(N)              \
  void N##_TextChange(tk::TextField& control); \
  bool N##_MouseWheel(tk::TextField& control, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy);
#define ORV_HANDLERS_PopupMenu(N)                                                                                \
  void N##_Change(tk::PopupMenu& control);                                                                       \
  bool N##_MouseWheel(tk::PopupMenu& control, std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy); \
  void N##_Open(tk::PopupMenu& control);
#define ORV_HANDLERS_BevelButton(N) void N##_Action(tk::BevelButton& control);
#define ORV_HANDLERS_RadioButton(N) void N##_Action(tk::RadioButton& control);
#define ORV_HANDLERS_CheckBox(N) void N##_Action(tk::CheckBox& control);
#define ORV_HANDLERS_TabPanel(N) void N##_Change(tk::TabPanel& control);
#define ORV_HANDLERS_Listbox(N) \
  bool N##_CellBackgroundPaint(tk::Listbox& control, tk::Graphics& g, std::int64_t row, std::int64_t column);
#define ORV_HANDLERS_Label(N)
#define ORV_HANDLERS_Canvas(N)
#define ORV_HANDLERS_Separator(N)
#define ORV_CONTROL(Kind, Name) ORV_HANDLERS_##Kind(Name)
#include "window/controls.def"
#undef ORV_CONTROL

  // --- menu-item accessors ---
  tk::MenuItem* WindowMenu();
  tk::MenuItem* ZoomItem();
  tk::MenuItem* MinimizeItem();
  tk::MenuItem* FileMenu(std::int64_t index);
  tk::MenuItem* CloseItem(std::int64_t index);

  // --- window events ---
  void Event_Resizing();
  void Event_Moved();
  void Event_Resized();

  // --- dispatcher, calculators and formatters ---
  void CalculateValues();
  void Calculate_Timer0();
  void Calculate_Timer1();
  void Calculate_PWM();
  std::string ConvertTime(std::int64_t periods);
  void Calculate_MSSP();
  void Calculate_UART();
  void Calculate_UART_values(std::int64_t baud, std::uint8_t divider, std::int64_t maxbrg);
  std::string Calculate_MSSP_stuffix(double seconds);
  void Calculate_DAC();
  void Calculate_NCO();
  void Calculate_Timer0_old(double clock, std::uint16_t prescaler, std::uint8_t bits);
  void Calculate_Timer0_new(double clock, std::uint32_t prescaler, std::uint8_t postscaler, std::uint8_t bits);
  void Calculate_Timer1_old(double clock, std::uint8_t prescaler, std::string source);
  void Calculate_Timer2();
  void Calculate_Timer2_bittime(double clock, std::uint8_t prescaler);
  void Calculate_Timer2_old(double clock, std::uint8_t prescaler);
  void Calculate_PWM_old(std::uint8_t prescaler);
  void Calculate_PWM_deadband();
  void Calculate_SPI();
  void Calculate_ADC2();
  void Calculate_ADC2_pa();
  void Calculate_PWM2();
  std::string Calculate_PWM2_stuffix(double seconds);
  void Calculate_Timer0_preload();
  void Calculate_Timer1_preload();

  // The handlers in the order they were bound, "Control_Event", for checks.
  const std::vector<std::string>& BoundHandlers() const { return bound_handlers_; }
  void RecordBoundHandler(std::string name) { bound_handlers_.push_back(std::move(name)); }

 protected:
  void Moved() override { Event_Moved(); }
  void Resized() override { Event_Resized(); }
  void Resizing() override { Event_Resizing(); }

 private:
  std::vector<std::string> bound_handlers_;
};

// The fosc conversion shared by its three writers: the leading number of the
// text truncated toward zero to a signed 32-bit integer, whose bits are read
// as unsigned (a negative n gives 2^32 + n, an out-of-range value 2^31).
std::uint32_t FoscFromText(std::string_view text);

}  // namespace orv
