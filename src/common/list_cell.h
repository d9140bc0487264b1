// One row of a result list as plain data: the text, alignment and bold flag of
// each cell. Page calculators build rows without the toolkit; AppendRow puts
// one at the end of a list.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace tk {
class Listbox;
}

namespace orv {

// The list's cell alignment codes.
inline constexpr std::int64_t kCellAlignUnset = 0;  // the list's default
inline constexpr std::int64_t kCellAlignCentred = 2;
inline constexpr std::int64_t kCellAlignRight = 3;

struct ListCell {
  std::string text;
  std::int64_t align = kCellAlignUnset;
  bool bold = false;
  friend bool operator==(const ListCell&, const ListCell&) = default;
};

// The two alignments the result lists use for their texts.
inline ListCell Centred(std::string text) { return ListCell{std::move(text), kCellAlignCentred, false}; }
inline ListCell Right(std::string text) { return ListCell{std::move(text), kCellAlignRight, false}; }

// Appends one row holding the cells, whole, with one notification of the
// list's front end. Cells beyond the row keep the list's defaults (no text,
// unset alignment, plain); cells beyond the list's columns are an error of
// the list, which then appends nothing.
void AppendRow(tk::Listbox& list, std::span<const ListCell> cells);

}  // namespace orv
