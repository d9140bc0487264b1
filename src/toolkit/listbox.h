// The result list: rows of text cells with their alignment and bold flag,
// a scroll position and a per-cell background-paint event.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/graphics.h"

namespace tk {

// The cells' texts stand one after another in one buffer of the list, each
// cell holding where its text starts and how long it is: a list of a hundred
// thousand rows costs no allocation per cell.
class Listbox : public Control {
 public:
  using CellBackgroundPaintHandler = Delegate<bool(Listbox&, Graphics&, std::int64_t, std::int64_t)>;

  // Cell alignment codes.
  static constexpr std::int64_t kAlignDefault = 0;
  static constexpr std::int64_t kAlignLeft = 1;
  static constexpr std::int64_t kAlignCenter = 2;
  static constexpr std::int64_t kAlignRight = 3;

  // One cell of a row appended whole.
  struct NewCell {
    std::string_view text;
    std::int64_t align = kAlignDefault;
    bool bold = false;
  };

  explicit Listbox(Window& window) : Control(window, Kind::Listbox) {}

  std::int64_t ColumnCount() const { return column_count_; }
  void SetColumnCount(std::int64_t count);
  // Relative widths such as "100*,100*,212*"; empty: equal shares.
  const std::string& ColumnWidths() const { return column_widths_; }
  void SetColumnWidths(std::string_view widths);
  // Pixel widths of the columns for a total width, summing to it exactly.
  std::vector<std::int64_t> ColumnPixelWidths(std::int64_t total) const;

  std::int64_t ListCount() const { return row_count_; }
  // Appends a row whose first cell holds `first` and the others nothing.
  void AddRow(std::string_view first = {});
  // Appends a row holding these cells, the rest empty, and tells the front end
  // once. More cells than columns, or an alignment that is not a code, is an
  // OutOfBoundsException and appends nothing.
  void AddRowCells(std::span<const NewCell> cells);
  void RemoveRow(std::int64_t row);
  void DeleteAllRows();
  // The cell's text, valid until the list next changes.
  std::string_view Cell(std::int64_t row, std::int64_t column) const;
  void SetCell(std::int64_t row, std::int64_t column, std::string_view text);
  std::int64_t CellAlignment(std::int64_t row, std::int64_t column) const;
  void SetCellAlignment(std::int64_t row, std::int64_t column, std::int64_t align);
  bool CellBold(std::int64_t row, std::int64_t column) const;
  void SetCellBold(std::int64_t row, std::int64_t column, bool bold);

  // Index of the row at the top of the visible area.
  std::int64_t ScrollPosition() const { return scroll_position_; }
  void SetScrollPosition(std::int64_t row);
  // The user scrolled the list: records the top row, raises nothing.
  void UserScroll(std::int64_t row);
  bool ScrollBarVertical() const { return scroll_bar_vertical_; }
  void SetScrollBarVertical(bool v) { scroll_bar_vertical_ = v; }

  CellBackgroundPaintHandler on_cell_background_paint;
  // Asks the handler to paint one cell's background; false without handler.
  bool PaintCellBackground(Graphics& g, std::int64_t row, std::int64_t column);

 private:
  struct CellData {
    std::uint32_t start = 0;  // in texts_
    std::uint32_t size = 0;
    std::uint8_t align = 0;
    bool bold = false;
  };
  std::size_t Offset(std::int64_t row, std::int64_t column) const;
  // Stores a cell's new text: in its old place when it fits there, else at
  // the end of the buffer.
  void StoreText(CellData& cell, std::string_view text);
  // Text at the end of the buffer, for a cell of a new row.
  CellData AppendText(std::string_view text);
  // Rewrites the buffer with the live texts only, once most of it is dead.
  void CompactWhenSparse();
  void Compact();

  std::int64_t column_count_ = 1;
  std::string column_widths_;
  std::vector<CellData> cells_;  // row-major, column_count_ cells a row
  std::string texts_;            // every cell's text, one after another
  std::size_t dead_bytes_ = 0;   // text in texts_ that no cell shows any more
  std::int64_t row_count_ = 0;
  std::int64_t scroll_position_ = 0;
  bool scroll_bar_vertical_ = true;
};

}  // namespace tk
