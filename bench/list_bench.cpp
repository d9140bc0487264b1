// A result list on the Qt front end: filling 65,536 rows of three cells and
// showing them, and scrolling a long list page by page. Runs on the offscreen
// platform unless another one is asked for.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>

#include "toolkit/application.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/qt/list_view.h"
#include "toolkit/qt/window_host.h"
#include "toolkit/window.h"

namespace {

class ListWindow : public tk::Window {
 public:
  tk::Listbox* list = nullptr;

 protected:
  void CreateControls() override {
    SetWidth(700);
    SetHeight(463);
    auto& l = static_cast<tk::Listbox&>(AddControl("List", std::make_unique<tk::Listbox>(*this)));
    l.SetLeft(38);
    l.SetTop(54);
    l.SetWidth(624);
    l.SetHeight(309);
    l.SetColumnCount(3);
    l.on_cell_background_paint = tk::Listbox::CellBackgroundPaintHandler::Bind<&ListWindow::Stripe>(this);
    list = &l;
  }

 private:
  bool Stripe(tk::Listbox&, tk::Graphics& g, std::int64_t row, std::int64_t) {
    g.SetForeColor(row % 2 == 0 ? tk::RGB(237, 243, 254) : tk::RGB(255, 255, 255));
    g.FillRect(0, 0, g.Width(), g.Height());
    return false;
  }
};

struct Setup {
  tk::Application app;
  std::unique_ptr<tk::qt::QtFrontEnd> front = std::make_unique<tk::qt::QtFrontEnd>();
  ListWindow* window = nullptr;
  tk::qt::ListView* view = nullptr;

  Setup() {
    tk::RegisterApplication(&app);
    app.SetFrontEnd(front.get());
    window = &app.AdoptWindow(std::make_unique<ListWindow>());
    window->Construct();
    app.ShowWindow(*window);
    QCoreApplication::processEvents();
    view = dynamic_cast<tk::qt::ListView*>(front->HostFor(*window)->WidgetFor(*window->list));
  }
  ~Setup() {
    front.reset();
    tk::RegisterApplication(nullptr);
  }

  void Fill(int rows) {
    tk::Listbox& l = *window->list;
    l.DeleteAllRows();
    for (int r = 0; r < rows; ++r) {
      l.AddRow(std::to_string(r));
      l.SetCell(r, 1, "1:" + std::to_string(r % 256));
      l.SetCell(r, 2, "7 812.500000 Hz");
      l.SetCellAlignment(r, 2, tk::Listbox::kAlignRight);
    }
    l.SetScrollPosition(0);
  }
};

// Made on first use and destroyed in main, while the QApplication its widgets
// need still stands (a static would outlive it).
std::unique_ptr<Setup> g_setup;

Setup& Shared() {
  if (!g_setup) g_setup = std::make_unique<Setup>();
  return *g_setup;
}

// What one "Calculate" costs the front end: the rows into the model, the
// coalesced reset at the end of the event, and the first paint.
void BM_FillAndShow65536(benchmark::State& state) {
  Setup& s = Shared();
  for (auto _ : state) {
    s.Fill(65536);
    QCoreApplication::sendPostedEvents();  // the reset waiting for the end of the event
    s.view->viewport()->repaint();
  }
  state.counters["rows"] = static_cast<double>(s.view->model().rowCount());
}
BENCHMARK(BM_FillAndShow65536)->Unit(benchmark::kMillisecond);

// Paging through 70,000 rows: each page is one repaint of the visible cells.
void BM_ScrollPage70000(benchmark::State& state) {
  Setup& s = Shared();
  s.Fill(70000);
  QCoreApplication::sendPostedEvents();
  QScrollBar* bar = s.view->verticalScrollBar();
  int value = 0;
  for (auto _ : state) {
    value = (value + bar->pageStep()) % bar->maximum();
    bar->setValue(value);
    s.view->viewport()->repaint();
  }
}
BENCHMARK(BM_ScrollPage70000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication qt_app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  g_setup.reset();
  return 0;
}
