// Menus and menu items are one kind of object: a named item with a text, a
// keyboard shortcut ("Cmd+W") and children. A menu bar is an item whose
// children are the menus.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class MenuItem {
 public:
  MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;
  virtual ~MenuItem() = default;

  const std::string& Name() const { return name_; }
  void SetName(std::string_view v) { name_ = v; }
  const std::string& Text() const { return text_; }
  void SetText(std::string_view v) { text_ = v; }
  // Items of one name that carry an index form an indexed set.
  const std::optional<std::int64_t>& Index() const { return index_; }
  void SetIndex(std::int64_t v) { index_ = v; }
  const std::string& KeyboardShortcut() const { return shortcut_; }
  void SetKeyboardShortcut(std::string_view v) { shortcut_ = v; }
  bool AutoEnable() const { return auto_enable_; }
  void SetAutoEnable(bool v) { auto_enable_ = v; }
  bool Visible() const { return visible_; }
  void SetVisible(bool v) { visible_ = v; }

  // Adds a child at the end and returns it.
  MenuItem& Append(std::unique_ptr<MenuItem> child);
  std::int64_t Count() const { return static_cast<std::int64_t>(children_.size()); }
  MenuItem& Item(std::int64_t i) const;  // OutOfBoundsException outside
  // The direct child of that name, or none.
  MenuItem* Child(std::string_view name) const;
  // Searches the whole tree below this item; with an index, only members of
  // an indexed set with that index match.
  MenuItem* Lookup(std::string_view name) const;
  MenuItem* Lookup(std::string_view name, std::int64_t index) const;

 private:
  std::string name_;
  std::string text_;
  std::optional<std::int64_t> index_;
  std::string shortcut_;
  bool auto_enable_ = true;
  bool visible_ = true;
  std::vector<std::unique_ptr<MenuItem>> children_;
};

}  // namespace tk
