#include "common/list_cell.h"

#include "toolkit/controls.h"

namespace orv {

static_assert(kCellAlignCentred == tk::Listbox::kAlignCenter);
static_assert(kCellAlignRight == tk::Listbox::kAlignRight);
static_assert(kCellAlignUnset == tk::Listbox::kAlignDefault);

void AppendRow(tk::Listbox& list, std::span<const ListCell> cells) {
  list.AddRow(cells.empty() ? std::string_view{} : std::string_view{cells[0].text});
  for (std::size_t c = 1; c < cells.size(); ++c) {
    if (!cells[c].text.empty()) {
      list.SetCell(list.ListCount() - 1, static_cast<std::int64_t>(c), cells[c].text);
    }
  }
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (cells[c].align != kCellAlignUnset) {
      list.SetCellAlignment(list.ListCount() - 1, static_cast<std::int64_t>(c), cells[c].align);
    }
    if (cells[c].bold) list.SetCellBold(list.ListCount() - 1, static_cast<std::int64_t>(c), true);
  }
}

}  // namespace orv
