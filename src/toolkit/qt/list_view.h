// A result list: a QTableView over a table model that reads the toolkit
// list's cells. Only visible cells are drawn, and their backgrounds come from
// the list's paint handler, so tens of thousands of rows cost nothing on
// screen. Row and cell changes arrive in bursts (a table build appends tens of
// thousands of rows); they are gathered into one model reset at the end of
// the current event.
#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QStyledItemDelegate>
#include <QTableView>

#include "toolkit/controls.h"
#include "toolkit/listbox.h"
#include "toolkit/qt/widgets.h"

namespace tk::qt {

class ListModel final : public QAbstractTableModel {
 public:
  explicit ListModel(Listbox& list, QObject* parent);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // The list's rows or columns changed: one reset follows at the end of the
  // current event, however many changes come before it.
  void RowsChanged();
  // Applies a waiting reset now.
  void Flush();
  bool Pending() const { return pending_; }

  // Runs after every reset.
  std::function<void()> after_reset;

 private:
  Listbox& list_;
  int rows_ = 0;
  int columns_ = 1;
  bool pending_ = false;
};

// Paints one cell: the list's background handler, replayed, then the text
// with its alignment and weight.
class CellPainter final : public QStyledItemDelegate {
 public:
  CellPainter(Listbox& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Asks the list's handler for the background of one cell and replays it.
  void PaintBackground(QPainter& painter, const QRect& cell, std::int64_t row, std::int64_t column) const;

 private:
  Listbox& list_;
};

class ListView final : public QTableView, public Binding {
 public:
  ListView(Listbox& list, QWidget& parent);

  ListModel& model() const { return *model_; }

 protected:
  void SyncContent(Aspect aspect) override;
  void SyncGeometry() override;
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void ApplyColumnWidths();
  void ApplyScroll();
  void AfterReset();

  Listbox& list_;
  ListModel* model_;
  CellPainter* painter_;
  bool syncing_scroll_ = false;
};

}  // namespace tk::qt
