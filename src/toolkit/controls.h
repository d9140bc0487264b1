// The ten kinds of control (the result list has its own header,
// toolkit/listbox.h). Each holds its own state; every change, from code or
// from the user, goes through one setter that stores the state, tells the
// front end and raises the control's event synchronously, so a handler that
// writes another control runs that control's handler to its end first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/delegate.h"
#include "toolkit/errors.h"
#include "toolkit/graphics.h"

namespace tk {

class Window;
class TabPanel;
class Listbox;
class Picture;

enum class Kind : std::uint8_t {
  TextField,
  Label,
  BevelButton,
  RadioButton,
  PopupMenu,
  Listbox,
  Canvas,
  Separator,
  CheckBox,
  TabPanel,
};

std::string_view KindName(Kind kind);

// What changed in a control, for the front end.
enum class Aspect : std::uint8_t {
  Geometry,
  Visibility,  // visible flag or the selected page
  Enabled,
  Text,   // text, caption
  Value,  // radio, check box, selected item, selected page
  Items,  // pop-up items, tab pages
  Rows,   // rows added, removed or all deleted
  Cells,  // a cell's text, alignment or bold
  Scroll,
  Columns,
  Backdrop,
};

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void ControlChanged(class Control& control, Aspect aspect) = 0;
};

// Not a member of a control array.
constexpr std::int64_t kNoIndex = -2147483648LL;

struct Rect {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

class Control {
 public:
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Kind kind() const { return kind_; }
  Window& window() const { return *window_; }
  const std::string& name() const { return name_; }
  std::int64_t Index() const { return index_; }
  void SetIndex(std::int64_t index) { index_ = index; }
  // Set once by the window when the control is registered.
  void SetName(std::string_view name) { name_ = name; }

  // Geometry in window content coordinates, following the anchors.
  std::int64_t Left() const { return rect_.left; }
  std::int64_t Top() const { return rect_.top; }
  std::int64_t Width() const { return rect_.width; }
  std::int64_t Height() const { return rect_.height; }
  const Rect& Bounds() const { return rect_; }
  void SetLeft(std::int64_t v);
  void SetTop(std::int64_t v);
  void SetWidth(std::int64_t v);
  void SetHeight(std::int64_t v);

  bool LockLeft() const { return lock_left_; }
  bool LockTop() const { return lock_top_; }
  bool LockRight() const { return lock_right_; }
  bool LockBottom() const { return lock_bottom_; }
  void SetLocks(bool left, bool top, bool right, bool bottom);

  // Page of the parent tab panel counted from 1; 0 = on the window itself.
  std::int64_t TabPanelIndex() const { return tab_panel_index_; }
  void SetTabPanelIndex(std::int64_t v);
  std::int64_t TabIndex() const { return tab_index_; }
  void SetTabIndex(std::int64_t v) { tab_index_ = v; }
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool v) { tab_stop_ = v; }

  TabPanel* Parent() const { return parent_; }
  void SetParent(TabPanel* panel);

  bool Visible() const { return visible_; }
  void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool v);
  // Visible and standing on the selected page (or on the window).
  bool IsShown() const;

  // Recomputes the bounds from the design rectangle and the window's size.
  void Relayout(std::int64_t window_width, std::int64_t window_height);

  void SetObserver(ControlObserver* observer) { observer_ = observer; }
  ControlObserver* Observer() const { return observer_; }

 protected:
  Control(Window& window, Kind kind);
  void Notify(Aspect aspect);

 private:
  void SetDesign(const Rect& r);

  Window* window_;
  Kind kind_;
  std::string name_;
  std::int64_t index_ = kNoIndex;
  Rect design_;  // as set, for the window size below
  std::int64_t design_window_width_ = 0;
  std::int64_t design_window_height_ = 0;
  Rect rect_;
  bool lock_left_ = true;
  bool lock_top_ = true;
  bool lock_right_ = false;
  bool lock_bottom_ = false;
  std::int64_t tab_panel_index_ = 0;
  std::int64_t tab_index_ = 0;
  bool tab_stop_ = true;
  TabPanel* parent_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  ControlObserver* observer_ = nullptr;
};

// ---------------------------------------------------------------------------

class Label : public Control {
 public:
  explicit Label(Window& window) : Control(window, Kind::Label) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // 0 left, 1 centred, 2 right.
  std::int64_t TextAlign() const { return text_align_; }
  void SetTextAlign(std::int64_t v);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool v) { transparent_ = v; }

 private:
  std::string text_;
  std::int64_t text_align_ = 0;
  bool transparent_ = true;
};

// How deep text-change handlers may nest (a handler writing an entry whose
// handler writes another ...). A correcting handler nests once; a write that
// would go deeper raises StackOverflowException, so a handler that keeps
// rewriting its own entry ends in the error report, not in a crash.
inline constexpr int kMaxNestedTextChanges = 32;

class TextField : public Control {
 public:
  using TextChangeHandler = Delegate<void(TextField&)>;
  using MouseWheelHandler = Delegate<bool(TextField&, std::int64_t, std::int64_t, std::int64_t, std::int64_t)>;

  explicit TextField(Window& window) : Control(window, Kind::TextField) {}

  const std::string& Text() const { return text_; }
  // Stores the text and raises TextChange, also when it is unchanged.
  // Beyond kMaxNestedTextChanges nested writes: StackOverflowException,
  // before anything is stored.
  void SetText(std::string_view text);
  const std::string& Mask() const { return mask_; }
  void SetMask(std::string_view mask) { mask_ = mask; }

  TextChangeHandler on_text_change;
  MouseWheelHandler on_mouse_wheel;

  // User actions. An edit that adds what the mask does not admit is refused
  // (false), as the keystroke would be; removing text is always admitted.
  bool UserEdit(std::string_view new_text);
  bool UserWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy);

 private:
  std::string text_;
  std::string mask_;
};

class BevelButton : public Control {
 public:
  using ActionHandler = Delegate<void(BevelButton&)>;
  explicit BevelButton(Window& window) : Control(window, Kind::BevelButton) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool AcceptFocus() const { return accept_focus_; }
  void SetAcceptFocus(bool v) { accept_focus_ = v; }

  ActionHandler on_action;
  void UserPush();

 private:
  std::string caption_;
  bool accept_focus_ = false;
};

class RadioButton : public Control {
 public:
  using ActionHandler = Delegate<void(RadioButton&)>;
  explicit RadioButton(Window& window) : Control(window, Kind::RadioButton) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Value() const { return value_; }
  // true: turns the other buttons of the group off silently, then raises
  // Action for this button. false: clears this button, raises nothing.
  void SetValue(bool value);

  ActionHandler on_action;
  void UserClick() { SetValue(true); }

 private:
  friend class Window;
  void ClearSilently();
  std::string caption_;
  bool value_ = false;
};

class CheckBox : public Control {
 public:
  using ActionHandler = Delegate<void(CheckBox&)>;
  explicit CheckBox(Window& window) : Control(window, Kind::CheckBox) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Value() const { return value_; }
  void SetValue(bool value);  // raises Action

  ActionHandler on_action;
  void UserClick() { SetValue(!value_); }

 private:
  std::string caption_;
  bool value_ = false;
};

class PopupMenu : public Control {
 public:
  using ChangeHandler = Delegate<void(PopupMenu&)>;
  using OpenHandler = Delegate<void(PopupMenu&)>;
  using MouseWheelHandler = Delegate<bool(PopupMenu&, std::int64_t, std::int64_t, std::int64_t, std::int64_t)>;

  explicit PopupMenu(Window& window) : Control(window, Kind::PopupMenu) {}

  const std::vector<std::string>& Items() const { return items_; }
  // Items joined by CR, as a property list stores them.
  void SetItemsText(std::string_view joined);
  void AddRow(std::string_view item);
  void DeleteAllRows();
  std::int64_t ListCount() const { return static_cast<std::int64_t>(items_.size()); }
  std::int64_t ListIndex() const { return list_index_; }
  // -1 selects nothing; another index outside the items is an
  // OutOfBoundsException. Raises Change, also when unchanged.
  void SetListIndex(std::int64_t index);
  // The selected item's text; empty when nothing is selected.
  std::string_view Text() const;
  std::string_view List(std::int64_t index) const;

  ChangeHandler on_change;
  OpenHandler on_open;
  MouseWheelHandler on_mouse_wheel;

  void UserChoose(std::int64_t index) { SetListIndex(index); }
  void UserOpen();
  bool UserWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy);

 private:
  std::vector<std::string> items_;
  std::int64_t list_index_ = -1;
};

class TabPanel : public Control {
 public:
  using ChangeHandler = Delegate<void(TabPanel&)>;
  explicit TabPanel(Window& window) : Control(window, Kind::TabPanel) {}
  const std::vector<std::string>& Pages() const { return pages_; }
  // Page titles joined by CR.
  void SetTabDefinition(std::string_view joined);
  std::int64_t PageCount() const { return static_cast<std::int64_t>(pages_.size()); }
  std::int64_t Value() const { return value_; }
  // Selects a page; an index outside the pages is an OutOfBoundsException.
  // Raises Change, also when unchanged.
  void SetValue(std::int64_t page);

  ChangeHandler on_change;
  void UserSelect(std::int64_t page) { SetValue(page); }

 private:
  std::vector<std::string> pages_;
  std::int64_t value_ = 0;
};

class Canvas : public Control {
 public:
  explicit Canvas(Window& window) : Control(window, Kind::Canvas) {}
  const std::shared_ptr<const Picture>& Backdrop() const { return backdrop_; }
  void SetBackdrop(std::shared_ptr<const Picture> picture);

 private:
  std::shared_ptr<const Picture> backdrop_;
};

class Separator : public Control {
 public:
  explicit Separator(Window& window) : Control(window, Kind::Separator) {}
};

// Creates a control of a kind for the window.
std::unique_ptr<Control> NewControl(Window& window, Kind kind);

// The kind of a control class, for type tests.
template <class T>
constexpr Kind kKindOf = Kind::Label;
template <>
inline constexpr Kind kKindOf<TextField> = Kind::TextField;
template <>
inline constexpr Kind kKindOf<Label> = Kind::Label;
template <>
inline constexpr Kind kKindOf<BevelButton> = Kind::BevelButton;
template <>
inline constexpr Kind kKindOf<RadioButton> = Kind::RadioButton;
template <>
inline constexpr Kind kKindOf<PopupMenu> = Kind::PopupMenu;
template <>
inline constexpr Kind kKindOf<Listbox> = Kind::Listbox;
template <>
inline constexpr Kind kKindOf<Canvas> = Kind::Canvas;
template <>
inline constexpr Kind kKindOf<Separator> = Kind::Separator;
template <>
inline constexpr Kind kKindOf<CheckBox> = Kind::CheckBox;
template <>
inline constexpr Kind kKindOf<TabPanel> = Kind::TabPanel;

// Type test: the control as T, or IllegalCastException; a missing control is a
// NilObjectException.
template <class T>
T& Cast(Control* control) {
  if (control == nullptr) throw NilObjectException("no control");
  if (control->kind() != kKindOf<T>) {
    throw IllegalCastException(std::string(control->name()) + " is a " + std::string(KindName(control->kind())) +
                               ", not a " + std::string(KindName(kKindOf<T>)));
  }
  return static_cast<T&>(*control);
}

}  // namespace tk
