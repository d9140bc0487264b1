// Preloaded by window_bench into the program and into the bare window, so
// that both run exactly as a user starts them. It tells, on the file
// descriptor ORV_MEASURE_FD, one "name value" a line:
//   shown        once the first window has been exposed and painted;
// and with ORV_MEASURE=largest it then drives the window as a user does:
//   push_ms      "Calculate" clicked until the event loop is idle, five times;
//   page_ms      a slow page (95th percentile) of each list, paged through
//   bare_page_ms from its top, and of a bare QTableView of the same rows;
//   peak_kb      the peak resident memory of the whole run.
// With ORV_MEASURE=memory it tells peak_kb once the window is shown.
// The process ends right after, without its close event.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <QAbstractTableModel>
#include <QApplication>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <QWindow>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void Tell(const char* name, double value) {
  const char* fd_text = std::getenv("ORV_MEASURE_FD");
  if (fd_text == nullptr) return;
  char line[128];
  const int n = std::snprintf(line, sizeof line, "%s %.3f\n", name, value);
  if (n > 0) static_cast<void>(::write(std::atoi(fd_text), line, static_cast<std::size_t>(n)));
}

long PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Counts the events delivered, to tell when the event loop has gone idle.
class EventCounter final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent*) override {
    ++events;
    return false;
  }
  long events = 0;
};

EventCounter* g_counter = nullptr;

// Handles events until none came for `quiet`; returns when the last handling
// that had events ended (`since` when none came).
Clock::time_point RunUntilIdle(Clock::time_point since, Clock::duration quiet = std::chrono::milliseconds(40)) {
  Clock::time_point last = since;
  Clock::time_point quiet_from = Clock::now();
  while (Clock::now() - quiet_from < quiet) {
    const long before = g_counter->events;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (g_counter->events != before) {
      last = Clock::now();
      quiet_from = last;
    } else {
      ::usleep(200);
    }
  }
  return last;
}

template <class W>
W* FindShown(auto&& accept) {
  for (QWidget* w : QApplication::allWidgets()) {
    if (auto* typed = qobject_cast<W*>(w); typed != nullptr && typed->isVisible() && accept(*typed)) return typed;
  }
  return nullptr;
}

// A plain model with a fixed text in every cell: the floor of a list view.
class BareModel final : public QAbstractTableModel {
 public:
  BareModel(int rows, int columns) : rows_(rows), columns_(columns) {}
  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : rows_; }
  int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& /*index*/, int role) const override {
    if (role == Qt::DisplayRole) return QStringLiteral("31 372.549020 Hz");
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
  }

 private:
  int rows_;
  int columns_;
};

// Pages through a view from its top, each page one repaint of the visible
// cells; the 95th percentile of the page times in ms, so that one hiccup of
// the machine does not stand for the list.
double SlowPage(QTableView& view, int pages) {
  QScrollBar* bar = view.verticalScrollBar();
  bar->setValue(0);
  view.viewport()->repaint();
  std::vector<double> times;
  int value = 0;
  for (int i = 0; i < pages; ++i) {
    value = bar->maximum() > 0 ? (value + bar->pageStep()) % (bar->maximum() + 1) : 0;
    const Clock::time_point t0 = Clock::now();
    bar->setValue(value);
    view.viewport()->repaint();
    times.push_back(Milliseconds(Clock::now() - t0));
  }
  std::sort(times.begin(), times.end());
  return times[times.size() * 95 / 100];
}

void MeasureLargest() {
  // No blinking caret among the counted events.
  QApplication::setCursorFlashTime(0);
  RunUntilIdle(Clock::now());
  QPushButton* calculate = FindShown<QPushButton>([](QPushButton& b) { return b.text() == "Calculate"; });
  QTabWidget* pages = FindShown<QTabWidget>([](QTabWidget&) { return true; });
  if (calculate == nullptr || pages == nullptr) {
    Tell("error", 1);
    return;
  }
  for (int i = 0; i < 5; ++i) {
    const Clock::time_point t0 = Clock::now();
    calculate->click();
    Tell("push_ms", Milliseconds(RunUntilIdle(Clock::now()) - t0));
  }
  // Each page in turn, as its tab is clicked; every list on it paged through,
  // then a bare view of the same size and rows in a window of its own.
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    RunUntilIdle(Clock::now());
    QTableView* list = FindShown<QTableView>([](QTableView&) { return true; });
    if (list == nullptr) continue;
    Tell("page_ms", SlowPage(*list, 60));

    QWidget bare_window;
    bare_window.resize(list->window()->size());
    QTableView bare(&bare_window);
    BareModel model(list->model()->rowCount(), list->model()->columnCount());
    bare.setModel(&model);
    bare.setGeometry(list->geometry());
    bare.horizontalHeader()->hide();
    bare.verticalHeader()->hide();
    bare.verticalHeader()->setDefaultSectionSize(list->verticalHeader()->defaultSectionSize());
    bare_window.show();
    RunUntilIdle(Clock::now());
    Tell("bare_page_ms", SlowPage(bare, 60));
  }
}

// Sees the first window exposed; the report waits until it has painted.
class ExposeWatch final : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!fired_ && event->type() == QEvent::Expose && watched->isWindowType() &&
        static_cast<QWindow*>(watched)->isExposed()) {
      fired_ = true;
      QMetaObject::invokeMethod(qApp, &Shown, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  static void Shown() {
    Tell("shown", 1);
    const char* mode = std::getenv("ORV_MEASURE");
    const std::string_view what = mode != nullptr ? mode : "";
    if (what == "largest") MeasureLargest();
    if (what == "largest" || what == "memory") {
      RunUntilIdle(Clock::now());
      Tell("peak_kb", static_cast<double>(PeakResidentKb()));
    }
    std::fflush(nullptr);
    std::_Exit(0);
  }

  bool fired_ = false;
};

void Install() {
  g_counter = new EventCounter;
  QCoreApplication::instance()->installEventFilter(g_counter);
  QCoreApplication::instance()->installEventFilter(new ExposeWatch);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
