/*
 * Copies plain cell rows into the list's own cell type and appends them with one AddRowCells call;
 * the static asserts keep the header's alignment codes equal to the list's.
 */
#include "common/list_cell.h"

#include <algorithm>
#include <array>
#include <vector>

#include "toolkit/listbox.h"

namespace orv {

static_assert(kCellAlignCentred == tk::Listbox::kAlignCenter);
static_assert(kCellAlignRight == tk::Listbox::kAlignRight);
static_assert(kCellAlignUnset == tk::Listbox::kAlignDefault);

void AppendRow(tk::Listbox& list, std::span<const ListCell> cells) {
  // The rows of the pages are a few cells wide: no allocation for them.
  constexpr std::size_t kInPlace = 8;
  std::array<tk::Listbox::NewCell, kInPlace> in_place;
  std::vector<tk::Listbox::NewCell> wide;
  // out covers exactly min(size, 8) in-place cells: 3 cells pass 3, while 10 cells switch out to a
  // 10-element vector.
  std::span<tk::Listbox::NewCell> out(in_place.data(), std::min(cells.size(), kInPlace));
  if (cells.size() > kInPlace) {
    wide.resize(cells.size());
    out = wide;
  }
  for (std::size_t c = 0; c < cells.size(); ++c) out[c] = {cells[c].text, cells[c].align, cells[c].bold};
  list.AddRowCells(out);
}

}  // namespace orv
