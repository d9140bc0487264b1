/*
 * Validates property pairs and applies them to controls and windows through constant lookup
 * tables. Each control kind has an array of Spec rows, built from shared macros plus its own rows,
 * and SpecsOf picks the array by the control's kind; windows use a separate kWindow table. For
 * each pair the key is looked up first, then the variant's alternative is checked against the
 * row's Type, and only after that is the row's function, if any, called. Errors are thrown as
 * exceptions that name the owner, the key and the expected type.
 */
#include "toolkit/properties.h"

#include <string>

#include "toolkit/controls.h"
#include "toolkit/errors.h"
#include "toolkit/listbox.h"
#include "toolkit/text.h"
#include "toolkit/window.h"

namespace tk {
namespace {

// The value type a key takes; each enumerator corresponds to one alternative of PropValue, as
// Matches pairs them.
enum class Type : std::uint8_t { Int, Bool, Text, Colour, Size, Unit };

using Apply = void (*)(Control&, const PropValue&);

// One row of a kind's table: the key, the value type it requires, and the function that applies a
// checked value to the control.
struct Spec {
  std::string_view key;
  Type type;
  Apply apply;  // none: the key is accepted and has no effect here
};

// Name of a type as it appears in TypeMismatchException messages.
std::string_view TypeName(Type t) {
  switch (t) {
    case Type::Int: return "integer";
    case Type::Bool: return "boolean";
    case Type::Text: return "text";
    case Type::Colour: return "colour";
    case Type::Size: return "4-byte number";
    case Type::Unit: return "1-byte code";
  }
  return "?";
}

// Requires the exact variant alternative, with no conversion: P("Visible", 1) builds an int64 and
// so fails a Bool key, while P("Left", 10) goes through the int overload to int64 and passes an
// Int key.
bool Matches(Type t, const PropValue& v) {
  switch (t) {
    case Type::Int: return std::holds_alternative<std::int64_t>(v);
    case Type::Bool: return std::holds_alternative<bool>(v);
    case Type::Text: return std::holds_alternative<std::string_view>(v);
    case Type::Colour: return std::holds_alternative<Color>(v);
    case Type::Size: return std::holds_alternative<TextSize>(v);
    case Type::Unit: return std::holds_alternative<TextUnit>(v);
  }
  // Only reached for a value outside the enumerators, which then never matches.
  return false;
}

// std::get throws on any other alternative; these are called only from apply functions, which run
// after Matches has confirmed the type.
std::int64_t I(const PropValue& v) { return std::get<std::int64_t>(v); }
bool B(const PropValue& v) { return std::get<bool>(v); }
std::string_view S(const PropValue& v) { return std::get<std::string_view>(v); }

// Unchecked downcast: it relies on the table having been chosen by the control's own kind, so a
// lambda in kLabel only ever receives a Label-kind control.
template <class K>
K& As(Control& c) {
  return static_cast<K&>(c);
}

// --- keys every kind shares --------------------------------------------------

void ApplyName(Control& c, const PropValue& v) {
  // The Name pair checks the name instead of renaming: a list stored for a control named OK,
  // applied to one named Cancel, throws.
  if (S(v) != c.name()) {
    throw InvalidArgumentException("property list of " + std::string(S(v)) + " applied to " + c.name());
  }
}
void ApplyIndex(Control& c, const PropValue& v) {
  // Likewise the Index pair must equal the control's existing member index; it never changes that
  // index.
  if (I(v) != c.Index()) {
    throw InvalidArgumentException("index " + Str(I(v)) + " differs from the member index of " + c.name());
  }
}
void ApplyParent(Control& c, const PropValue& v) {
  // An empty name detaches the control from any parent.
  if (S(v).empty()) {
    c.SetParent(nullptr);
    return;
  }
  // The parent is looked up by name in the control's own window and must already exist there, so
  // the container has to be created before a child whose list names it.
  Control* parent = c.window().ControlByName(S(v));
  if (parent == nullptr) throw NilObjectException("no container named " + std::string(S(v)));
  c.SetParent(&Cast<TabPanel>(parent));
}

// clang-format off
#define TK_HEAD                                                                             \
  {"Name", Type::Text, ApplyName},                                                          \
  {"Index", Type::Int, ApplyIndex},                                                         \
  {"Left", Type::Int, [](Control& c, const PropValue& v) { c.SetLeft(I(v)); }},             \
  {"Top", Type::Int, [](Control& c, const PropValue& v) { c.SetTop(I(v)); }},               \
  {"Width", Type::Int, [](Control& c, const PropValue& v) { c.SetWidth(I(v)); }},           \
  {"Height", Type::Int, [](Control& c, const PropValue& v) { c.SetHeight(I(v)); }},         \
  {"LockLeft", Type::Bool, [](Control& c, const PropValue& v) {                             \
     c.SetLocks(B(v), c.LockTop(), c.LockRight(), c.LockBottom()); }},                      \
  {"LockTop", Type::Bool, [](Control& c, const PropValue& v) {                              \
     c.SetLocks(c.LockLeft(), B(v), c.LockRight(), c.LockBottom()); }},                     \
  {"LockRight", Type::Bool, [](Control& c, const PropValue& v) {                            \
     c.SetLocks(c.LockLeft(), c.LockTop(), B(v), c.LockBottom()); }},                       \
  {"LockBottom", Type::Bool, [](Control& c, const PropValue& v) {                           \
     c.SetLocks(c.LockLeft(), c.LockTop(), c.LockRight(), B(v)); }},                        \
  {"TabPanelIndex", Type::Int, [](Control& c, const PropValue& v) { c.SetTabPanelIndex(I(v)); }}, \
  {"TabIndex", Type::Int, [](Control& c, const PropValue& v) { c.SetTabIndex(I(v)); }},     \
  {"TabStop", Type::Bool, [](Control& c, const PropValue& v) { c.SetTabStop(B(v)); }},      \
  {"Visible", Type::Bool, [](Control& c, const PropValue& v) { c.SetVisible(B(v)); }},      \
  {"Enabled", Type::Bool, [](Control& c, const PropValue& v) { c.SetEnabled(B(v)); }},      \
  {"InitialParent", Type::Text, ApplyParent},                                               \
  {"HelpTag", Type::Text, nullptr},                                                         \
  {"AutoDeactivate", Type::Bool, nullptr}

// Font keys are accepted with these types but have no effect here; TextSize and TextUnit values
// must be built as those wrapper structs, not as plain numbers.
#define TK_FONT                                                                             \
  {"TextFont", Type::Text, nullptr}, {"TextSize", Type::Size, nullptr},                     \
  {"TextUnit", Type::Unit, nullptr}, {"Bold", Type::Bool, nullptr},                         \
  {"Italic", Type::Bool, nullptr}, {"Underline", Type::Bool, nullptr}

// Data binding keys, which are likewise accepted and ignored.
#define TK_DATA {"DataSource", Type::Text, nullptr}, {"DataField", Type::Text, nullptr}

// Every kind's table starts with TK_HEAD, so all kinds accept the common geometry, tab, visibility
// and parent keys. Each Lock row reads the three other current locks and passes all four to
// SetLocks, so the four pairs can come in any order.
const Spec kLabel[] = {
    TK_HEAD, TK_FONT, TK_DATA,
    {"Text", Type::Text, [](Control& c, const PropValue& v) { As<Label>(c).SetText(S(v)); }},
    {"TextAlign", Type::Int, [](Control& c, const PropValue& v) { As<Label>(c).SetTextAlign(I(v)); }},
    {"TextColor", Type::Colour, nullptr},
    {"Multiline", Type::Bool, nullptr},
    {"Selectable", Type::Bool, nullptr},
    {"Transparent", Type::Bool, [](Control& c, const PropValue& v) { As<Label>(c).SetTransparent(B(v)); }},
};

const Spec kTextField[] = {
    TK_HEAD, TK_FONT, TK_DATA,
    {"Border", Type::Bool, nullptr},
    {"Password", Type::Bool, nullptr},
    {"UseFocusRing", Type::Bool, nullptr},
    {"TextColor", Type::Colour, nullptr},
    {"BackColor", Type::Colour, nullptr},
    {"Format", Type::Text, nullptr},
    {"CueText", Type::Text, nullptr},
    {"Text", Type::Text, [](Control& c, const PropValue& v) { As<TextField>(c).SetText(S(v)); }},
    {"Mask", Type::Text, [](Control& c, const PropValue& v) { As<TextField>(c).SetMask(S(v)); }},
    {"ReadOnly", Type::Bool, nullptr},
    {"LimitText", Type::Int, nullptr},
    {"AcceptTabs", Type::Bool, nullptr},
    {"Alignment", Type::Int, nullptr},
    {"AutomaticallyCheckSpelling", Type::Bool, nullptr},
};

const Spec kBevelButton[] = {
    TK_HEAD, TK_FONT,
    {"Caption", Type::Text, [](Control& c, const PropValue& v) { As<BevelButton>(c).SetCaption(S(v)); }},
    {"CaptionAlign", Type::Int, nullptr},
    {"CaptionPlacement", Type::Int, nullptr},
    {"CaptionDelta", Type::Int, nullptr},
    {"IconAlign", Type::Int, nullptr},
    {"IconDX", Type::Int, nullptr},
    {"IconDY", Type::Int, nullptr},
    {"Bevel", Type::Int, nullptr},
    {"HasMenu", Type::Int, nullptr},
    {"HasBackColor", Type::Bool, nullptr},
    {"BackColor", Type::Colour, nullptr},
    {"TextColor", Type::Colour, nullptr},
    {"Value", Type::Bool, nullptr},
    {"MenuValue", Type::Int, nullptr},
    {"ButtonType", Type::Int, nullptr},
    {"AcceptFocus", Type::Bool, [](Control& c, const PropValue& v) { As<BevelButton>(c).SetAcceptFocus(B(v)); }},
};

const Spec kTabPanel[] = {
    TK_HEAD, TK_FONT,
    {"TabDefinition", Type::Text, [](Control& c, const PropValue& v) { As<TabPanel>(c).SetTabDefinition(S(v)); }},
    {"SmallTabs", Type::Bool, nullptr},
    {"Value", Type::Int, [](Control& c, const PropValue& v) { As<TabPanel>(c).SetValue(I(v)); }},
};

const Spec kListbox[] = {
    TK_HEAD, TK_FONT, TK_DATA,
    {"Border", Type::Bool, nullptr},
    {"ColumnCount", Type::Int, [](Control& c, const PropValue& v) { As<Listbox>(c).SetColumnCount(I(v)); }},
    {"ColumnWidths", Type::Text, [](Control& c, const PropValue& v) { As<Listbox>(c).SetColumnWidths(S(v)); }},
    {"HasHeading", Type::Bool, [](Control& c, const PropValue& v) {
       // Only true is rejected; false is accepted and changes nothing.
       if (B(v)) throw UnsupportedOperationException("list " + c.name() + ": a heading bar is not supported");
     }},
    {"UseFocusRing", Type::Bool, nullptr},
    {"InitialValue", Type::Text, [](Control& c, const PropValue& v) {
       // An empty InitialValue passes; any text throws, because rows are not loaded from the list.
       if (!S(v).empty()) throw UnsupportedOperationException("list " + c.name() + ": initial rows are not supported");
     }},
    {"HeadingIndex", Type::Int, nullptr},
    {"ScrollbarHorizontal", Type::Bool, nullptr},
    {"ScrollBarVertical", Type::Bool, [](Control& c, const PropValue& v) { As<Listbox>(c).SetScrollBarVertical(B(v)); }},
    {"GridLinesHorizontal", Type::Int, nullptr},
    {"GridLinesVertical", Type::Int, nullptr},
    {"DefaultRowHeight", Type::Int, nullptr},
    {"ShowDropIndicator", Type::Bool, nullptr},
    {"_ScrollWidth", Type::Int, nullptr},
    {"_ScrollOffset", Type::Int, nullptr},
    {"Hierarchical", Type::Bool, nullptr},
    {"EnableDrag", Type::Bool, nullptr},
    {"EnableDragReorder", Type::Bool, nullptr},
    {"RequiresSelection", Type::Bool, nullptr},
    {"SelectionType", Type::Int, nullptr},
    {"ColumnsResizable", Type::Bool, nullptr},
    {"AutoHideScrollbars", Type::Bool, nullptr},
};

// A separator takes only the shared keys; any other key is unknown.
const Spec kSeparator[] = {TK_HEAD};

const Spec kRadioButton[] = {
    TK_HEAD, TK_FONT,
    {"Caption", Type::Text, [](Control& c, const PropValue& v) { As<RadioButton>(c).SetCaption(S(v)); }},
    {"Value", Type::Bool, [](Control& c, const PropValue& v) { As<RadioButton>(c).SetValue(B(v)); }},
};

// For a popup menu, InitialValue is handed to SetItemsText, unlike in the list box, where it must
// be empty.
const Spec kPopupMenu[] = {
    TK_HEAD, TK_FONT, TK_DATA,
    {"InitialValue", Type::Text, [](Control& c, const PropValue& v) { As<PopupMenu>(c).SetItemsText(S(v)); }},
    {"ListIndex", Type::Int, [](Control& c, const PropValue& v) { As<PopupMenu>(c).SetListIndex(I(v)); }},
};

const Spec kCanvas[] = {
    TK_HEAD,
    {"UseFocusRing", Type::Bool, nullptr},
    {"AcceptFocus", Type::Bool, nullptr},
    {"AcceptTabs", Type::Bool, nullptr},
    {"DoubleBuffer", Type::Bool, nullptr},
    {"EraseBackground", Type::Bool, nullptr},
    {"Transparent", Type::Bool, nullptr},
};

const Spec kCheckBox[] = {
    TK_HEAD, TK_FONT, TK_DATA,
    {"Caption", Type::Text, [](Control& c, const PropValue& v) { As<CheckBox>(c).SetCaption(S(v)); }},
    {"State", Type::Int, nullptr},
    {"Value", Type::Bool, [](Control& c, const PropValue& v) { As<CheckBox>(c).SetValue(B(v)); }},
};
// clang-format on

#undef TK_HEAD
#undef TK_FONT
#undef TK_DATA

// Maps a kind to its table; the span views a static array, so the Spec pointers returned by Find
// stay valid for the whole run of the program.
std::span<const Spec> SpecsOf(Kind kind) {
  switch (kind) {
    case Kind::Label: return kLabel;
    case Kind::TextField: return kTextField;
    case Kind::BevelButton: return kBevelButton;
    case Kind::TabPanel: return kTabPanel;
    case Kind::Listbox: return kListbox;
    case Kind::Separator: return kSeparator;
    case Kind::RadioButton: return kRadioButton;
    case Kind::PopupMenu: return kPopupMenu;
    case Kind::Canvas: return kCanvas;
    case Kind::CheckBox: return kCheckBox;
  }
  // A kind without a table gives an empty span, so every key for it ends in KeyNotFoundException.
  return {};
}

// Linear scan; the first row with the key wins, and null means the kind has no such property.
const Spec* Find(std::span<const Spec> specs, std::string_view key) {
  for (const Spec& s : specs) {
    if (s.key == key) return &s;
  }
  return nullptr;
}

// --- the window's own list ------------------------------------------------------

using WindowApply = void (*)(Window&, const PropValue&);
// Window rows mirror Spec but take the Window itself; SetProperties(Window&) searches this table
// directly.
struct WindowSpec {
  std::string_view key;
  Type type;
  WindowApply apply;
};

// clang-format off
const WindowSpec kWindow[] = {
    {"Width", Type::Int, [](Window& w, const PropValue& v) { w.SetWidth(I(v)); }},
    {"Height", Type::Int, [](Window& w, const PropValue& v) { w.SetHeight(I(v)); }},
    {"MinWidth", Type::Int, [](Window& w, const PropValue& v) { w.SetMinWidth(I(v)); }},
    {"MinHeight", Type::Int, [](Window& w, const PropValue& v) { w.SetMinHeight(I(v)); }},
    {"MaxWidth", Type::Int, [](Window& w, const PropValue& v) { w.SetMaxWidth(I(v)); }},
    {"MaxHeight", Type::Int, [](Window& w, const PropValue& v) { w.SetMaxHeight(I(v)); }},
    {"Frame", Type::Int, nullptr},
    {"Title", Type::Text, [](Window& w, const PropValue& v) { w.SetTitle(S(v)); }},
    {"CloseButton", Type::Bool, [](Window& w, const PropValue& v) { w.SetCloseButton(B(v)); }},
    {"Resizeable", Type::Bool, [](Window& w, const PropValue& v) { w.SetResizeable(B(v)); }},
    {"MaximizeButton", Type::Bool, [](Window& w, const PropValue& v) { w.SetMaximizeButton(B(v)); }},
    {"MinimizeButton", Type::Bool, [](Window& w, const PropValue& v) { w.SetMinimizeButton(B(v)); }},
    {"FullScreenButton", Type::Bool, [](Window& w, const PropValue& v) { w.SetFullScreenButton(B(v)); }},
    {"Composite", Type::Bool, nullptr},
    {"MacProcID", Type::Int, nullptr},
    {"Placement", Type::Int, nullptr},
    {"Visible", Type::Bool, [](Window& w, const PropValue& v) { w.SetVisible(B(v)); }},
    {"LiveResize", Type::Bool, nullptr},
    {"FullScreen", Type::Bool, [](Window&, const PropValue& v) {
       // Only true is rejected; false leaves the window as it is.
       if (B(v)) throw UnsupportedOperationException("a full-screen window is not supported");
     }},
    {"HasBackColor", Type::Bool, nullptr},
    {"BackColor", Type::Colour, nullptr},
    {"MenuBarVisible", Type::Bool, [](Window& w, const PropValue& v) { w.SetMenuBarVisible(B(v)); }},
};
// clang-format on

[[noreturn]] void UnknownKey(std::string_view owner, std::string_view key) {
  // The message is the owner followed by the key, for example "Window has no property Foo".
  throw KeyNotFoundException(std::string(owner) + " has no property " + std::string(key));
}

// A bool passed for Title, for example, gives "Window.Title takes a text".
[[noreturn]] void WrongType(std::string_view owner, std::string_view key, Type expected) {
  throw TypeMismatchException(std::string(owner) + "." + std::string(key) + " takes a " +
                              std::string(TypeName(expected)));
}

}  // namespace

// Order: find, type check, then apply. A row without a function stops after the check, so its key
// is valid but changes nothing. Exceptions from the function itself propagate unchanged.
void ApplyProperty(Control& control, const Prop& prop) {
  const Spec* spec = Find(SpecsOf(control.kind()), prop.key);
  if (spec == nullptr) UnknownKey(KindName(control.kind()), prop.key);
  if (!Matches(spec->type, prop.value)) WrongType(KindName(control.kind()), prop.key, spec->type);
  if (spec->apply != nullptr) spec->apply(control, prop.value);
}

// Each pair goes through ApplyProperty, so a throw stops the loop at that pair.
void SetProperties(Control& control, std::span<const Prop> props) {
  for (const Prop& p : props) ApplyProperty(control, p);
}

// Same three steps as ApplyProperty, against the kWindow table, with the owner named Window.
void SetProperties(Window& window, std::span<const Prop> props) {
  for (const Prop& p : props) {
    const WindowSpec* spec = nullptr;
    for (const WindowSpec& s : kWindow) {
      // No break: the scan runs to the end and keeps the last row with the key, which is the only
      // one because each key is listed once in kWindow.
      if (s.key == p.key) spec = &s;
    }
    if (spec == nullptr) UnknownKey("Window", p.key);
    if (!Matches(spec->type, p.value)) WrongType("Window", p.key, spec->type);
    if (spec->apply != nullptr) spec->apply(window, p.value);
  }
}

// Also true for keys accepted without effect, such as HelpTag; the value type is not considered.
bool HasProperty(Kind kind, std::string_view key) { return Find(SpecsOf(kind), key) != nullptr; }

}  // namespace tk
