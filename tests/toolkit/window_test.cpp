// The window: registry, anchors, limits and its events.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "toolkit/properties.h"
#include "toolkit/window.h"

namespace {

// The counters record each Moved, Resized and Resizing call. The function members let a test
// inject extra layout and control creation into the construction steps.
class Win : public tk::Window {
 public:
  int moved = 0;
  int resized = 0;
  int resizing = 0;
  std::function<void(Win&)> layout;
  std::function<void(Win&)> create;

 protected:
  // The fixed size and its minimum are applied before any injected hook, so every Win starts at
  // 700 by 463, and that size is also the floor.
  void Layout() override {
    const std::array<tk::Prop, 4> props = {tk::P("Width", 700), tk::P("Height", 463), tk::P("MinWidth", 700),
                                           tk::P("MinHeight", 463)};
    tk::SetProperties(*this, props);
    if (layout) layout(*this);
  }
  void CreateControls() override {
    if (create) create(*this);
  }
  void Moved() override { ++moved; }
  void Resized() override { ++resized; }
  void Resizing() override { ++resizing; }
};

// Locks are set before the geometry, and the label is registered under the given name with no
// index.
tk::Control& AddAt(tk::Window& w, std::string_view name, tk::Rect r, bool l, bool t, bool rt, bool b) {
  auto c = std::make_unique<tk::Label>(w);
  auto& ref = w.AddControl(name, std::move(c));
  ref.SetLocks(l, t, rt, b);
  ref.SetLeft(r.left);
  ref.SetTop(r.top);
  ref.SetWidth(r.width);
  ref.SetHeight(r.height);
  return ref;
}

// Construct applies the size without raising Moved or Resized. A second Construct raises
// UnsupportedOperationException.
TEST(Window, ConstructionRaisesNoWindowEvents) {
  Win w;
  w.Construct();
  EXPECT_EQ(w.Width(), 700);
  EXPECT_EQ(w.moved + w.resized, 0);
  EXPECT_THROW(w.Construct(), tk::UnsupportedOperationException);
}

// Writes from code raise their events even when the value is clamped or unchanged. Height 100 is
// clamped up to the 463 minimum, and width 40000 is clamped down to 32000. UserResize raises
// Resizing and Resized once each.
TEST(Window, CodeWritesRaiseMovedAndResizedWithinTheLimits) {
  Win w;
  w.Construct();
  w.SetTop(-20);
  w.SetLeft(-30);
  EXPECT_EQ(w.moved, 2);
  EXPECT_EQ(w.Top(), -20);
  w.SetHeight(100);   // below the minimum
  w.SetWidth(40000);  // above the maximum
  EXPECT_EQ(w.resized, 2);
  EXPECT_EQ(w.Height(), 463);
  EXPECT_EQ(w.Width(), 32000);
  w.SetWidth(32000);  // unchanged still raises
  EXPECT_EQ(w.resized, 3);
  w.UserResize(800, 500);
  EXPECT_EQ(w.resizing, 1);
  EXPECT_EQ(w.resized, 4);
}

// A resize that is 50 wider and 37 taller works as follows. Left and right locks widen a control
// from 624 to 674. Top and bottom locks heighten it from 177 to 214. A bottom lock alone moves the
// top from 390 to 427. Right and bottom locks move the control from 580,423 to 630,460. Top and
// left locks alone leave it in place.
TEST(Window, AnchorsFollowAResize) {
  Win w;
  w.create = [](Win& win) {
    AddAt(win, "grows", {38, 84, 624, 177}, true, true, true, true);
    AddAt(win, "bottom", {60, 390, 90, 22}, true, false, false, true);
    AddAt(win, "right_bottom", {580, 423, 100, 22}, false, false, true, true);
    AddAt(win, "top", {38, 252, 99, 20}, true, true, false, false);
  };
  w.Construct();
  w.UserResize(750, 500);  // 50 wider, 37 taller
  EXPECT_EQ(w.ControlByName("grows")->Bounds(), (tk::Rect{38, 84, 674, 214}));
  EXPECT_EQ(w.ControlByName("bottom")->Bounds(), (tk::Rect{60, 427, 90, 22}));
  EXPECT_EQ(w.ControlByName("right_bottom")->Bounds(), (tk::Rect{630, 460, 100, 22}));
  EXPECT_EQ(w.ControlByName("top")->Bounds(), (tk::Rect{38, 252, 99, 20}));
  // The 10 by 10 request is clamped to 700 by 463, so every anchored control returns to its first
  // bounds.
  w.UserResize(10, 10);  // back to the minimum, never below
  EXPECT_EQ(w.ControlByName("grows")->Bounds(), (tk::Rect{38, 84, 624, 177}));
  EXPECT_EQ(w.ControlByName("right_bottom")->Bounds(), (tk::Rect{580, 423, 100, 22}));
}

// Controls that share a name are told apart by index. A lookup by name alone on a shared name
// returns nullptr, and an index lookup on a name registered without an index also finds nothing.
TEST(Window, RegistryByNameAndByIndex) {
  Win w;
  auto& field = w.AddControl("field", std::make_unique<tk::TextField>(w));
  auto caption = std::make_unique<tk::Label>(w);
  caption->SetIndex(1);
  auto& member = w.AddControl("StaticLabel", std::move(caption));
  auto other = std::make_unique<tk::Label>(w);
  other->SetIndex(73);
  w.AddControl("StaticLabel", std::move(other));

  EXPECT_EQ(w.ControlByName("field"), &field);
  EXPECT_EQ(w.ControlByName("missing"), nullptr);
  EXPECT_EQ(w.ControlByName("StaticLabel"), nullptr);
  EXPECT_EQ(w.ControlByNameIndex("StaticLabel", 1), &member);
  EXPECT_EQ(w.ControlByNameIndex("StaticLabel", 5), nullptr);
  EXPECT_EQ(w.ControlByNameIndex("field", 1), nullptr);
  EXPECT_EQ(w.Controls().size(), 3u);

  EXPECT_EQ(&tk::ControlAs<tk::TextField>(w, "field"), &field);
  EXPECT_THROW(tk::ControlAs<tk::Label>(w, "field"), tk::IllegalCastException);
  EXPECT_THROW(tk::ControlAs<tk::Label>(w, "missing"), tk::NilObjectException);

  // A duplicate name, a duplicate name and index pair, and a null control are each rejected, and
  // none of the failures changes the registry size.
  EXPECT_THROW(w.AddControl("field", std::make_unique<tk::Label>(w)), tk::InvalidArgumentException);
  auto twin = std::make_unique<tk::Label>(w);
  twin->SetIndex(73);
  EXPECT_THROW(w.AddControl("StaticLabel", std::move(twin)), tk::InvalidArgumentException);
  EXPECT_THROW(w.AddControl("none", nullptr), tk::NilObjectException);
  EXPECT_EQ(w.Controls().size(), 3u);
}

// Maximize toggles the zoomed state, and zooming clears the minimized state. No call here raises
// Moved, and once the window is closed, SetLeft raises nothing either.
TEST(Window, MinimiseZoomAndClose) {
  Win w;
  w.Construct();
  w.Minimize();
  EXPECT_TRUE(w.Minimized());
  w.Maximize();
  EXPECT_TRUE(w.Zoomed());
  EXPECT_FALSE(w.Minimized());
  w.Maximize();
  EXPECT_FALSE(w.Zoomed());
  w.Close();
  EXPECT_TRUE(w.Closed());
  w.SetLeft(5);  // a closed window raises nothing more
  EXPECT_EQ(w.moved, 0);
}

}  // namespace
