// The menu bar: built once, shown by the application and by the window.
#include <memory>

#include "app/app.h"
#include "toolkit/errors.h"

namespace orv {
namespace {

// Each item is auto-enabled and visible, and the shortcut text goes in as given, so an empty text
// gives the item no shortcut text.
std::unique_ptr<tk::MenuItem> NewItem(std::string_view name, std::string_view text, std::string_view shortcut) {
  auto item = std::make_unique<tk::MenuItem>();
  item->SetName(name);
  item->SetAutoEnable(true);
  item->SetText(text);
  item->SetVisible(true);
  item->SetKeyboardShortcut(shortcut);
  return item;
}

// Looks up a menu by the name it was appended under; a name with no menu throws NilObjectException
// naming it.
tk::MenuItem& MenuOf(tk::MenuItem& bar, std::string_view name) {
  tk::MenuItem* menu = bar.Child(name);
  if (menu == nullptr) throw tk::NilObjectException("the menu bar has no " + std::string(name));
  return *menu;
}

}  // namespace

// File is built before Window, which sets their order on the bar, and each step looks up only the
// menu it has just appended.
MenuBar1::MenuBar1() {
  Untitled0();
  Untitled1();
}

void MenuBar1::Untitled0() {
  auto file = NewItem("FileMenu", "File", "");
  file->SetIndex(0);
  Append(std::move(file));
  auto close = NewItem("CloseItem", "Close Window", "Cmd+W");
  close->SetIndex(0);
  MenuOf(*this, "FileMenu").Append(std::move(close));
}

void MenuBar1::Untitled1() {
  Append(NewItem("WindowMenu", "Window", ""));
  MenuOf(*this, "WindowMenu").Append(NewItem("MinimizeItem", "Minimize", "Cmd+M"));
  MenuOf(*this, "WindowMenu").Append(NewItem("ZoomItem", "Zoom", ""));
}

namespace global {

// Built on the first call and kept until the program ends, so every caller gets the same bar.
orv::MenuBar1& MenuBar1() {
  static std::unique_ptr<orv::MenuBar1> shared;
  if (!shared) shared = std::make_unique<orv::MenuBar1>();
  return *shared;
}

}  // namespace global
}  // namespace orv
