/*
 * Mirrors a toolkit list in a QTableView. ListModel keeps a snapshot of the row and column counts,
 * taken at construction and at each reset. RowsChanged queues a single Flush; Flush re-reads the
 * counts, resets the model and then calls after_reset, which ListView points at AfterReset to
 * reapply column widths, scroll range and position. CellPainter replays the list's background
 * handler for each visible cell and then draws its text. ListView turns the list's change
 * notifications into resets, repaints or scrolls, and fills the space below the last row with
 * further backgrounds.
 */
#include "toolkit/qt/list_view.h"

#include <QHeaderView>
#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include "toolkit/graphics.h"
#include "toolkit/qt/appearance.h"
#include "toolkit/qt/entry.h"

namespace tk::qt {
namespace {

// Narrows the toolkit's 64-bit values to Qt's int: negatives become 0 and 3000000000 becomes
// 2147483647.
int ToInt(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, std::numeric_limits<int>::max())); }

// Any code other than centre or right, including unknown ones, gives left; text is always centred
// vertically.
Qt::Alignment CellAlignment(std::int64_t code) {
  switch (code) {
    case Listbox::kAlignCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Listbox::kAlignRight: return Qt::AlignRight | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Room between a cell's edge and its text.
constexpr int kCellPadding = 4;

}  // namespace

// ---------------------------------------------------------------------------
// ListModel

ListModel::ListModel(Listbox& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list), rows_(ToInt(list.ListCount())), columns_(ToInt(list.ColumnCount())) {}

// Reports the snapshot from the last reset, not the list's live count, so the view's idea of the
// rows only changes inside a reset; a valid parent gets 0 because the table is flat.
int ListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int ListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant ListModel::data(const QModelIndex& index, int role) const {
  // The view may ask before a waiting reset: the list may have fewer rows
  // than the view knows of.
  if (!index.isValid() || index.row() >= list_.ListCount() || index.column() >= list_.ColumnCount()) return {};
  switch (role) {
    case Qt::DisplayRole: return FromModel(list_.Cell(index.row(), index.column()));
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(CellAlignment(list_.CellAlignment(index.row(), index.column())));
    // Bold cells get the program font in bold; every other cell gets an empty value, so the view's
    // own font applies.
    case Qt::FontRole:
      if (list_.CellBold(index.row(), index.column())) {
        QFont bold = ProgramFont();
        bold.setBold(true);
        return bold;
      }
      return {};
    default: return {};
  }
}

// However many changes arrive, pending_ lets only the first one queue a Flush. A direct Flush
// clears pending_, so the queued call that follows finds nothing to do.
void ListModel::RowsChanged() {
  if (pending_) return;
  pending_ = true;
  QMetaObject::invokeMethod(
      this, [this] { Flush(); }, Qt::QueuedConnection);
}

void ListModel::Flush() {
  if (!pending_) return;
  pending_ = false;
  // The counts change between begin and end, so the view rebuilds from the new counts only once
  // endResetModel runs.
  beginResetModel();
  rows_ = ToInt(list_.ListCount());
  columns_ = ToInt(list_.ColumnCount());
  endResetModel();
  // Runs after endResetModel, so the header already has a section for every new column when the
  // widths are applied.
  if (after_reset) after_reset();
}

// ---------------------------------------------------------------------------
// CellPainter

void CellPainter::PaintBackground(QPainter& painter, const QRect& cell, std::int64_t row, std::int64_t column) const {
  // The handler draws in cell-local coordinates; each fill is shifted by the cell's origin. For
  // example, a fill at (2, 3, 10×5) in a cell at (100, 40) lands at (102, 43, 10×5).
  Graphics g(cell.width(), cell.height());
  EnterFromPaint([&] { list_.PaintCellBackground(g, row, column); });
  for (const Graphics::Fill& f : g.Fills()) {
    painter.fillRect(QRect(cell.x() + ToInt(f.x), cell.y() + ToInt(f.y), ToInt(f.width), ToInt(f.height)),
                     QColor(f.color.red, f.color.green, f.color.blue));
  }
}

void CellPainter::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const int row = index.row();
  const int column = index.column();
  // The background comes first and is drawn even for a row that the list no longer has (it shrank
  // and the reset is still waiting); only the text needs the bounds check below.
  PaintBackground(*painter, option.rect, row, column);
  if (row >= list_.ListCount() || column >= list_.ColumnCount()) return;
  const std::string_view text = list_.Cell(row, column);
  if (text.empty()) return;
  painter->save();
  if (list_.CellBold(row, column)) {
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
  } else {
    painter->setFont(option.font);
  }
  // A disabled view draws its text in the palette's disabled text colour.
  const QPalette::ColorGroup group = (option.state & QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled;
  painter->setPen(option.palette.color(group, QPalette::Text));
  // Inset by kCellPadding on both sides and kept to one line, so long text is clipped and never
  // wraps.
  painter->drawText(option.rect.adjusted(kCellPadding, 0, -kCellPadding, 0),
                    static_cast<int>(CellAlignment(list_.CellAlignment(row, column))) | Qt::TextSingleLine,
                    FromModel(text));
  painter->restore();
}

// ---------------------------------------------------------------------------
// ListView

ListView::ListView(Listbox& list, QWidget& parent) : QTableView(&parent), Binding(list, *this), list_(list) {
  // Hidden before the model arrives, so that their sizes are never asked.
  horizontalHeader()->hide();
  verticalHeader()->hide();
  // Model and painter are children of the view and are destroyed with it.
  model_ = new ListModel(list, this);
  painter_ = new CellPainter(list, this);
  setModel(model_);
  setItemDelegate(painter_);
  model_->after_reset = [this] { AfterReset(); };

  // Fixed sections: widths come only from ApplyColumnWidths, and the user cannot drag them. A
  // minimum of 0 allows a zero-width column, and every row takes the default height that
  // paintEvent also uses below the last row.
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(0);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setMinimumSectionSize(1);
  verticalHeader()->setDefaultSectionSize(ListRowHeight());
  setShowGrid(false);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);
  // Per-item scrolling makes the scroll bar's value the index of the top row, so UserScroll and
  // ScrollPosition both deal in rows.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(list.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);

  // Forwards only the user's scrolling; while ApplyScroll writes the model's position,
  // syncing_scroll_ keeps that write from echoing back.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
    if (syncing_scroll_) return;
    Enter([&] { list_.UserScroll(value); });
  });
}

void ListView::SyncGeometry() {
  Binding::SyncGeometry();
  // A new size changes the viewport width from which the column widths are computed.
  ApplyColumnWidths();
}

void ListView::SyncContent(Aspect aspect) {
  switch (aspect) {
    case Aspect::Columns:
      setVerticalScrollBarPolicy(list_.ScrollBarVertical() ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
      model_->RowsChanged();
      break;
    case Aspect::Rows: model_->RowsChanged(); break;
    case Aspect::Cells:
      // A waiting reset repaints everything anyway.
      if (!model_->Pending()) viewport()->update();
      break;
    case Aspect::Scroll:
      // After a waiting reset the position is applied again.
      ApplyScroll();
      break;
    default: break;
  }
}

void ListView::AfterReset() {
  ApplyColumnWidths();
  updateGeometries();  // the scroll range follows the new row count now
  ApplyScroll();
}

void ListView::ApplyColumnWidths() {
  // Applies only as many widths as both the model and the list provide; extra widths are ignored,
  // and columns without a width keep their current one.
  const auto widths = list_.ColumnPixelWidths(viewport()->width());
  const int n = std::min(model_->columnCount(), static_cast<int>(widths.size()));
  for (int i = 0; i < n; ++i) horizontalHeader()->resizeSection(i, ToInt(widths[static_cast<std::size_t>(i)]));
}

void ListView::ApplyScroll() {
  // While a reset is waiting, the scroll range still reflects the old row count and setValue would
  // be clamped to it; AfterReset applies the position once the range is right.
  if (model_->Pending()) return;
  syncing_scroll_ = true;
  verticalScrollBar()->setValue(ToInt(list_.ScrollPosition()));
  syncing_scroll_ = false;
}

bool ListView::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Resize) ApplyColumnWidths();
  return QTableView::viewportEvent(event);
}

// The area below the last row is painted by the list's handler as well, row
// by row, as if the list went on.
void ListView::paintEvent(QPaintEvent* event) {
  QTableView::paintEvent(event);
  // Starts at the bottom of the last row, or at 0 when there are none. Example: 3 rows of 18 px
  // from the top of a 100 px viewport give y = 54, so rows 3, 4 and 5 are filled at 54, 72 and 90.
  const int rows = model_->rowCount();
  const int row_height = verticalHeader()->defaultSectionSize();
  int y = 0;
  if (rows > 0) {
    const int last = rows - 1;
    y = rowViewportPosition(last) + rowHeight(last);
  }
  // The zero-height check stops the loop below from running forever.
  if (y >= viewport()->height() || row_height <= 0) return;
  QPainter painter(viewport());
  painter.setClipRegion(event->region());
  const int columns = model_->columnCount();
  for (std::int64_t row = rows; y < viewport()->height(); ++row, y += row_height) {
    for (int column = 0; column < columns; ++column) {
      const QRect cell(columnViewportPosition(column), y, columnWidth(column), row_height);
      // Only cells that touch the region being repainted are asked for.
      if (event->region().intersects(cell)) painter_->PaintBackground(painter, cell, row, column);
    }
  }
}

}  // namespace tk::qt
