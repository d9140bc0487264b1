/*
 * Keeps the window's content-area geometry inside its minimum and maximum limits, owns its
 * controls and indexes them by plain name and by control array, and reports each property change
 * to an optional observer. Setters store the value, lay the controls out again when the size
 * changes, tell the observer, and raise Moved or Resized only once Construct has finished and
 * before Close. The User methods take the front end's own changes and tell the observer nothing
 * unless the limits altered a size; Place and NoteState only record. owned_ holds the controls,
 * while order_, by_name_ and arrays_ point into them.
 */
#include "toolkit/window.h"

#include <algorithm>

#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "toolkit/menu.h"
#include "toolkit/text.h"

namespace tk {

Window::Window() = default;
Window::~Window() = default;

// constructed_ is set only after both hooks return, so geometry written inside Layout or
// CreateControls raises no event, and a hook that throws leaves the window unconstructed.
void Window::Construct() {
  if (constructed_) throw UnsupportedOperationException("window constructed twice");
  Layout();
  CreateControls();
  constructed_ = true;
}

void Window::NotifyWindow(WindowAspect aspect) {
  if (observer_ != nullptr) observer_->WindowChanged(*this, aspect);
}

std::int64_t Window::ClampWidth(std::int64_t v) const {
  // The upper bound is never below the minimum, so crossed limits resolve to the minimum: min 64,
  // max 50 gives 64 for v = 10 and for v = 100.
  return std::max(min_width_, std::min(v, std::max(min_width_, max_width_)));
}

std::int64_t Window::ClampHeight(std::int64_t v) const {
  return std::max(min_height_, std::min(v, std::max(min_height_, max_height_)));
}

void Window::RelayoutControls() {
  // Controls are laid out in creation order, each against the new content size.
  for (Control* c : order_) c->Relayout(width_, height_);
}

// Window events are raised once the window stands: building it from its
// property list raises none.

void Window::SetLeft(std::int64_t v) {
  left_ = v;
  NotifyWindow(WindowAspect::Geometry);
  if (constructed_ && !closed_) Moved();
}

void Window::SetTop(std::int64_t v) {
  top_ = v;
  NotifyWindow(WindowAspect::Geometry);
  if (constructed_ && !closed_) Moved();
}

void Window::SetWidth(std::int64_t v) {
  width_ = ClampWidth(v);
  // Controls are laid out before the observer and Resized run, so both see them at the new size.
  RelayoutControls();
  NotifyWindow(WindowAspect::Geometry);
  if (constructed_ && !closed_) Resized();
}

void Window::SetHeight(std::int64_t v) {
  height_ = ClampHeight(v);
  RelayoutControls();
  NotifyWindow(WindowAspect::Geometry);
  if (constructed_ && !closed_) Resized();
}

void Window::SetMinWidth(std::int64_t v) {
  min_width_ = std::max<std::int64_t>(0, v);
  // A negative minimum becomes 0. A width now below it is corrected through SetWidth, which
  // notifies on its own; either way the observer hears once. Width 300 with a new minimum of 400
  // becomes 400.
  if (width_ < min_width_) SetWidth(width_);
  else NotifyWindow(WindowAspect::Geometry);
}

void Window::SetMinHeight(std::int64_t v) {
  min_height_ = std::max<std::int64_t>(0, v);
  if (height_ < min_height_) SetHeight(height_);
  else NotifyWindow(WindowAspect::Geometry);
}

void Window::SetMaxWidth(std::int64_t v) {
  max_width_ = std::max<std::int64_t>(0, v);
  // Width 300 under a new maximum of 200 clamps to 200 and is rewritten; a maximum below the
  // minimum leaves the width at the minimum.
  if (width_ > ClampWidth(width_)) SetWidth(width_);
  else NotifyWindow(WindowAspect::Geometry);
}

void Window::SetMaxHeight(std::int64_t v) {
  max_height_ = std::max<std::int64_t>(0, v);
  if (height_ > ClampHeight(height_)) SetHeight(height_);
  else NotifyWindow(WindowAspect::Geometry);
}

void Window::SetTitle(std::string_view v) {
  title_ = v;
  NotifyWindow(WindowAspect::Title);
}

void Window::SetMenuBar(MenuItem* bar) {
  menu_bar_ = bar;
  NotifyWindow(WindowAspect::MenuBar);
}

void Window::Minimize() {
  minimized_ = true;
  NotifyWindow(WindowAspect::State);
}

void Window::Maximize() {
  // Each call flips the zoom, and any zoom change also ends minimisation.
  zoomed_ = !zoomed_;
  minimized_ = false;
  NotifyWindow(WindowAspect::State);
}

void Window::Restore() {
  minimized_ = false;
  zoomed_ = false;
  NotifyWindow(WindowAspect::State);
}

void Window::Close() {
  // The guard makes the observer and the application hear a close only once.
  if (closed_) return;
  closed_ = true;
  NotifyWindow(WindowAspect::Closed);
  if (app_ != nullptr) app_->WindowClosed(*this);
}

Control& Window::AddControl(std::string_view name, std::unique_ptr<Control> control) {
  if (!control) throw NilObjectException("registering no control");
  if (&control->window() != this) throw InvalidArgumentException("control of another window");
  Control* c = control.get();
  // A control with a member index joins an array; the name may not already be a plain name, the
  // array is created by its first member, and a repeated index throws.
  if (c->Index() != kNoIndex) {
    if (by_name_.find(name) != by_name_.end()) {
      throw InvalidArgumentException("a control named " + std::string(name) + " exists");
    }
    auto it = arrays_.find(name);
    if (it == arrays_.end()) it = arrays_.emplace(std::string(name), std::vector<Control*>{}).first;
    for (const Control* member : it->second) {
      if (member->Index() == c->Index()) {
        throw InvalidArgumentException(std::string(name) + " already has a member " + Str(c->Index()));
      }
    }
    it->second.push_back(c);
  } else {
    // A plain name may collide with neither a plain name nor an array name.
    if (by_name_.find(name) != by_name_.end() || arrays_.find(name) != arrays_.end()) {
      throw InvalidArgumentException("a control named " + std::string(name) + " exists");
    }
    by_name_.emplace(std::string(name), c);
  }
  // Ownership moves only after every check, and the control is laid out for the current size
  // before the observer hears of it.
  c->SetName(name);
  owned_.push_back(std::move(control));
  order_.push_back(c);
  c->Relayout(width_, height_);
  if (observer_ != nullptr) observer_->ControlAdded(*this, *c);
  return *c;
}

Control* Window::ControlByName(std::string_view name) const {
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

Control* Window::ControlByNameIndex(std::string_view name, std::int64_t index) const {
  const auto it = arrays_.find(name);
  if (it == arrays_.end()) return nullptr;
  // Indices are unique within an array, so the first match is the only one.
  for (Control* member : it->second) {
    if (member->Index() == index) return member;
  }
  return nullptr;
}

void Window::ForEachInRadioGroup(const RadioButton& button, void (*fn)(RadioButton&)) {
  for (Control* c : order_) {
    // The kind test here is what the static_cast below relies on; the button itself is skipped.
    if (c == &button || c->kind() != Kind::RadioButton) continue;
    if (c->Parent() == button.Parent() && c->TabPanelIndex() == button.TabPanelIndex()) {
      fn(static_cast<RadioButton&>(*c));
    }
  }
}

void Window::PageChanged(TabPanel& panel) {
  for (Control* c : order_) {
    // Walking the whole parent chain reaches controls nested at any depth under the panel, and the
    // break notifies each one once.
    for (const TabPanel* p = c->Parent(); p != nullptr; p = p->Parent()) {
      if (p == &panel) {
        if (c->Observer() != nullptr) c->Observer()->ControlChanged(*c, Aspect::Visibility);
        break;
      }
    }
  }
}

void Window::UserMove(std::int64_t left, std::int64_t top) {
  // The observer is not told; Moved runs only after construction.
  if (closed_) return;
  left_ = left;
  top_ = top;
  if (constructed_) Moved();
}

void Window::Place(std::int64_t left, std::int64_t top) {
  left_ = left;
  top_ = top;
}

void Window::NoteState(bool minimized, bool zoomed) {
  minimized_ = minimized;
  zoomed_ = zoomed;
}

void Window::UserResize(std::int64_t width, std::int64_t height) {
  if (closed_) return;
  // Limits 64 to 32000 turn a request of 40 by 500 into 64 by 500; since that differs from the
  // request, the observer is notified below.
  const std::int64_t w = ClampWidth(width);
  const std::int64_t h = ClampHeight(height);
  width_ = w;
  height_ = h;
  RelayoutControls();
  // The front end is told only when the limits changed what it asked for.
  if (w != width || h != height) NotifyWindow(WindowAspect::Geometry);
  if (constructed_) {
    Resizing();
    Resized();
  }
}

}  // namespace tk
