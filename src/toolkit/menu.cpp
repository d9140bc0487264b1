/*
 * Holds a menu tree in which each item owns its children through unique_ptr; items are added with
 * Append and found by position, by direct child name, or by a depth-first search of the whole
 * subtree.
 */
#include "toolkit/menu.h"

#include "toolkit/errors.h"

namespace tk {

MenuItem& MenuItem::Append(std::unique_ptr<MenuItem> child) {
  if (!child) throw NilObjectException("appending no menu item");
  children_.push_back(std::move(child));
  return *children_.back();
}

MenuItem& MenuItem::Item(std::int64_t i) const {
  // Valid indexes run from 0 to Count() - 1; with three children, both 3 and -1 throw.
  if (i < 0 || i >= Count()) throw OutOfBoundsException("menu item index out of range");
  return *children_[static_cast<std::size_t>(i)];
}

MenuItem* MenuItem::Child(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

MenuItem* MenuItem::Lookup(std::string_view name) const {
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
    // Depth-first: a child's whole subtree is searched before the next sibling, so the first match
    // in that order wins.
    if (MenuItem* found = c->Lookup(name)) return found;
  }
  return nullptr;
}

MenuItem* MenuItem::Lookup(std::string_view name, std::int64_t index) const {
  for (const auto& c : children_) {
    // An item without an index never matches here, since an empty optional compares unequal to any
    // number.
    if (c->name_ == name && c->index_ == index) return c.get();
    if (MenuItem* found = c->Lookup(name, index)) return found;
  }
  return nullptr;
}

}  // namespace tk
