/*
 * Keeps a list's cells row-major in `cells_`, each holding a start and a size in the one text
 * buffer `texts_`. A new text is written over the old one when it fits and appended otherwise, and
 * the bytes no cell shows any more are counted in `dead_bytes_`. Once those reach 4096 bytes and
 * half the buffer, `Compact` rewrites the buffer with the live texts only and moves every cell's
 * start. Access to an existing cell goes through `Offset`, which throws for a cell outside the
 * list, and most changes end with `Notify` of the aspect they touched.
 */
#include "toolkit/listbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "toolkit/errors.h"
#include "toolkit/text.h"

namespace tk {

void Listbox::SetColumnCount(std::int64_t count) {
  // A count outside 1 to 256 throws before anything changes.
  if (count < 1 || count > 256) throw OutOfBoundsException("column count " + Str(count));
  if (count != column_count_ && row_count_ > 0) {
    // Rebuilt row by row: 3 rows of 2 columns set to 3 keep both old cells of each row and gain an
    // empty third. Set to 1, the second column's text only adds to the dead bytes; it stays in the
    // buffer until a compaction.
    std::vector<CellData> cells(static_cast<std::size_t>(row_count_ * count));
    const std::int64_t keep = std::min(count, column_count_);
    for (std::int64_t r = 0; r < row_count_; ++r) {
      for (std::int64_t c = 0; c < column_count_; ++c) {
        const CellData& cell = cells_[Offset(r, c)];
        if (c < keep) cells[static_cast<std::size_t>(r * count + c)] = cell;
        else dead_bytes_ += cell.size;
      }
    }
    cells_ = std::move(cells);
  }
  column_count_ = count;
  CompactWhenSparse();
  Notify(Aspect::Columns);
}

void Listbox::SetColumnWidths(std::string_view widths) {
  column_widths_ = widths;
  Notify(Aspect::Columns);
}

std::vector<std::int64_t> Listbox::ColumnPixelWidths(std::int64_t total) const {
  const auto n = static_cast<std::size_t>(column_count_);
  std::vector<double> fixed(n, -1.0);
  std::vector<double> share(n, 0.0);
  std::size_t col = 0;
  std::string_view rest = column_widths_;
  // Each comma-separated item, trimmed of spaces, sets one column: "N*" a share, "N%" a part of
  // `total`, a bare number fixed pixels, an empty item a share of 1. Items past the last column
  // are ignored.
  while (!rest.empty() && col < n) {
    const std::size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    while (!item.empty() && item.back() == ' ') item.remove_suffix(1);
    const double v = std::max(0.0, Val(item));
    if (!item.empty() && item.back() == '*') share[col] = item.size() == 1 ? 1.0 : v;
    else if (!item.empty() && item.back() == '%') fixed[col] = total * v / 100.0;
    else if (!item.empty()) fixed[col] = v;
    else share[col] = 1.0;
    ++col;
  }
  // Columns with no item share equally.
  for (; col < n; ++col) share[col] = 1.0;

  double fixed_sum = 0.0;
  double share_sum = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    if (fixed[i] >= 0) fixed_sum += fixed[i];
    else share_sum += share[i];
  }
  // With "100*,50%,,80" and total 400: the fixed widths 200 and 80 leave 120, split 100 to 1
  // between the two shares.
  const double free_width = std::max(0.0, static_cast<double>(total) - fixed_sum);
  std::vector<std::int64_t> out(n, 0);
  double edge = 0.0;
  std::int64_t prev = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Cumulative edges are rounded, not single widths, so the errors do not add up. In the example
    // the edges 118.81, 318.81 and 320 give 119, 200 and 1, and the last column gets 400 − 320 =
    // 80. The sum equals `total` only when the fixed widths fit in it.
    const double w = fixed[i] >= 0 ? fixed[i] : (share_sum > 0 ? free_width * share[i] / share_sum : 0.0);
    edge += w;
    const auto next = i + 1 == n && fixed_sum <= total ? total : static_cast<std::int64_t>(std::llround(edge));
    out[i] = std::max<std::int64_t>(0, next - prev);
    prev = next;
  }
  return out;
}

std::size_t Listbox::Offset(std::int64_t row, std::int64_t column) const {
  if (row < 0 || row >= row_count_ || column < 0 || column >= column_count_) {
    throw OutOfBoundsException("list " + name() + " has no cell (" + Str(row) + ", " + Str(column) + ")");
  }
  return static_cast<std::size_t>(row * column_count_ + column);
}

namespace {

// Offsets into a list's text buffer are 32 bits wide.
constexpr std::size_t kMaxListText = std::numeric_limits<std::uint32_t>::max();

}  // namespace

Listbox::CellData Listbox::AppendText(std::string_view text) {
  // Written as a subtraction so the check cannot wrap; `texts_` never holds more than
  // `kMaxListText` bytes, which keeps every start and size within 32 bits.
  if (text.size() > kMaxListText - texts_.size()) {
    // The rewrite moves every text, one read from this list included.
    const std::string kept(text);
    Compact();
    // After compaction only the live text counts; when that still leaves no room, nothing is
    // appended.
    if (kept.size() > kMaxListText - texts_.size()) {
      throw OutOfMemoryException("list " + name() + " holds too much text");
    }
    return AppendText(kept);
  }
  CellData cell;
  cell.start = static_cast<std::uint32_t>(texts_.size());
  cell.size = static_cast<std::uint32_t>(text.size());
  texts_.append(text);
  return cell;
}

void Listbox::StoreText(CellData& cell, std::string_view text) {
  // A shorter or equal text reuses the cell's place, and the bytes it no longer covers become
  // dead.
  if (text.size() <= cell.size) {
    // memmove: the new text may be a part of the old one.
    if (!text.empty()) std::memmove(texts_.data() + cell.start, text.data(), text.size());
    dead_bytes_ += cell.size - text.size();
    cell.size = static_cast<std::uint32_t>(text.size());
    return;
  }
  // A text read from this list (another cell's) is appended whole: the
  // buffer's append reads it before it lets the old storage go.
  const std::uint32_t old_size = cell.size;
  const CellData placed = AppendText(text);
  // The old text stays in the buffer, now dead. `placed.start` is read after `AppendText`, so it
  // is already right if `AppendText` compacted.
  dead_bytes_ += old_size;
  cell.start = placed.start;
  cell.size = placed.size;
  CompactWhenSparse();
}

void Listbox::CompactWhenSparse() {
  // Rewriting costs as much as the live text; it is done once the dead text
  // is the larger part, so that it stays rare.
  if (dead_bytes_ >= 4096 && dead_bytes_ >= texts_.size() / 2) Compact();
}

void Listbox::Compact() {
  std::string live;
  live.reserve(texts_.size() - dead_bytes_);
  // Texts are laid out again in cell order, and an empty cell gets the current end as its start.
  for (CellData& cell : cells_) {
    const std::uint32_t start = static_cast<std::uint32_t>(live.size());
    live.append(texts_, cell.start, cell.size);
    cell.start = start;
  }
  texts_ = std::move(live);
  dead_bytes_ = 0;
}

void Listbox::AddRow(std::string_view first) {
  const std::size_t start = cells_.size();
  // The new cells are empty; only the first gets text.
  cells_.resize(start + static_cast<std::size_t>(column_count_));
  if (!first.empty()) StoreText(cells_[start], first);
  ++row_count_;
  Notify(Aspect::Rows);
}

void Listbox::AddRowCells(std::span<const NewCell> cells) {
  // Everything is checked before `cells_` grows, so a bad argument appends no row.
  if (static_cast<std::int64_t>(cells.size()) > column_count_) {
    throw OutOfBoundsException("list " + name() + " has " + Str(column_count_) + " columns, not " +
                               Str(static_cast<std::uint64_t>(cells.size())));
  }
  for (const NewCell& cell : cells) {
    if (cell.align < kAlignDefault || cell.align > kAlignRight) {
      throw OutOfBoundsException("cell alignment " + Str(cell.align));
    }
  }
  const std::size_t start = cells_.size();
  cells_.resize(start + static_cast<std::size_t>(column_count_));
  for (std::size_t c = 0; c < cells.size(); ++c) {
    CellData& cell = cells_[start + c];
    if (!cells[c].text.empty()) StoreText(cell, cells[c].text);
    cell.align = static_cast<std::uint8_t>(cells[c].align);
    cell.bold = cells[c].bold;
  }
  ++row_count_;
  Notify(Aspect::Rows);
}

void Listbox::RemoveRow(std::int64_t row) {
  const std::size_t start = Offset(row, 0);
  const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(start);
  const auto last = first + static_cast<std::ptrdiff_t>(column_count_);
  // The removed row's texts become dead; the buffer is not rewritten here unless it is sparse
  // enough.
  for (auto it = first; it != last; ++it) dead_bytes_ += it->size;
  cells_.erase(first, last);
  --row_count_;
  // Keeps the top row inside the list, or 0 when it is empty.
  if (scroll_position_ >= row_count_) scroll_position_ = std::max<std::int64_t>(0, row_count_ - 1);
  CompactWhenSparse();
  Notify(Aspect::Rows);
}

void Listbox::DeleteAllRows() {
  cells_.clear();
  // With no cells left, the whole buffer goes and nothing is dead.
  texts_.clear();
  dead_bytes_ = 0;
  row_count_ = 0;
  scroll_position_ = 0;
  Notify(Aspect::Rows);
}

std::string_view Listbox::Cell(std::int64_t row, std::int64_t column) const {
  const CellData& cell = cells_[Offset(row, column)];
  // A view into `texts_`: any later store may reallocate or compact the buffer and leave it
  // dangling.
  return std::string_view(texts_.data() + cell.start, cell.size);
}

void Listbox::SetCell(std::int64_t row, std::int64_t column, std::string_view text) {
  StoreText(cells_[Offset(row, column)], text);
  Notify(Aspect::Cells);
}

std::int64_t Listbox::CellAlignment(std::int64_t row, std::int64_t column) const {
  return cells_[Offset(row, column)].align;
}

void Listbox::SetCellAlignment(std::int64_t row, std::int64_t column, std::int64_t align) {
  if (align < kAlignDefault || align > kAlignRight) throw OutOfBoundsException("cell alignment " + Str(align));
  cells_[Offset(row, column)].align = static_cast<std::uint8_t>(align);
  Notify(Aspect::Cells);
}

bool Listbox::CellBold(std::int64_t row, std::int64_t column) const { return cells_[Offset(row, column)].bold; }

void Listbox::SetCellBold(std::int64_t row, std::int64_t column, bool bold) {
  cells_[Offset(row, column)].bold = bold;
  Notify(Aspect::Cells);
}

void Listbox::SetScrollPosition(std::int64_t row) {
  // `std::max` keeps the upper bound at 0 or more, so an empty list clamps to row 0 instead of
  // giving `std::clamp` a bound below its lower one.
  scroll_position_ = std::clamp<std::int64_t>(row, 0, std::max<std::int64_t>(0, row_count_ - 1));
  Notify(Aspect::Scroll);
}

void Listbox::UserScroll(std::int64_t row) {
  // The same clamp as `SetScrollPosition`, without `Notify`.
  scroll_position_ = std::clamp<std::int64_t>(row, 0, std::max<std::int64_t>(0, row_count_ - 1));
}

bool Listbox::PaintCellBackground(Graphics& g, std::int64_t row, std::int64_t column) {
  // With no handler set the cell is left unpainted and false is returned.
  return on_cell_background_paint ? on_cell_background_paint(*this, g, row, column) : false;
}

}  // namespace tk
