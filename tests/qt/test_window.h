// A small window of the tests' own: a few controls of each kind with handlers
// that count their calls, on an application that records its close event and
// its unhandled-error reports.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/listbox.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/qt/window_host.h"
#include "toolkit/window.h"

// Qt texts in test failures as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace qt_test {

class TestApp : public tk::Application {
 public:
  int closes = 0;
  std::vector<std::string> reports;  // class names
  bool report_handled = true;

 protected:
  void Close() override { ++closes; }
  bool UnhandledException(const tk::RuntimeException* error) override {
    reports.emplace_back(error != nullptr ? std::string(error->ClassName()) : "none");
    return report_handled;
  }
};

class TestWindow : public tk::Window {
 public:
  // Counters of the handlers.
  int text_changes = 0;
  int field_wheels = 0;
  std::int64_t last_field_dy = 0;
  int radio_a_actions = 0;
  int radio_b_actions = 0;
  int popup_changes = 0;
  int popup_opens = 0;
  int popup_wheels = 0;
  std::int64_t last_popup_dy = 0;
  int pushes = 0;
  int checks = 0;
  int tab_changes = 0;
  int moved = 0;
  int resized = 0;
  std::function<void()> push_action;             // runs in the button's handler
  std::function<void(std::int64_t)> paint_hook;  // runs in the list's paint handler

  tk::TabPanel* tabs = nullptr;
  tk::RadioButton* radio_a = nullptr;
  tk::RadioButton* radio_b = nullptr;
  tk::Listbox* list = nullptr;
  tk::Label* unit = nullptr;
  tk::Separator* line = nullptr;
  tk::TextField* field = nullptr;
  tk::PopupMenu* popup = nullptr;
  tk::CheckBox* check = nullptr;
  tk::BevelButton* push = nullptr;
  tk::Canvas* canvas = nullptr;

  static constexpr tk::Color kEven = tk::RGB(237, 243, 254);
  static constexpr tk::Color kOdd = tk::RGB(255, 255, 255);

 protected:
  void Layout() override;
  void CreateControls() override;
  void Moved() override { ++moved; }
  void Resized() override { ++resized; }

 private:
  template <class T>
  T& Add(std::string_view name, std::int64_t l, std::int64_t t, std::int64_t w, std::int64_t h) {
    auto& c = static_cast<T&>(AddControl(name, std::make_unique<T>(*this)));
    c.SetLeft(l);
    c.SetTop(t);
    c.SetWidth(w);
    c.SetHeight(h);
    return c;
  }
  template <class T>
  T& AddOnPage(std::string_view name, std::int64_t page, std::int64_t l, std::int64_t t, std::int64_t w,
               std::int64_t h) {
    T& c = Add<T>(name, l, t, w, h);
    c.SetParent(tabs);
    c.SetTabPanelIndex(page);
    return c;
  }

  void FieldTextChange(tk::TextField&) { ++text_changes; }
  bool FieldWheel(tk::TextField&, std::int64_t, std::int64_t, std::int64_t, std::int64_t dy) {
    ++field_wheels;
    last_field_dy = dy;
    return false;
  }
  void RadioA(tk::RadioButton&) { ++radio_a_actions; }
  void RadioB(tk::RadioButton&) { ++radio_b_actions; }
  void PopupChange(tk::PopupMenu&) { ++popup_changes; }
  void PopupOpen(tk::PopupMenu&) { ++popup_opens; }
  bool PopupWheel(tk::PopupMenu&, std::int64_t, std::int64_t, std::int64_t, std::int64_t dy) {
    ++popup_wheels;
    last_popup_dy = dy;
    return false;
  }
  void Push(tk::BevelButton&) {
    ++pushes;
    if (push_action) push_action();
  }
  void Check(tk::CheckBox&) { ++checks; }
  void TabChange(tk::TabPanel&) { ++tab_changes; }
  bool Stripe(tk::Listbox&, tk::Graphics& g, std::int64_t row, std::int64_t) {
    if (paint_hook) paint_hook(row);
    g.SetForeColor(row % 2 == 0 ? kEven : kOdd);
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
  }
};

// A front end whose messages are recorded instead of shown modally.
class RecordingFrontEnd : public tk::qt::QtFrontEnd {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ApplicationEnding() override {
    ++endings;
    tk::qt::QtFrontEnd::ApplicationEnding();
  }
  std::vector<std::string> messages;
  int endings = 0;
};

// Runs the posted events (deferred shows, coalesced resets, queued reports).
void ProcessEvents();

class QtWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs after the window's construction, before it is shown.
  virtual void BeforeShow() {}

  tk::qt::WindowHost& host() const { return *host_; }
  // The widget of a control, as its Qt class.
  template <class W>
  W& widget(const tk::Control& control) const {
    auto* w = dynamic_cast<W*>(host_->WidgetFor(control));
    EXPECT_NE(w, nullptr) << control.name();
    return *w;
  }

  std::unique_ptr<TestApp> app_;
  std::unique_ptr<RecordingFrontEnd> front_;
  TestWindow* win_ = nullptr;
  tk::qt::WindowHost* host_ = nullptr;
};

// Simulated input, delivered the way the window system delivers it.
void Click(QWidget& w);
void TypeKey(QWidget& w, int key, const QString& text = {});
void Wheel(QWidget& w, QPoint angle_delta);

}  // namespace qt_test
