/*
 * Implements the controls: naming and creating them by kind, geometry that follows anchors as the
 * window is resized, visibility through tab panel pages, and each setter's order of storing the
 * state, notifying the observer, then raising the control's handler. A Control keeps a design
 * rectangle together with the window size it was set against, and Relayout derives the current
 * bounds from the difference. Text-field writes count how deeply their handlers nest through a
 * file-level counter. Graphics::FillRect clips each fill to its surface and records it.
 */
#include "toolkit/controls.h"

#include <algorithm>

#include "toolkit/errors.h"
#include "toolkit/listbox.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

namespace tk {

// A value outside the enumerators, such as one cast from a stray number, falls through the switch
// and is reported as "Control".
std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::TextField: return "TextField";
    case Kind::Label: return "Label";
    case Kind::BevelButton: return "BevelButton";
    case Kind::RadioButton: return "RadioButton";
    case Kind::PopupMenu: return "PopupMenu";
    case Kind::Listbox: return "Listbox";
    case Kind::Canvas: return "Canvas";
    case Kind::Separator: return "Separator";
    case Kind::CheckBox: return "CheckBox";
    case Kind::TabPanel: return "TabPanel";
  }
  return "Control";
}

// Out-of-range kinds fall out of the switch and end in InvalidArgumentException rather than a null
// control.
std::unique_ptr<Control> NewControl(Window& window, Kind kind) {
  switch (kind) {
    case Kind::TextField: return std::make_unique<TextField>(window);
    case Kind::Label: return std::make_unique<Label>(window);
    case Kind::BevelButton: return std::make_unique<BevelButton>(window);
    case Kind::RadioButton: return std::make_unique<RadioButton>(window);
    case Kind::PopupMenu: return std::make_unique<PopupMenu>(window);
    case Kind::Listbox: return std::make_unique<Listbox>(window);
    case Kind::Canvas: return std::make_unique<Canvas>(window);
    case Kind::Separator: return std::make_unique<Separator>(window);
    case Kind::CheckBox: return std::make_unique<CheckBox>(window);
    case Kind::TabPanel: return std::make_unique<TabPanel>(window);
  }
  throw InvalidArgumentException("unknown control kind");
}

namespace {

// Empty input gives no items, not one empty item. Empty pieces are kept: "a\r\rb" gives "a", "",
// "b", and "a\r" gives "a", "".
std::vector<std::string> SplitCR(std::string_view joined) {
  std::vector<std::string> parts;
  if (joined.empty()) return parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t cr = joined.find('\r', start);
    // When no CR is left, npos as the count takes the rest of the string.
    parts.emplace_back(joined.substr(start, cr == std::string_view::npos ? cr : cr - start));
    if (cr == std::string_view::npos) break;
    start = cr + 1;
  }
  return parts;
}

}  // namespace

// ---------------------------------------------------------------------------
// Control

Control::Control(Window& window, Kind kind)
    : window_(&window), kind_(kind), design_window_width_(window.Width()), design_window_height_(window.Height()) {}

Control::~Control() = default;

void Control::Notify(Aspect aspect) {
  if (observer_ != nullptr) observer_->ControlChanged(*this, aspect);
}

// Recording the window's present size makes the deltas in Relayout start from zero, so the control
// lands exactly at r; Relayout then stores it and notifies only if it moved.
void Control::SetDesign(const Rect& r) {
  design_ = r;
  design_window_width_ = window_->Width();
  design_window_height_ = window_->Height();
  Relayout(window_->Width(), window_->Height());
}

// Each setter starts from the current bounds, not the old design, so a size reached through
// resizing becomes the new design.
void Control::SetLeft(std::int64_t v) {
  Rect r = rect_;
  r.left = v;
  SetDesign(r);
}
void Control::SetTop(std::int64_t v) {
  Rect r = rect_;
  r.top = v;
  SetDesign(r);
}
void Control::SetWidth(std::int64_t v) {
  Rect r = rect_;
  // A negative width is stored as 0.
  r.width = std::max<std::int64_t>(0, v);
  SetDesign(r);
}
void Control::SetHeight(std::int64_t v) {
  Rect r = rect_;
  r.height = std::max<std::int64_t>(0, v);
  SetDesign(r);
}

void Control::SetLocks(bool left, bool top, bool right, bool bottom) {
  // The anchors apply from the control's present place onwards.
  const Rect now = rect_;
  lock_left_ = left;
  lock_top_ = top;
  lock_right_ = right;
  lock_bottom_ = bottom;
  SetDesign(now);
}

// Example: design left 10, width 100, recorded at window width 400. Widened to 500, dw is 100:
// locked left and right, the width becomes 200; locked right only, left becomes 110; with the
// default left lock only, nothing moves. Shrinking cannot drive the size below 0.
void Control::Relayout(std::int64_t window_width, std::int64_t window_height) {
  const std::int64_t dw = window_width - design_window_width_;
  const std::int64_t dh = window_height - design_window_height_;
  Rect r = design_;
  if (lock_right_) {
    if (lock_left_) r.width = std::max<std::int64_t>(0, r.width + dw);
    else r.left += dw;
  }
  if (lock_bottom_) {
    if (lock_top_) r.height = std::max<std::int64_t>(0, r.height + dh);
    else r.top += dh;
  }
  // Equal bounds send nothing to the observer.
  if (!(r == rect_)) {
    rect_ = r;
    Notify(Aspect::Geometry);
  }
}

// The page decides IsShown, so the front end is told of a visibility change.
void Control::SetTabPanelIndex(std::int64_t v) {
  tab_panel_index_ = v;
  Notify(Aspect::Visibility);
}

void Control::SetParent(TabPanel* panel) {
  parent_ = panel;
  Notify(Aspect::Visibility);
}

void Control::SetVisible(bool v) {
  visible_ = v;
  Notify(Aspect::Visibility);
}

void Control::SetEnabled(bool v) {
  enabled_ = v;
  Notify(Aspect::Enabled);
}

// Walks up through the parent panels. TabPanelIndex counts from 1 while the panel's Value counts
// from 0: index 2 shows only while Value() is 1; index 0 under a panel shows on every page.
bool Control::IsShown() const {
  if (!visible_) return false;
  if (parent_ != nullptr) {
    if (!parent_->IsShown()) return false;
    if (tab_panel_index_ > 0 && parent_->Value() != tab_panel_index_ - 1) return false;
  }
  return true;
}

// ---------------------------------------------------------------------------

void Label::SetText(std::string_view text) {
  text_ = text;
  Notify(Aspect::Text);
}

void Label::SetTextAlign(std::int64_t v) {
  text_align_ = v;
  Notify(Aspect::Text);
}

namespace {
// Text-change handlers running now, outermost first; one GUI thread.
int g_text_change_depth = 0;

// Decrements in the destructor, so the count stays balanced when a handler throws.
struct TextChangeDepth {
  TextChangeDepth() { ++g_text_change_depth; }
  ~TextChangeDepth() { --g_text_change_depth; }
  TextChangeDepth(const TextChangeDepth&) = delete;
  TextChangeDepth& operator=(const TextChangeDepth&) = delete;
};
}  // namespace

// The check comes before storing. A handler that writes its own field makes call k see depth k-1,
// so the first 32 calls store and run the handler and the 33rd throws.
void TextField::SetText(std::string_view text) {
  if (g_text_change_depth >= kMaxNestedTextChanges) {
    throw StackOverflowException("text changes of " + name() + " nested more than " +
                                 std::to_string(kMaxNestedTextChanges) + " deep");
  }
  text_ = text;
  Notify(Aspect::Text);
  if (on_text_change) {
    // Only the handler is counted, not the notification.
    const TextChangeDepth depth;
    on_text_change(*this);
  }
}

// A refused edit leaves the text as it was and raises no TextChange.
bool TextField::UserEdit(std::string_view new_text) {
  if (!Enabled() || !MaskAdmitsEdit(mask_, text_, new_text)) return false;
  SetText(new_text);
  return true;
}

// Without a handler the wheel is reported as not handled (false).
bool TextField::UserWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
  return on_mouse_wheel ? on_mouse_wheel(*this, x, y, dx, dy) : false;
}

void BevelButton::SetCaption(std::string_view caption) {
  caption_ = caption;
  Notify(Aspect::Text);
}

// A push on a disabled button, or one with no handler, does nothing.
void BevelButton::UserPush() {
  if (Enabled() && on_action) on_action(*this);
}

void RadioButton::SetCaption(std::string_view caption) {
  caption_ = caption;
  Notify(Aspect::Text);
}

// Already off: nothing is sent; otherwise the front end is told, but no Action is raised.
void RadioButton::ClearSilently() {
  if (!value_) return;
  value_ = false;
  Notify(Aspect::Value);
}

void RadioButton::SetValue(bool value) {
  if (!value) {
    ClearSilently();
    return;
  }
  // The rest of the group is cleared first, so the others are already off when this button's
  // Action runs.
  window().ForEachInRadioGroup(*this, [](RadioButton& other) { other.ClearSilently(); });
  value_ = true;
  Notify(Aspect::Value);
  // Raised also when the button was already on, as UserClick on a set button does.
  if (on_action) on_action(*this);
}

void CheckBox::SetCaption(std::string_view caption) {
  caption_ = caption;
  Notify(Aspect::Text);
}

// Raises Action even when the value is unchanged.
void CheckBox::SetValue(bool value) {
  value_ = value;
  Notify(Aspect::Value);
  if (on_action) on_action(*this);
}

// ---------------------------------------------------------------------------

void PopupMenu::SetItemsText(std::string_view joined) {
  items_ = SplitCR(joined);
  // A selection still in range survives; otherwise it becomes -1, without raising Change.
  if (list_index_ >= ListCount()) list_index_ = -1;
  Notify(Aspect::Items);
}

void PopupMenu::AddRow(std::string_view item) {
  items_.emplace_back(item);
  Notify(Aspect::Items);
}

void PopupMenu::DeleteAllRows() {
  items_.clear();
  list_index_ = -1;
  Notify(Aspect::Items);
}

// With 3 items, -1 through 2 are accepted; 3 or -2 throw before anything changes.
void PopupMenu::SetListIndex(std::int64_t index) {
  if (index < -1 || index >= ListCount()) {
    throw OutOfBoundsException("pop-up menu " + name() + " has no item " + Str(index));
  }
  list_index_ = index;
  Notify(Aspect::Value);
  if (on_change) on_change(*this);
}

// The view points into items_ and is invalid once the items are replaced or cleared.
std::string_view PopupMenu::Text() const {
  if (list_index_ < 0 || list_index_ >= ListCount()) return {};
  return items_[static_cast<std::size_t>(list_index_)];
}

std::string_view PopupMenu::List(std::int64_t index) const {
  if (index < 0 || index >= ListCount()) {
    throw OutOfBoundsException("pop-up menu " + name() + " has no item " + Str(index));
  }
  return items_[static_cast<std::size_t>(index)];
}

void PopupMenu::UserOpen() {
  if (on_open) on_open(*this);
}

bool PopupMenu::UserWheel(std::int64_t x, std::int64_t y, std::int64_t dx, std::int64_t dy) {
  return on_mouse_wheel ? on_mouse_wheel(*this, x, y, dx, dy) : false;
}

// ---------------------------------------------------------------------------

void TabPanel::SetTabDefinition(std::string_view joined) {
  pages_ = SplitCR(joined);
  Notify(Aspect::Items);
}

// The window hears of the new page before the Change handler runs.
void TabPanel::SetValue(std::int64_t page) {
  if (page < 0 || page >= PageCount()) {
    throw OutOfBoundsException("tab panel " + name() + " has no page " + Str(page));
  }
  value_ = page;
  Notify(Aspect::Value);
  window().PageChanged(*this);
  if (on_change) on_change(*this);
}

// ---------------------------------------------------------------------------
// Canvas

void Canvas::SetBackdrop(std::shared_ptr<const Picture> picture) {
  backdrop_ = std::move(picture);
  Notify(Aspect::Backdrop);
}

// ---------------------------------------------------------------------------

void Graphics::FillRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  const std::int64_t x0 = std::clamp<std::int64_t>(x, 0, width_);
  const std::int64_t y0 = std::clamp<std::int64_t>(y, 0, height_);
  std::int64_t x_end = x;
  std::int64_t y_end = y;
  // A positive size that overflows int64 reaches past every edge, so the end is taken as the
  // surface's far edge.
  if (width > 0 && __builtin_add_overflow(x, width, &x_end)) x_end = width_;
  if (height > 0 && __builtin_add_overflow(y, height, &y_end)) y_end = height_;
  const std::int64_t x1 = std::clamp<std::int64_t>(x_end, 0, width_);
  const std::int64_t y1 = std::clamp<std::int64_t>(y_end, 0, height_);
  // Fills clipped to nothing are not recorded.
  if (x1 > x0 && y1 > y0) fills_.push_back(Fill{fore_color_, x0, y0, x1 - x0, y1 - y0});
}

}  // namespace tk
