// The toolkit's front end on QApplication: real windows for the toolkit's
// windows, a modal message box, and the event loop that ends with the
// application.
#pragma once

#include <string>
#include <vector>

#include <QPointer>

#include "toolkit/application.h"

class QMessageBox;

namespace tk::qt {

class WindowHost;

class QtFrontEnd : public FrontEnd {
 public:
  // Needs the QApplication; installs the program's look on it.
  QtFrontEnd();
  // Destroys the remaining windows. Destroy the front end before the
  // toolkit windows it shows.
  ~QtFrontEnd() override;
  QtFrontEnd(const QtFrontEnd&) = delete;
  QtFrontEnd& operator=(const QtFrontEnd&) = delete;

  void WindowOpened(Window& window) override;
  void MenuBarChanged(MenuItem* bar) override;
  void ShowMessage(const std::string& text) override;
  void ApplicationEnding() override;
  std::vector<Rect> ScreenAreas() const override;

  MenuItem* ApplicationMenuBar() const { return menu_bar_; }
  // The real window showing a toolkit window, or none.
  WindowHost* HostFor(const Window& window) const;
  // A host whose window the model closed: it goes at the end of this event.
  void HostClosed(WindowHost& host);

  // Runs QApplication's event loop unless the application has already ended;
  // makes sure the application's close event has run once on the way out.
  static int RunEventLoop();

  // The program was asked to end from outside (a termination signal): each
  // window closes as its close box closes it, so the application's own close
  // runs. From then on a message goes to standard error instead of a box,
  // since nobody may be left to dismiss one; a box already open is dismissed
  // the same way, and the close follows once it has returned.
  static void CloseOnRequest();

 private:
  std::vector<QPointer<WindowHost>> hosts_;
  MenuItem* menu_bar_ = nullptr;
  QPointer<QMessageBox> showing_;  // the box ShowMessage has open, if any
  bool messages_to_standard_error_ = false;
};

}  // namespace tk::qt
