// Property lists: applied key by key; an unknown key or a wrong type is an
// error, never ignored.
#include <gtest/gtest.h>

#include <array>

#include "toolkit/listbox.h"
#include "toolkit/properties.h"
#include "toolkit/window.h"

namespace {

// A tab panel with three pages, named by a carriage-return-separated definition, is registered
// first so that a text field can name it as its parent. The whole list is then applied, and
// bounds, locks, text, mask and parent are checked.
TEST(Properties, ApplyAControlList) {
  tk::Window w;
  // AddControl returns a base reference, and the static_cast is correct only because a TabPanel
  // was just passed in. The name registered here is the one that "InitialParent" looks up later,
  // so the two must match exactly.
  auto& panel = static_cast<tk::TabPanel&>(w.AddControl("TabPanel_c", std::make_unique<tk::TabPanel>(w)));
  panel.SetTabDefinition("A\rB\rC");
  auto& field = static_cast<tk::TextField&>(w.AddControl("TextField_pwm_pr", std::make_unique<tk::TextField>(w)));
  // The "Name" entry must equal the name the field was registered under; a different name throws
  // InvalidArgumentException, as the next test shows. For std::array to deduce one element type,
  // every tk::P call must yield the same type, whatever value it wraps.
  const std::array props = {tk::P("Name", "TextField_pwm_pr"),
                            tk::P("Index", std::int64_t{tk::kNoIndex}),
                            tk::P("Left", 145),
                            tk::P("Top", 251),
                            tk::P("Width", 60),
                            tk::P("Height", 22),
                            tk::P("LockLeft", true),
                            tk::P("LockTop", false),
                            tk::P("LockRight", false),
                            tk::P("LockBottom", true),
                            tk::P("TabPanelIndex", 3),
                            tk::P("TabIndex", 3),
                            tk::P("TabStop", true),
                            tk::P("TextFont", "System"),
                            tk::P("TextSize", tk::TextSize{0}),
                            tk::P("TextUnit", tk::TextUnit{0}),
                            tk::P("BackColor", tk::RGB(255, 255, 255)),
                            tk::P("Text", "255"),
                            tk::P("Mask", "###"),
                            tk::P("InitialParent", "TabPanel_c")};
  tk::SetProperties(field, props);
  // Rect takes left, top, width and height in that order, matching the Left 145, Top 251, Width 60
  // and Height 22 entries of the list.
  EXPECT_EQ(field.Bounds(), (tk::Rect{145, 251, 60, 22}));
  EXPECT_TRUE(field.LockBottom());
  EXPECT_FALSE(field.LockTop());
  EXPECT_EQ(field.Text(), "255");
  EXPECT_EQ(field.Mask(), "###");
  EXPECT_EQ(field.Parent(), &panel);
  EXPECT_FALSE(field.IsShown());  // page 3 is index 2; page 0 is selected
}

// Entries are applied in order, and the first failure stops the list. Entries before the failing
// key keep their effect, and entries after it are never applied.
TEST(Properties, UnknownKeysAndWrongTypesAreErrors) {
  tk::Window w;
  auto& label = w.AddControl("l", std::make_unique<tk::Label>(w));
  const std::array unknown = {tk::P("Text", "ok"), tk::P("Mask", "###"), tk::P("Text", "never")};
  // Label has no "Mask" key, so the second entry throws. The first "Text" has already been
  // applied, and the last one is never reached.
  EXPECT_THROW(tk::SetProperties(label, unknown), tk::KeyNotFoundException);
  EXPECT_EQ(static_cast<tk::Label&>(label).Text(), "ok");  // what came before stays

  const std::array wrong_type = {tk::P("Left", "12")};
  // "Left" takes a number. A string value is rejected with TypeMismatchException, even when it
  // holds digits.
  EXPECT_THROW(tk::SetProperties(label, wrong_type), tk::TypeMismatchException);
  const std::array wrong_name = {tk::P("Name", "other")};
  EXPECT_THROW(tk::SetProperties(label, wrong_name), tk::InvalidArgumentException);
  const std::array no_parent = {tk::P("InitialParent", "TabPanel_c")};
  // This window registers no control named "TabPanel_c", so the parent lookup finds nothing and
  // raises NilObjectException.
  EXPECT_THROW(tk::SetProperties(label, no_parent), tk::NilObjectException);

  const std::array window_unknown = {tk::P("Width", 700), tk::P("Colour", 1)};
  // A window takes property lists under the same rules. "Width" is applied before the unknown
  // "Colour" throws, so the width of 700 remains.
  EXPECT_THROW(tk::SetProperties(w, window_unknown), tk::KeyNotFoundException);
  EXPECT_EQ(w.Width(), 700);

  // HasProperty answers by control kind alone, with no instance needed.
  EXPECT_TRUE(tk::HasProperty(tk::Kind::Listbox, "_ScrollWidth"));
  EXPECT_FALSE(tk::HasProperty(tk::Kind::Separator, "Text"));
}

TEST(Properties, ListsOfTheOtherKinds) {
  tk::Window w;
  auto& popup = static_cast<tk::PopupMenu&>(w.AddControl("p", std::make_unique<tk::PopupMenu>(w)));
  // InitialValue holds the items separated by "\r". ListIndex 0 selects the first item, so Text
  // reads "8 bit".
  const std::array popup_props = {tk::P("InitialValue", "8 bit\r16 bit"), tk::P("ListIndex", 0)};
  tk::SetProperties(popup, popup_props);
  EXPECT_EQ(popup.Text(), "8 bit");

  auto& list = static_cast<tk::Listbox&>(w.AddControl("list", std::make_unique<tk::Listbox>(w)));
  // ColumnWidths lists five entries, one for each of the five columns that ColumnCount declares.
  const std::array list_props = {tk::P("ColumnCount", 5), tk::P("ColumnWidths", "125*,125*,85*,110*,110*"),
                                 tk::P("HasHeading", false), tk::P("_ScrollWidth", -1)};
  tk::SetProperties(list, list_props);
  EXPECT_EQ(list.ColumnCount(), 5);
  const std::array heading = {tk::P("HasHeading", true)};
  // HasHeading false is accepted, but true raises UnsupportedOperationException. A known key with
  // the right type can still refuse a value.
  EXPECT_THROW(tk::SetProperties(list, heading), tk::UnsupportedOperationException);

  auto& radio = static_cast<tk::RadioButton&>(w.AddControl("r", std::make_unique<tk::RadioButton>(w)));
  const std::array radio_props = {tk::P("Caption", "Fosc/4"), tk::P("Value", true)};
  tk::SetProperties(radio, radio_props);
  EXPECT_TRUE(radio.Value());
  EXPECT_EQ(radio.Caption(), "Fosc/4");
}

}  // namespace
