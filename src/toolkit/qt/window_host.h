// A real window for a toolkit window: title, buttons, menu bar, content area
// with one widget per control, and its geometry kept in step with the model
// in content-area coordinates. The widgets of a tab page are made when the
// page is first shown: a window of many pages opens as fast as one.
#pragma once

#include <string_view>
#include <vector>

#include <QKeySequence>
#include <QList>
#include <QMainWindow>
#include <QMargins>
#include <QPointer>

#include "toolkit/window.h"

class QMenu;

namespace tk {
class MenuItem;
}

namespace tk::qt {

class QtFrontEnd;

class WindowHost final : public QMainWindow, public WindowObserver {
 public:
  WindowHost(Window& window, QtFrontEnd& front_end);
  ~WindowHost() override;

  Window& window() const { return window_; }
  QWidget& content() const { return *content_; }
  // The widget showing a control; none while the control stands on a page
  // that has not been shown yet.
  QWidget* WidgetFor(const Control& control) const;

  // Shows the window where the model has it (deferred by WindowOpened so that
  // the start-up's own writes of position and size are applied first).
  void ShowFromModel();
  // Rebuilds the menu bar: the window's own, else the application's.
  void RebuildMenuBar();
  // Hides the window without telling the model: the application is ending.
  void HideForEnding();

  void WindowChanged(Window& window, WindowAspect aspect) override;
  void ControlAdded(Window& window, Control& control) override;

  // The content area's origin on the screen and its size.
  QRect ContentGeometry() const;
  // What the window adds around its content area on the screen: the menu bar
  // above it, anything below, and the frame as far as the window system
  // tells it (some tell it only once the window is shown). Makes the
  // platform's window, not shown, when there is none yet to ask.
  QMargins AroundContent();
  // Called by the content area when the window system resized it.
  void ContentResized();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void AddWidget(Control& control);
  // Makes the widgets of the controls that stand on a shown page and have
  // none yet (none at all before the window is shown).
  void MakeShownWidgets();
  void MakeWidget(std::size_t index);
  void PanelChanged(Aspect aspect);
  void SyncVisibilityOfAll();
  void ScheduleGeometry();
  void ApplyGeometry();
  // AroundContent within the window itself, without the frame.
  QMargins AroundContentInside();
  void ApplyLimits();
  void ApplyButtons();
  void ApplyState();
  void ScheduleTabOrder();
  void ApplyTabOrder();
  void AddMenuItems(QMenu& menu, const MenuItem& parent);

  Window& window_;
  QtFrontEnd& front_end_;
  QWidget* content_;
  struct Placed {
    Control* control;
    QPointer<QWidget> widget;  // none until its page is first shown
    bool made = false;
  };
  std::vector<Placed> widgets_;  // in creation order, which is also the stacking order
  bool making_ = false;
  bool make_again_ = false;
  bool applying_ = false;  // geometry written from the model: its echoes are ignored
  bool geometry_waiting_ = false;
  bool tab_order_waiting_ = false;
  bool closing_ = false;
  bool ending_ = false;
  bool shown_ = false;
};

}  // namespace tk::qt

namespace tk::qt {

// The keys of a toolkit shortcut ("Cmd+W"): the command key is Ctrl here;
// "Cmd+W" becomes the platform's Close Window keys, Ctrl+W among them.
QList<QKeySequence> ShortcutsFromNotation(std::string_view notation);

}  // namespace tk::qt
