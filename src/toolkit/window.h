// A document window: content-area geometry with limits, title and buttons,
// a menu bar, and the registry of its controls. Moved and resized events are
// raised for the user's changes and for changes made from code alike.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "toolkit/controls.h"

namespace tk {

class MenuItem;
class Application;

enum class WindowAspect : std::uint8_t { Geometry, Title, Buttons, MenuBar, State, Closed };

class WindowObserver {
 public:
  virtual ~WindowObserver() = default;
  virtual void WindowChanged(class Window& window, WindowAspect aspect) = 0;
  virtual void ControlAdded(class Window& window, Control& control) = 0;
};

class Window {
 public:
  Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  // Runs the construction hooks, Layout and then CreateControls, once.
  void Construct();

  // Content-area geometry in points. Writes are kept within the limits, lay
  // the controls out by their anchors and raise Moved or Resized.
  std::int64_t Left() const { return left_; }
  std::int64_t Top() const { return top_; }
  std::int64_t Width() const { return width_; }
  std::int64_t Height() const { return height_; }
  void SetLeft(std::int64_t v);
  void SetTop(std::int64_t v);
  void SetWidth(std::int64_t v);
  void SetHeight(std::int64_t v);

  std::int64_t MinWidth() const { return min_width_; }
  std::int64_t MinHeight() const { return min_height_; }
  std::int64_t MaxWidth() const { return max_width_; }
  std::int64_t MaxHeight() const { return max_height_; }
  void SetMinWidth(std::int64_t v);
  void SetMinHeight(std::int64_t v);
  void SetMaxWidth(std::int64_t v);
  void SetMaxHeight(std::int64_t v);

  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view v);
  bool CloseButton() const { return close_button_; }
  bool Resizeable() const { return resizeable_; }
  bool MaximizeButton() const { return maximize_button_; }
  bool MinimizeButton() const { return minimize_button_; }
  bool FullScreenButton() const { return full_screen_button_; }
  void SetCloseButton(bool v) {
    close_button_ = v;
    NotifyWindow(WindowAspect::Buttons);
  }
  void SetResizeable(bool v) {
    resizeable_ = v;
    NotifyWindow(WindowAspect::Buttons);
  }
  void SetMaximizeButton(bool v) {
    maximize_button_ = v;
    NotifyWindow(WindowAspect::Buttons);
  }
  void SetMinimizeButton(bool v) {
    minimize_button_ = v;
    NotifyWindow(WindowAspect::Buttons);
  }
  void SetFullScreenButton(bool v) {
    full_screen_button_ = v;
    NotifyWindow(WindowAspect::Buttons);
  }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }
  bool MenuBarVisible() const { return menu_bar_visible_; }
  void SetMenuBarVisible(bool v) { menu_bar_visible_ = v; }

  // The menu bar is shared, not owned.
  MenuItem* MenuBar() const { return menu_bar_; }
  void SetMenuBar(MenuItem* bar);

  bool Minimized() const { return minimized_; }
  bool Zoomed() const { return zoomed_; }
  void Minimize();
  // The platform's zoom: maximises a normal window, restores a zoomed one.
  void Maximize();
  void Restore();
  // Closes the window; it raises nothing more and its application may quit.
  void Close();
  bool Closed() const { return closed_; }

  // --- control registry ---
  // Registers a control under a name. A control carrying a member index
  // joins the control array of that name; otherwise the name must be new.
  Control& AddControl(std::string_view name, std::unique_ptr<Control> control);
  // The control of that name, or none (also for a control-array name).
  Control* ControlByName(std::string_view name) const;
  // The member of that control array with that index, or none.
  Control* ControlByNameIndex(std::string_view name, std::int64_t index) const;
  // Every control in creation order.
  const std::vector<Control*>& Controls() const { return order_; }
  // Radio buttons grouped with this one: same tab panel and page.
  void ForEachInRadioGroup(const RadioButton& button, void (*fn)(RadioButton&));

  // --- user actions ---
  void UserMove(std::int64_t left, std::int64_t top);
  // A live resize step raises Resizing and then Resized.
  void UserResize(std::int64_t width, std::int64_t height);
  void UserClose() { Close(); }

  // --- front-end records: raise no event ---
  // Where the front end placed the window when it first opened it.
  void Place(std::int64_t left, std::int64_t top);
  // The window system minimised, maximised or restored the window itself.
  void NoteState(bool minimized, bool zoomed);

  void SetObserver(WindowObserver* observer) { observer_ = observer; }
  WindowObserver* Observer() const { return observer_; }
  void SetApplication(Application* app) { app_ = app; }

  // Tab panels tell the window when their page changes, so the controls on
  // the pages can be shown or hidden.
  void PageChanged(TabPanel& panel);

 protected:
  // Construction hooks.
  virtual void Layout() {}
  virtual void CreateControls() {}
  // Window events.
  virtual void Moved() {}
  virtual void Resized() {}
  virtual void Resizing() {}

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct NameEq {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a == b; }
  };

  void NotifyWindow(WindowAspect aspect);
  void RelayoutControls();
  std::int64_t ClampWidth(std::int64_t v) const;
  std::int64_t ClampHeight(std::int64_t v) const;

  std::int64_t left_ = 0;
  std::int64_t top_ = 0;
  std::int64_t width_ = 300;
  std::int64_t height_ = 300;
  std::int64_t min_width_ = 64;
  std::int64_t min_height_ = 64;
  std::int64_t max_width_ = 32000;
  std::int64_t max_height_ = 32000;
  std::string title_;
  bool close_button_ = true;
  bool resizeable_ = true;
  bool maximize_button_ = true;
  bool minimize_button_ = true;
  bool full_screen_button_ = false;
  bool visible_ = true;
  bool menu_bar_visible_ = true;
  bool minimized_ = false;
  bool zoomed_ = false;
  bool closed_ = false;
  bool constructed_ = false;
  MenuItem* menu_bar_ = nullptr;
  Application* app_ = nullptr;
  WindowObserver* observer_ = nullptr;

  std::vector<std::unique_ptr<Control>> owned_;
  std::vector<Control*> order_;
  std::unordered_map<std::string, Control*, NameHash, NameEq> by_name_;
  std::unordered_map<std::string, std::vector<Control*>, NameHash, NameEq> arrays_;
};

// Looks a control up by name and type-tests it: NilObjectException when there
// is none, IllegalCastException when it is of another kind.
template <class T>
T& ControlAs(const Window& window, std::string_view name) {
  Control* c = window.ControlByName(name);
  if (c == nullptr) throw NilObjectException("no control named " + std::string(name));
  return Cast<T>(c);
}

}  // namespace tk
