// The key list of each kind of control, in the order every record of that
// kind carries its keys, with the value a record does not set itself.
#include "window/layout/record.h"

namespace orv::layout {
namespace {

using tk::P;

// Used as TextColor by most kinds and as BackColor by the bevel button, while the text field's
// BackColor takes the white below.
constexpr tk::Color kBlack = tk::RGB(0, 0, 0);
constexpr tk::Color kWhite = tk::RGB(255, 255, 255);

// The 13 keys every kind starts with, always in this order. Name "" and Index kNoIndex are
// overridden because Control() and Caption() always set their own. TabPanelIndex 0 means the
// control sits on the window itself.
#define ORV_HEAD(left, top, width, height, lock_left, lock_top, lock_right, lock_bottom, tab_index, tab_stop)      \
  P("Name", ""), P("Index", tk::kNoIndex), P("Left", left), P("Top", top), P("Width", width), P("Height", height), \
      P("LockLeft", lock_left), P("LockTop", lock_top), P("LockRight", lock_right), P("LockBottom", lock_bottom),  \
      P("TabPanelIndex", 0), P("TabIndex", tab_index), P("TabStop", tab_stop)

// Every text in the system font at the default size, plain.
#define ORV_FONT                                                                                             \
  P("TextFont", "System"), P("TextSize", tk::TextSize{0}), P("TextUnit", tk::TextUnit{0}), P("Bold", false), \
      P("Italic", false), P("Underline", false)

// Only the label, text field, listbox, pop-up menu and check box lists include these 2 keys, each
// at the point its own order puts them.
#define ORV_DATA P("DataSource", ""), P("DataField", "")

// clang-format off
constexpr tk::Prop kLabel[] = {
    ORV_HEAD(0, 0, 0, 20, true, true, false, false, 0, true),
    P("Text", ""), P("TextAlign", 0), P("TextColor", kBlack), P("Multiline", false), P("Enabled", true),
    P("Visible", true), P("Selectable", false), P("Transparent", true), P("HelpTag", ""),
    P("AutoDeactivate", true), ORV_FONT, ORV_DATA, P("InitialParent", "TabPanel_c"),
};

// Height defaults to 22 against the label's 20. Text and Mask stay empty unless a record sets
// them, as OtherEntry sets "8000000" and a nine-digit mask.
constexpr tk::Prop kTextField[] = {
    ORV_HEAD(0, 0, 0, 22, true, true, false, false, 0, true),
    P("Border", true), P("Password", false), P("UseFocusRing", true), P("TextColor", kBlack),
    P("BackColor", kWhite), P("Enabled", true), P("Format", ""), P("Visible", true), P("HelpTag", ""),
    P("AutoDeactivate", true), ORV_FONT, P("CueText", ""), P("Text", ""), P("Mask", ""), P("ReadOnly", false),
    P("LimitText", 0), P("AcceptTabs", false), P("Alignment", 2), P("AutomaticallyCheckSpelling", false),
    ORV_DATA, P("InitialParent", "TabPanel_c"),
};

// Here InitialParent follows right after the head, and the default anchors are left and bottom.
// The construction step applies keys in exactly this order, so moving a key moves it in the
// applied sequence.
constexpr tk::Prop kBevelButton[] = {
    ORV_HEAD(0, 0, 0, 22, true, false, false, true, 0, true),
    P("InitialParent", "TabPanel_c"), P("Visible", true), P("HelpTag", ""), P("AutoDeactivate", true),
    P("Enabled", true), P("Caption", ""), P("CaptionAlign", 3), P("CaptionPlacement", 1), P("CaptionDelta", 0),
    P("IconAlign", 0), P("IconDX", 0), P("IconDY", 0), P("Bevel", 3), P("HasMenu", 0), P("HasBackColor", false),
    P("BackColor", kBlack), P("TextColor", kBlack), P("Value", false), P("MenuValue", 0), P("ButtonType", 0),
    P("AcceptFocus", false), ORV_FONT,
};

// Placed at (20, 14) and sized 660 by 365, locked on all four sides, with TabIndex 6. Its
// InitialParent is empty because the panel is the parent of the page controls, not one of them.
constexpr tk::Prop kTabPanel[] = {
    ORV_HEAD(20, 14, 660, 365, true, true, true, true, 6, true),
    P("TabDefinition", ""), P("SmallTabs", false), P("Value", 0), P("Visible", true), P("HelpTag", ""),
    P("AutoDeactivate", true), P("Enabled", true), ORV_FONT, P("InitialParent", ""),
};

// TabStop is false here, unlike every other kind. Height 0 is only a default and is replaced by
// any record that calls At().
constexpr tk::Prop kListbox[] = {
    ORV_HEAD(38, 0, 624, 0, true, true, true, true, 0, false),
    P("Visible", true), P("HelpTag", ""), P("AutoDeactivate", true), P("Enabled", true), P("Border", true),
    P("ColumnCount", 1), P("ColumnWidths", ""), P("HasHeading", false), P("UseFocusRing", false),
    P("InitialValue", ""), P("HeadingIndex", -1), P("ScrollbarHorizontal", false), P("ScrollBarVertical", true),
    P("GridLinesHorizontal", 0), P("GridLinesVertical", 0), P("DefaultRowHeight", -1),
    P("ShowDropIndicator", false), P("_ScrollWidth", -1), P("_ScrollOffset", 0), ORV_FONT,
    P("Hierarchical", false), P("EnableDrag", false), P("EnableDragReorder", false),
    P("RequiresSelection", false), P("SelectionType", 0), P("ColumnsResizable", false),
    P("AutoHideScrollbars", false), ORV_DATA, P("InitialParent", "TabPanel_c"),
};

// The shortest list at 18 keys: the head plus five, with no font or data keys.
constexpr tk::Prop kSeparator[] = {
    ORV_HEAD(34, 0, 630, 4, true, true, true, false, 0, true),
    P("InitialParent", "TabPanel_c"), P("Visible", true), P("HelpTag", ""), P("AutoDeactivate", true),
    P("Enabled", true),
};

// Top 54 and a 70 by 20 size match ClockButton. AutoDeactivate defaults to false here, while every
// other kind that carries the key defaults it to true.
constexpr tk::Prop kRadioButton[] = {
    ORV_HEAD(0, 54, 70, 20, true, true, false, false, 0, true),
    P("Caption", ""), P("Enabled", true), P("Visible", true), P("HelpTag", ""), P("AutoDeactivate", false),
    ORV_FONT, P("Value", false), P("InitialParent", "TabPanel_c"),
};

constexpr tk::Prop kPopupMenu[] = {
    ORV_HEAD(0, 0, 0, 20, true, true, false, false, 0, true),
    P("Enabled", true), P("InitialValue", ""), P("ListIndex", 0), P("Visible", true), P("HelpTag", ""),
    P("AutoDeactivate", true), ORV_FONT, ORV_DATA, P("InitialParent", "TabPanel_c"),
};

constexpr tk::Prop kCanvas[] = {
    ORV_HEAD(0, 0, 20, 20, true, true, false, false, 0, true),
    P("Visible", true), P("HelpTag", ""), P("AutoDeactivate", true), P("Enabled", true), P("UseFocusRing", true),
    P("AcceptFocus", false), P("AcceptTabs", false), P("DoubleBuffer", false), P("EraseBackground", true),
    P("Transparent", true), P("InitialParent", "TabPanel_c"),
};

// Placed at (604, 393), anchored right and bottom with TabIndex 8, and on the window itself since
// InitialParent is empty.
constexpr tk::Prop kCheckBox[] = {
    ORV_HEAD(604, 393, 44, 20, false, false, true, true, 8, true),
    P("Caption", ""), P("Enabled", true), P("Visible", true), P("HelpTag", ""), P("AutoDeactivate", true),
    ORV_FONT, P("State", 0), P("Value", false), ORV_DATA, P("InitialParent", ""),
};
// clang-format on

#undef ORV_HEAD
#undef ORV_FONT
#undef ORV_DATA

// Each count is the 13 head keys, plus 6 font keys and 2 data keys where included, plus the kind's
// own keys. For example, the label has 13 + 6 + 2 + 11 = 32. Adding or dropping a key in any list
// or macro fails the build until its count is updated.
static_assert(std::size(kLabel) == 32);
static_assert(std::size(kTextField) == 40);
static_assert(std::size(kBevelButton) == 40);
static_assert(std::size(kTabPanel) == 27);
static_assert(std::size(kListbox) == 48);
static_assert(std::size(kSeparator) == 18);
static_assert(std::size(kRadioButton) == 26);
static_assert(std::size(kPopupMenu) == 28);
static_assert(std::size(kCanvas) == 24);
static_assert(std::size(kCheckBox) == 29);

}  // namespace

// Returns a view of a namespace-scope constexpr array with static storage, so the span stays valid
// for the whole run.
std::span<const tk::Prop> KindDefaults(tk::Kind kind) {
  switch (kind) {
    case tk::Kind::Label: return kLabel;
    case tk::Kind::TextField: return kTextField;
    case tk::Kind::BevelButton: return kBevelButton;
    case tk::Kind::TabPanel: return kTabPanel;
    case tk::Kind::Listbox: return kListbox;
    case tk::Kind::Separator: return kSeparator;
    case tk::Kind::RadioButton: return kRadioButton;
    case tk::Kind::PopupMenu: return kPopupMenu;
    case tk::Kind::Canvas: return kCanvas;
    case tk::Kind::CheckBox: return kCheckBox;
  }
  // A kind value that matches none of the cases gets an empty key list.
  return {};
}

}  // namespace orv::layout
