// Result lists: a table view over the toolkit list, with its rows gathered
// into one reset per event, its columns in proportion, and its cell
// backgrounds from the list's paint handler, visible cells only.
#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QTableView>

#include "test_window.h"
#include "toolkit/qt/list_view.h"

namespace qt_test {
namespace {

// Builds an opaque QColor from the toolkit colour's red, green and blue, so it compares equal to
// pixels read from the grabbed viewport.
QColor Of(tk::Color c) { return QColor(c.red, c.green, c.blue); }

class ListTest : public QtWindowTest {
 protected:
  tk::qt::ListView& view() const { return widget<tk::qt::ListView>(*win_->list); }
  // Grabbing the viewport makes the view paint its visible cells, so the list's paint handler runs
  // during this call.
  QImage Shot() const { return view().viewport()->grab().toImage(); }
  int RowHeight() const { return view().verticalHeader()->defaultSectionSize(); }
  // Row r holds its number in column 0, "b" and r in column 1 and "c" in column 2; Fill(2) gives
  // rows "0","b0","c" and "1","b1","c".
  void Fill(int rows) {
    for (int r = 0; r < rows; ++r) {
      win_->list->AddRow(std::to_string(r));
      win_->list->SetCell(r, 1, "b" + std::to_string(r));
      win_->list->SetCell(r, 2, "c");
    }
  }
};

// Fill adds 1000 rows in one event, but the model takes them in a single reset when events are
// processed; until then it still counts none.
TEST_F(ListTest, ABurstOfRowsBecomesOneResetAtTheEndOfTheEvent) {
  int resets = 0;
  QObject::connect(&view().model(), &QAbstractItemModel::modelReset, [&] { ++resets; });
  Fill(1000);
  EXPECT_EQ(view().model().rowCount(), 0);  // not yet: the event is still running
  ProcessEvents();
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(view().model().rowCount(), 1000);
  EXPECT_EQ(view().model().columnCount(), 3);
  EXPECT_EQ(view().model().data(view().model().index(999, 1), Qt::DisplayRole).toString(), QStringLiteral("b999"));
}

TEST_F(ListTest, TheViewNeverReadsPastTheListBeforeTheReset) {
  Fill(100);
  ProcessEvents();
  // The list shrinks to 2 rows, but the view keeps its count of 100 until the reset waiting for
  // the end of the event.
  win_->list->DeleteAllRows();
  Fill(2);
  // Painted before the waiting reset: the view still counts 100 rows.
  const QImage shot = Shot();
  EXPECT_FALSE(shot.isNull());
  // Row 50 lies past the two rows the list now has: the model answers with an empty value and
  // raises no error, so no report follows.
  EXPECT_FALSE(view().model().data(view().model().index(50, 0), Qt::DisplayRole).isValid());
  EXPECT_TRUE(app_->reports.empty());
  ProcessEvents();
  EXPECT_EQ(view().model().rowCount(), 2);
}

TEST_F(ListTest, ColumnsShareTheWidthInProportionWithoutHeaderOrGrid) {
  EXPECT_FALSE(view().horizontalHeader()->isVisible());
  EXPECT_FALSE(view().verticalHeader()->isVisible());
  EXPECT_FALSE(view().showGrid());
  EXPECT_EQ(view().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  const int total = view().viewport()->width();
  // With the weights 1*, 2*, 1* and a 400-point viewport, the widths are 100, 200 and 100.
  const auto expected = win_->list->ColumnPixelWidths(total);  // 1* 2* 1*
  ASSERT_EQ(expected.size(), 3U);
  for (int c = 0; c < 3; ++c) EXPECT_EQ(view().columnWidth(c), expected[static_cast<std::size_t>(c)]) << c;
  EXPECT_EQ(view().columnWidth(0) + view().columnWidth(1) + view().columnWidth(2), total);
  // Allows one point either way for rounding.
  EXPECT_NEAR(view().columnWidth(1), total / 2, 1);

  host().resize(host().width() + 80, host().height());  // the list grows with the window
  ProcessEvents();
  EXPECT_EQ(view().columnWidth(0) + view().columnWidth(1) + view().columnWidth(2), total + 80);
}

TEST_F(ListTest, CellsCarryTheirAlignmentAndWeight) {
  Fill(1);
  win_->list->SetCellAlignment(0, 0, tk::Listbox::kAlignCenter);
  win_->list->SetCellAlignment(0, 1, tk::Listbox::kAlignRight);
  win_->list->SetCellBold(0, 2, true);
  ProcessEvents();
  const auto& model = view().model();
  const auto align = [&](int c) {
    return model.data(model.index(0, c), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask;
  };
  EXPECT_EQ(align(0), Qt::AlignHCenter);
  EXPECT_EQ(align(1), Qt::AlignRight);
  EXPECT_EQ(align(2), Qt::AlignLeft);
  EXPECT_TRUE(model.data(model.index(0, 2), Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(model.data(model.index(0, 1), Qt::FontRole).isValid());
}

TEST_F(ListTest, BackgroundsComeFromThePaintHandlerAlsoBelowTheLastRow) {
  Fill(2);
  ProcessEvents();
  const QImage shot = Shot();
  const int h = RowHeight();
  // Two points into column 1, left of its text, so the pixel shows the cell's background rather
  // than a glyph.
  const int x = view().columnWidth(0) + 2;  // inside column 1, left of its text
  EXPECT_EQ(shot.pixelColor(x, h / 2), Of(TestWindow::kEven));
  EXPECT_EQ(shot.pixelColor(x, h + h / 2), Of(TestWindow::kOdd));
  // Rows 2 and 3 do not exist; the handler stripes them all the same.
  EXPECT_EQ(shot.pixelColor(x, 2 * h + h / 2), Of(TestWindow::kEven));
  EXPECT_EQ(shot.pixelColor(x, 3 * h + h / 2), Of(TestWindow::kOdd));
}

TEST_F(ListTest, OnlyVisibleRowsArePainted) {
  Fill(20000);
  ProcessEvents();
  std::int64_t highest = -1;
  int cells = 0;
  win_->paint_hook = [&](std::int64_t row) {
    highest = std::max(highest, row);
    ++cells;
  };
  Shot();
  // The rows that fit, plus one partly shown; a 300-point viewport with 20-point rows gives 16.
  const int visible_rows = view().viewport()->height() / RowHeight() + 1;
  EXPECT_LE(highest, visible_rows);
  // At most one row beyond that count may be painted, with three cells per row.
  EXPECT_LE(cells, (visible_rows + 1) * 3);
  EXPECT_GT(cells, 0);
}

TEST_F(ListTest, ScrollPositionIsTheTopRowBothWays) {
  Fill(1000);
  // The position is asked for before the rows reach the view, and it still holds once the reset
  // has happened.
  win_->list->SetScrollPosition(500);  // in the same event as the rows
  ProcessEvents();
  EXPECT_EQ(view().verticalScrollBar()->value(), 500);
  EXPECT_EQ(view().rowAt(0), 500);

  // The scroll bar's new value reaches the list at once, without processing events.
  view().verticalScrollBar()->setValue(20);  // the user scrolls
  EXPECT_EQ(win_->list->ScrollPosition(), 20);
  win_->list->SetScrollPosition(0);
  EXPECT_EQ(view().verticalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace qt_test
