#include "toolkit/qt/front_end.h"

#include <algorithm>
#include <cstdio>

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QMetaObject>
#include <QScreen>

#include "toolkit/qt/appearance.h"
#include "toolkit/qt/font_preload.h"
#include "toolkit/qt/widgets.h"
#include "toolkit/qt/window_host.h"
#include "toolkit/window.h"

namespace tk::qt {
namespace {
// Whether RunEventLoop's loop runs: asking Qt to exit while none runs would
// make the next modal loop return at once.
bool g_loop_running = false;

void WriteToStandardError(const std::string& text) {
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}
}  // namespace

QtFrontEnd::QtFrontEnd() {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (app == nullptr) qFatal("the Qt front end needs a QApplication");
  ApplyAppearance(*app);
  // The toolkit decides when the program ends: closing the last window ends
  // it only where the application asks for that.
  app->setQuitOnLastWindowClosed(false);
}

QtFrontEnd::~QtFrontEnd() {
  AwaitFontConfiguration();
  for (const auto& host : hosts_) delete host.data();
}

WindowHost* QtFrontEnd::HostFor(const Window& window) const {
  for (const auto& host : hosts_) {
    if (host && &host->window() == &window) return host.data();
  }
  return nullptr;
}

void QtFrontEnd::WindowOpened(Window& window) {
  WindowHost* host = HostFor(window);
  if (host == nullptr) {
    // A new window opens centred on the screen. The model learns where
    // without a Moved event: nobody moved it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->availableGeometry();
      window.Place(area.x() + (area.width() - window.Width()) / 2, area.y() + (area.height() - window.Height()) / 2);
    }
    host = new WindowHost(window, *this);
    hosts_.emplace_back(host);
  }
  // Shown from the event loop, after the start-up has restored the window's
  // position and size.
  QMetaObject::invokeMethod(
      host, [host] { host->ShowFromModel(); }, Qt::QueuedConnection);
}

void QtFrontEnd::MenuBarChanged(MenuItem* bar) {
  menu_bar_ = bar;
  for (const auto& host : hosts_) {
    if (host) host->RebuildMenuBar();
  }
}

void QtFrontEnd::ShowMessage(const std::string& text) {
  if (messages_to_standard_error_) {
    WriteToStandardError(text);
    return;
  }
  QWidget* parent = QApplication::activeWindow();
  QMessageBox box(parent);
  box.setIcon(QMessageBox::Warning);
  box.setWindowTitle(QGuiApplication::applicationDisplayName());
  box.setTextFormat(Qt::PlainText);
  box.setText(FromModel(text));
  box.setTextInteractionFlags(Qt::TextSelectableByMouse);
  box.setStandardButtons(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  const QPointer<QMessageBox> outer = showing_;
  showing_ = &box;
  box.exec();
  showing_ = outer;
}

void QtFrontEnd::ApplicationEnding() {
  for (const auto& host : hosts_) {
    if (host) host->HideForEnding();
  }
  if (g_loop_running) {
    const Application* app = CurrentApplication();
    QCoreApplication::exit(app != nullptr ? app->ExitStatus() : 0);
  }
}

std::vector<Rect> QtFrontEnd::ScreenAreas() const {
  // The model places a window's content: what the windows add around theirs
  // (the menu bar above it, a frame) is taken off each screen's available
  // area, the most any of them adds on each side.
  QMargins around;
  for (const auto& host : hosts_) {
    if (!host) continue;
    const QMargins m = host->AroundContent();
    around = QMargins(std::max(around.left(), m.left()), std::max(around.top(), m.top()),
                      std::max(around.right(), m.right()), std::max(around.bottom(), m.bottom()));
  }
  std::vector<Rect> areas;
  const QScreen* primary = QGuiApplication::primaryScreen();
  const auto add = [&areas, &around](const QScreen* screen) {
    const QRect a = screen->availableGeometry().marginsRemoved(around);
    areas.push_back({a.x(), a.y(), a.width(), a.height()});
  };
  if (primary != nullptr) add(primary);
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) add(screen);
  }
  return areas;
}

void QtFrontEnd::CloseOnRequest() {
  Application* app = CurrentApplication();
  if (app == nullptr || app->Ended()) return;
  auto* front_end = dynamic_cast<QtFrontEnd*>(app->GetFrontEnd());
  if (front_end == nullptr) {
    app->Quit();
    return;
  }
  front_end->messages_to_standard_error_ = true;
  if (QMessageBox* box = front_end->showing_.data()) {
    WriteToStandardError(box->text().toStdString());
    box->done(QMessageBox::Ok);
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QtFrontEnd::CloseOnRequest, Qt::QueuedConnection);
    return;
  }
  // A window opened while others close is closed too.
  for (std::size_t i = 0; i < front_end->hosts_.size() && !app->Ended(); ++i) {
    if (WindowHost* host = front_end->hosts_[i].data()) host->close();
  }
  if (!app->Ended()) app->Quit();
}

void QtFrontEnd::HostClosed(WindowHost& host) { host.deleteLater(); }

int QtFrontEnd::RunEventLoop() {
  Application* app = CurrentApplication();
  if (app != nullptr && app->Ended()) return 0;
  g_loop_running = true;
  const int status = QApplication::exec();
  g_loop_running = false;
  // The event loop may also end from outside (the session ends): the
  // application still closes once on the way out.
  if (app != nullptr && CurrentApplication() == app && !app->Ended()) app->Quit();
  return status;
}

}  // namespace tk::qt
