// The one check every page with a result list makes: after "Calculate" the
// list holds exactly the rows its plain functions give, cell by cell (text,
// alignment and bold), and nothing else.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "common/list_cell.h"
#include "toolkit/listbox.h"

namespace orv::testing {

// One cell of the list as a row of the plain functions holds it.
inline ListCell CellAt(const tk::Listbox& list, std::int64_t row, std::int64_t column) {
  return ListCell{std::string(list.Cell(row, column)), list.CellAlignment(row, column), list.CellBold(row, column)};
}

namespace list_check {

inline std::string Describe(const ListCell& cell) {
  return "{\"" + cell.text + "\", align " + std::to_string(cell.align) + (cell.bold ? ", bold}" : "}");
}

}  // namespace list_check

// Every cell's text, row by row: two builds of a list compare by these.
inline std::vector<std::string> CellTexts(const tk::Listbox& list) {
  std::vector<std::string> texts;
  for (std::int64_t r = 0; r < list.ListCount(); ++r) {
    for (std::int64_t c = 0; c < list.ColumnCount(); ++c) texts.emplace_back(list.Cell(r, c));
  }
  return texts;
}

// Success when the list has as many rows as `rows` and every cell equals its
// cell of the rows (a cell beyond a row's width must be empty, unaligned and
// plain); otherwise the row count or the first cell that differs. Use it as
// EXPECT_TRUE(ListIs(list, rows)), so a failure names the caller's line.
template <typename Rows>
::testing::AssertionResult ListIs(const tk::Listbox& list, const Rows& rows) {
  const auto count = static_cast<std::int64_t>(std::size(rows));
  if (list.ListCount() != count) {
    return ::testing::AssertionFailure() << list.name() << " has " << list.ListCount() << " rows, not " << count;
  }
  std::int64_t r = 0;
  for (const auto& row : rows) {
    const auto width = static_cast<std::int64_t>(std::size(row));
    if (width > list.ColumnCount()) {
      return ::testing::AssertionFailure() << "row " << r << " has " << width << " cells, " << list.name() << " only "
                                           << list.ColumnCount() << " columns";
    }
    for (std::int64_t c = 0; c < list.ColumnCount(); ++c) {
      static const ListCell kUnwritten;
      const ListCell& expected = c < width ? row[static_cast<std::size_t>(c)] : kUnwritten;
      if (list.Cell(r, c) != expected.text || list.CellAlignment(r, c) != expected.align ||
          list.CellBold(r, c) != expected.bold) {
        return ::testing::AssertionFailure()
               << list.name() << " row " << r << ", column " << c << ": " << list_check::Describe(CellAt(list, r, c))
               << ", not " << list_check::Describe(expected);
      }
    }
    ++r;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace orv::testing
