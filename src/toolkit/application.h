// The application object: open, close and unhandled-error events, menu
// handlers bound by item name, its windows, and the one guarded entry through
// which every event from the front end reaches the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "toolkit/controls.h"
#include "toolkit/delegate.h"
#include "toolkit/errors.h"

namespace tk {

class MenuItem;
class Window;

// What the program needs of a front end: show windows, show a modal message
// and leave its event loop.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;
  virtual void WindowOpened(Window& window) = 0;
  virtual void MenuBarChanged(MenuItem* bar) = 0;
  // Modal: returns when the user has dismissed the message.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ApplicationEnding() = 0;
  // The usable area of each screen, the primary screen first, in the
  // coordinates of a window's content (its Left, Top, Width and Height): the
  // most the front end's windows add around their content (a menu bar above
  // it, the frame as far as the window system tells it) is taken off, so
  // that a window whose content lies inside an area is on that screen whole.
  // None where the front end cannot tell.
  virtual std::vector<Rect> ScreenAreas() const { return {}; }
};

class Application {
 public:
  using MenuHandler = std::variant<Delegate<bool()>, Delegate<bool(std::int64_t)>>;

  Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  virtual ~Application();

  bool AutoQuit() const { return auto_quit_; }
  void SetAutoQuit(bool v) { auto_quit_ = v; }
  const std::string& ShortVersion() const { return short_version_; }
  void SetShortVersion(std::string_view v) { short_version_ = v; }

  MenuItem* MenuBar() const { return menu_bar_; }
  void SetMenuBar(MenuItem* bar);

  // Binds a handler to every menu item of that name.
  void AddMenuHandler(std::string_view item_name, MenuHandler handler);
  // The user chose an item: runs its handler (an indexed item passes its
  // index) and returns its result; false when no handler is bound.
  bool ChooseMenuItem(const MenuItem& item);

  // --- windows ---
  // Takes the window; it counts as open from here on.
  template <class W>
  W& AdoptWindow(std::unique_ptr<W> window) {
    W& ref = *window;
    Adopt(std::move(window));
    return ref;
  }
  // The first open window of class W, or none.
  template <class W>
  W* FindWindow() const {
    for (Window* w : open_) {
      if (auto* found = dynamic_cast<W*>(w)) return found;
    }
    return nullptr;
  }
  const std::vector<Window*>& OpenWindows() const { return open_; }
  // Hands a constructed window to the front end to be shown.
  void ShowWindow(Window& window);
  void WindowClosed(Window& window);

  // --- life cycle, driven by the front end ---
  // Raises Open, then runs the late start-up step, each through Guard.
  void Start(const std::function<void()>& late_startup);
  // Ends the application: raises Close once, then tells the front end.
  void Quit();
  bool Ended() const { return ended_; }
  // The process exit status: 0, or 1 once an unhandled error ended the
  // application.
  int ExitStatus() const { return failed_ ? 1 : 0; }
  FrontEnd* GetFrontEnd() const { return front_end_; }
  void SetFrontEnd(FrontEnd* front_end) { front_end_ = front_end; }

  // The one entry for every event: runs f, and hands whatever escapes it to
  // the unhandled-error report. Returns false when f did not complete. Once
  // the application has ended nothing more runs.
  template <class F>
  bool Guard(F&& f) noexcept {
    if (ended_) return false;
    try {
      f();
      return true;
    } catch (const RuntimeException& e) {
      ReportUnhandled(&e);
    } catch (const std::bad_alloc&) {
      ReportOther("out of memory", true);
    } catch (const std::exception& e) {
      ReportOther(e.what(), false);
    } catch (...) {
      ReportOther("unknown error", false);
    }
    return false;
  }
  // Raises UnhandledException; unless it answers true, the application ends
  // (without raising Close). An error inside the report ends it as well.
  void ReportUnhandled(const RuntimeException* error) noexcept;

  // A modal message through the front end.
  void MsgBox(const std::string& text);

 protected:
  virtual void Open() {}
  virtual void Close() {}
  virtual bool UnhandledException(const RuntimeException* /*error*/) { return false; }

 private:
  void Adopt(std::unique_ptr<Window> window);
  void ReportOther(const char* what, bool out_of_memory) noexcept;
  void End();

  bool auto_quit_ = false;
  std::string short_version_;
  MenuItem* menu_bar_ = nullptr;
  std::vector<std::pair<std::string, MenuHandler>> menu_handlers_;
  std::vector<std::unique_ptr<Window>> windows_;  // open and closed
  std::vector<Window*> open_;
  FrontEnd* front_end_ = nullptr;
  bool ended_ = false;
  bool failed_ = false;
  bool closing_ = false;
  bool reporting_ = false;
};

// The application object registered with the platform.
void RegisterApplication(Application* app);
Application* CurrentApplication();

// A front end without a screen, for tests: it records messages and windows
// and has no event loop; tests drive the controls' user actions directly.
class HeadlessFrontEnd : public FrontEnd {
 public:
  void WindowOpened(Window& window) override { opened.push_back(&window); }
  void MenuBarChanged(MenuItem* bar) override { menu_bar = bar; }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  void ApplicationEnding() override { ended = true; }
  std::vector<Rect> ScreenAreas() const override { return screens; }

  std::vector<Window*> opened;
  std::vector<std::string> messages;
  MenuItem* menu_bar = nullptr;
  bool ended = false;
  std::vector<Rect> screens;  // none: no screen is known
};

}  // namespace tk
