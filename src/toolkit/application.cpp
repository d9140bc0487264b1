/*
 * Keeps the toolkit's one registered Application and its lifecycle: it owns adopted windows and
 * tracks the open ones, dispatches menu items to handlers by name, and forwards menu, window,
 * message and ending events to front_end_ when one is set. Quit closes once and then ends; errors
 * reach UnhandledException through ReportUnhandled, and an unhandled one marks failed_ and ends.
 */
#include "toolkit/application.h"

#include <algorithm>

#include "toolkit/menu.h"
#include "toolkit/window.h"

namespace tk {
namespace {
Application* g_application = nullptr;
}  // namespace

void RegisterApplication(Application* app) { g_application = app; }
Application* CurrentApplication() { return g_application; }

Application::Application() = default;
Application::~Application() {
  // Clears the registration only if it still points here, so destroying another application leaves
  // it alone.
  if (g_application == this) g_application = nullptr;
}

void Application::SetMenuBar(MenuItem* bar) {
  menu_bar_ = bar;
  if (front_end_ != nullptr) front_end_->MenuBarChanged(bar);
}

void Application::AddMenuHandler(std::string_view item_name, MenuHandler handler) {
  menu_handlers_.emplace_back(std::string(item_name), handler);
}

bool Application::ChooseMenuItem(const MenuItem& item) {
  // Handlers are tried in the order added; a matching but empty delegate is skipped, and an
  // indexed one gets 0 when the item has no index.
  for (const auto& [name, handler] : menu_handlers_) {
    if (name != item.Name()) continue;
    if (const auto* plain = std::get_if<Delegate<bool()>>(&handler)) {
      if (*plain) return (*plain)();
    } else if (const auto* indexed = std::get_if<Delegate<bool(std::int64_t)>>(&handler)) {
      if (*indexed) return (*indexed)(item.Index().value_or(0));
    }
  }
  return false;
}

void Application::Adopt(std::unique_ptr<Window> window) {
  window->SetApplication(this);
  open_.push_back(window.get());
  windows_.push_back(std::move(window));
}

void Application::ShowWindow(Window& window) {
  if (front_end_ != nullptr && window.Visible() && !window.Closed()) front_end_->WindowOpened(window);
}

void Application::WindowClosed(Window& window) {
  open_.erase(std::remove(open_.begin(), open_.end(), &window), open_.end());
  // With auto_quit_ set, closing the last open window quits.
  if (auto_quit_ && open_.empty()) Quit();
}

void Application::Start(const std::function<void()>& late_startup) {
  Guard([this] { Open(); });
  if (late_startup) Guard(late_startup);
}

void Application::Quit() {
  if (ended_ || closing_) return;
  // Set before Close runs so that a Quit reached from inside Close returns at once.
  closing_ = true;
  Guard([this] { Close(); });
  End();
}

void Application::End() {
  if (ended_) return;
  ended_ = true;
  if (front_end_ != nullptr) front_end_->ApplicationEnding();
}

void Application::ReportUnhandled(const RuntimeException* error) noexcept {
  if (ended_ || reporting_) return;
  // reporting_ drops a report raised while one is already in progress.
  reporting_ = true;
  bool handled = false;
  try {
    handled = UnhandledException(error);
  } catch (...) {
    // An error inside the report replaces it; nothing more is attempted.
    handled = false;
  }
  reporting_ = false;
  if (!handled) {
    failed_ = true;
    End();
  }
}

void Application::ReportOther(const char* what, bool out_of_memory) noexcept {
  try {
    if (out_of_memory) {
      const OutOfMemoryException e(what);
      ReportUnhandled(&e);
    } else {
      const RuntimeException e(what);
      ReportUnhandled(&e);
    }
  } catch (...) {
    failed_ = true;
    End();
  }
}

void Application::MsgBox(const std::string& text) {
  if (front_end_ != nullptr) front_end_->ShowMessage(text);
}

}  // namespace tk
