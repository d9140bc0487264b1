#include "toolkit/qt/window_host.h"

#include <algorithm>
#include <limits>

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QMoveEvent>
#include <QStringList>
#include <QWindow>

#include "toolkit/application.h"
#include "toolkit/menu.h"
#include "toolkit/qt/entry.h"
#include "toolkit/qt/font_preload.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/qt/widgets.h"

namespace tk::qt {
namespace {

int ToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min() / 2, std::numeric_limits<int>::max() / 2));
}

int ToSize(std::int64_t v) { return static_cast<int>(std::clamp<std::int64_t>(v, 0, QWIDGETSIZE_MAX)); }

// The window's content area: the controls' parent, whose size is the
// model's Width and Height.
class ContentArea final : public QWidget {
 public:
  explicit ContentArea(WindowHost& host) : QWidget(&host), host_(host) {}

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    host_.ContentResized();
  }

 private:
  WindowHost& host_;
};

QString MenuText(const std::string& text) { return FromModel(text).replace('&', QStringLiteral("&&")); }

}  // namespace

QList<QKeySequence> ShortcutsFromNotation(std::string_view notation) {
  if (notation.empty()) return {};
  const QStringList parts = FromModel(notation).split('+');
  QStringList keys;
  for (int i = 0; i < parts.size(); ++i) {
    const QString part = parts[i].trimmed();
    if (i + 1 == parts.size()) {
      keys << part;
    } else if (part.compare("Cmd", Qt::CaseInsensitive) == 0 || part.compare("Command", Qt::CaseInsensitive) == 0 ||
               part.compare("Ctrl", Qt::CaseInsensitive) == 0 || part.compare("Control", Qt::CaseInsensitive) == 0) {
      keys << QStringLiteral("Ctrl");
    } else if (part.compare("Shift", Qt::CaseInsensitive) == 0) {
      keys << QStringLiteral("Shift");
    } else if (part.compare("Alt", Qt::CaseInsensitive) == 0 || part.compare("Option", Qt::CaseInsensitive) == 0 ||
               part.compare("Opt", Qt::CaseInsensitive) == 0) {
      keys << QStringLiteral("Alt");
    } else {
      keys << part;
    }
  }
  const QKeySequence sequence(keys.join('+'), QKeySequence::PortableText);
  if (sequence.isEmpty()) return {};
  QList<QKeySequence> result{sequence};
  if (sequence == QKeySequence(Qt::CTRL | Qt::Key_W)) {
    for (const QKeySequence& close : QKeySequence::keyBindings(QKeySequence::Close)) {
      if (!result.contains(close)) result << close;
    }
  }
  return result;
}

WindowHost::WindowHost(Window& window, QtFrontEnd& front_end)
    : window_(window), front_end_(front_end), content_(new ContentArea(*this)) {
  AwaitFontConfiguration();  // the first widgets measure their text
  setCentralWidget(content_);
  setWindowTitle(FromModel(window.Title()));
  ApplyButtons();
  RebuildMenuBar();
  for (Control* control : window.Controls()) AddWidget(*control);
  window.SetObserver(this);
  ApplyLimits();
  ApplyGeometry();
}

WindowHost::~WindowHost() {
  if (window_.Observer() == this) window_.SetObserver(nullptr);
}

QWidget* WindowHost::WidgetFor(const Control& control) const {
  for (const Placed& p : widgets_) {
    if (p.control == &control) return p.widget.data();
  }
  return nullptr;
}

namespace {

// Whether the control stands on the window or on the selected page of a
// shown panel: its widget is needed now.
bool OnShownPage(const Control& control) {
  const TabPanel* panel = control.Parent();
  if (panel == nullptr) return true;
  if (!panel->IsShown()) return false;
  return control.TabPanelIndex() <= 0 || panel->Value() == control.TabPanelIndex() - 1;
}

}  // namespace

void WindowHost::AddWidget(Control& control) {
  widgets_.push_back(Placed{&control, nullptr});
  if (control.Parent() == nullptr) MakeWidget(widgets_.size() - 1);
  else if (shown_) MakeShownWidgets();
}

void WindowHost::MakeWidget(std::size_t index) {
  Placed& placed = widgets_[index];
  placed.made = true;
  QWidget* widget = CreateControlWidget(*placed.control, *content_, [this](Aspect aspect) { PanelChanged(aspect); });
  widgets_[index].widget = widget;
  // Stacked in creation order, also when made later than the ones after it.
  for (std::size_t next = index + 1; next < widgets_.size(); ++next) {
    if (QWidget* above = widgets_[next].widget.data()) {
      widget->stackUnder(above);
      break;
    }
  }
  ScheduleTabOrder();
}

void WindowHost::MakeShownWidgets() {
  if (!shown_) return;
  // Making a panel's widget may show pages of its own: the nested call only
  // asks for another pass.
  if (making_) {
    make_again_ = true;
    return;
  }
  making_ = true;
  do {
    make_again_ = false;
    for (std::size_t i = 0; i < widgets_.size(); ++i) {
      if (!widgets_[i].made && OnShownPage(*widgets_[i].control)) MakeWidget(i);
    }
  } while (make_again_);
  making_ = false;
}

void WindowHost::PanelChanged(Aspect aspect) {
  MakeShownWidgets();
  // The controls on the pages follow their panel's own visibility.
  if (aspect == Aspect::Visibility) SyncVisibilityOfAll();
}

void WindowHost::SyncVisibilityOfAll() {
  for (const Placed& p : widgets_) {
    if (Binding* b = BindingOf(p.widget.data())) b->Binding::SyncVisibility();
  }
}

// --- geometry ----------------------------------------------------------------

QRect WindowHost::ContentGeometry() const { return QRect(content_->mapToGlobal(QPoint(0, 0)), content_->size()); }

QMargins WindowHost::AroundContentInside() {
  // Laid out also before the window is first shown, so that the menu bar has
  // its height then too; a resize of the content on the way is no user's.
  const bool was_applying = applying_;
  applying_ = true;
  if (QLayout* l = layout()) l->activate();
  applying_ = was_applying;
  const QRect content = content_->geometry();
  return QMargins(content.left(), content.top(), std::max(0, width() - content.right() - 1),
                  std::max(0, height() - content.bottom() - 1));
}

QMargins WindowHost::AroundContent() {
  // The frame is the window system's: its window, made here when the window
  // has not been shown yet, tells it where it can before the window is on
  // the screen.
  if (windowHandle() == nullptr) create();
  const QWindow* handle = windowHandle();
  return AroundContentInside() + (handle != nullptr ? handle->frameMargins() : QMargins());
}

void WindowHost::ApplyGeometry() {
  // What the window adds around its content: the menu bar above it.
  const QMargins around = AroundContentInside();
  applying_ = true;
  setGeometry(QRect(ToInt(window_.Left()) - around.left(), ToInt(window_.Top()) - around.top(),
                    ToSize(window_.Width()) + around.left() + around.right(),
                    ToSize(window_.Height()) + around.top() + around.bottom()));
  applying_ = false;
}

void WindowHost::ScheduleGeometry() {
  if (!shown_) return;  // applied when the window is shown
  if (geometry_waiting_) return;
  geometry_waiting_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        geometry_waiting_ = false;
        if (!closing_ && !ending_) ApplyGeometry();
      },
      Qt::QueuedConnection);
}

void WindowHost::ApplyLimits() {
  applying_ = true;
  if (window_.Resizeable()) {
    content_->setMinimumSize(ToSize(window_.MinWidth()), ToSize(window_.MinHeight()));
    content_->setMaximumSize(ToSize(window_.MaxWidth()), ToSize(window_.MaxHeight()));
  } else {
    content_->setFixedSize(ToSize(window_.Width()), ToSize(window_.Height()));
  }
  if (QLayout* l = layout()) l->activate();
  // The window's own largest size is its content's plus the menu bar.
  const int extra_w = width() - content_->width();
  const int extra_h = height() - content_->height();
  setMaximumSize(std::min(QWIDGETSIZE_MAX, content_->maximumWidth() + std::max(0, extra_w)),
                 std::min(QWIDGETSIZE_MAX, content_->maximumHeight() + std::max(0, extra_h)));
  applying_ = false;
}

void WindowHost::ContentResized() {
  if (applying_ || !shown_ || closing_ || ending_ || isMinimized()) return;
  const QSize size = content_->size();
  if (size.width() == window_.Width() && size.height() == window_.Height()) return;  // an echo
  Enter([&] { window_.UserResize(size.width(), size.height()); });
}

void WindowHost::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (applying_ || !shown_ || closing_ || ending_ || isMinimized()) return;
  const QPoint at = ContentGeometry().topLeft();
  if (at.x() == window_.Left() && at.y() == window_.Top()) return;  // an echo
  Enter([&] { window_.UserMove(at.x(), at.y()); });
}

// --- buttons, state, closing ---------------------------------------------------

void WindowHost::ApplyButtons() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
  if (window_.CloseButton()) flags |= Qt::WindowCloseButtonHint;
  if (window_.MinimizeButton()) flags |= Qt::WindowMinimizeButtonHint;
  if (window_.MaximizeButton() && window_.Resizeable()) flags |= Qt::WindowMaximizeButtonHint;
  if (flags == windowFlags()) return;
  const bool was_visible = isVisible();
  setWindowFlags(flags);  // hides the window
  if (was_visible) show();
}

void WindowHost::ApplyState() {
  if (!shown_ || closing_ || ending_) return;
  if (window_.Minimized()) {
    if (!isMinimized()) showMinimized();
  } else if (window_.Zoomed()) {
    if (!isMaximized() || isMinimized()) showMaximized();
  } else if (isMinimized() || isMaximized()) {
    showNormal();
  }
}

void WindowHost::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && !closing_ && !ending_) {
    // The window system may minimise or maximise the window by itself.
    window_.NoteState(isMinimized(), isMaximized() || isFullScreen());
  }
}

void WindowHost::ShowFromModel() {
  if (shown_ || closing_ || ending_ || window_.Closed()) return;
  ApplyLimits();
  ApplyGeometry();
  shown_ = true;
  MakeShownWidgets();
  if (window_.Minimized()) showMinimized();
  else if (window_.Zoomed()) showMaximized();
  else show();
}

void WindowHost::closeEvent(QCloseEvent* event) {
  if (closing_ || ending_ || window_.Closed()) {
    event->accept();
    return;
  }
  event->ignore();
  Enter([&] { window_.UserClose(); });
  if (window_.Closed()) event->accept();
}

void WindowHost::HideForEnding() {
  ending_ = true;
  hide();
}

void WindowHost::WindowChanged(Window& /*window*/, WindowAspect aspect) {
  switch (aspect) {
    case WindowAspect::Geometry:
      ApplyLimits();
      ScheduleGeometry();
      break;
    case WindowAspect::Title: setWindowTitle(FromModel(window_.Title())); break;
    case WindowAspect::Buttons:
      ApplyButtons();
      ApplyLimits();
      break;
    case WindowAspect::MenuBar: RebuildMenuBar(); break;
    case WindowAspect::State: ApplyState(); break;
    case WindowAspect::Closed:
      closing_ = true;
      hide();
      front_end_.HostClosed(*this);
      break;
  }
}

void WindowHost::ControlAdded(Window& /*window*/, Control& control) { AddWidget(control); }

// --- keyboard focus order --------------------------------------------------------

void WindowHost::ScheduleTabOrder() {
  if (tab_order_waiting_) return;
  tab_order_waiting_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        tab_order_waiting_ = false;
        ApplyTabOrder();
      },
      Qt::QueuedConnection);
}

// The controls on the window by TabIndex; the controls of each page follow
// the tab panel they stand on, page by page, by TabIndex. Hidden pages are
// skipped by Qt, so the Tab key walks the selected page only.
void WindowHost::ApplyTabOrder() {
  struct Entry {
    Control* control;
    QWidget* widget;
  };
  std::vector<Entry> entries;
  for (const Placed& p : widgets_) {
    if (p.widget) entries.push_back({p.control, p.widget.data()});
  }
  const auto by_tab_index = [](const Entry& a, const Entry& b) {
    if (a.control->TabPanelIndex() != b.control->TabPanelIndex()) {
      return a.control->TabPanelIndex() < b.control->TabPanelIndex();
    }
    return a.control->TabIndex() < b.control->TabIndex();
  };
  std::vector<Entry> top;
  for (const Entry& e : entries) {
    if (e.control->Parent() == nullptr) top.push_back(e);
  }
  std::stable_sort(top.begin(), top.end(), by_tab_index);
  std::vector<QWidget*> chain;
  const std::function<void(const Entry&)> append = [&](const Entry& e) {
    if (e.widget->focusPolicy() != Qt::NoFocus) chain.push_back(e.widget);
    if (e.control->kind() != Kind::TabPanel) return;
    std::vector<Entry> on_pages;
    for (const Entry& p : entries) {
      if (p.control->Parent() == e.control) on_pages.push_back(p);
    }
    std::stable_sort(on_pages.begin(), on_pages.end(), by_tab_index);
    for (const Entry& p : on_pages) append(p);
  };
  for (const Entry& e : top) append(e);
  for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

// --- menu bar ------------------------------------------------------------------

void WindowHost::RebuildMenuBar() {
  QMenuBar* bar = menuBar();
  bar->clear();
  const MenuItem* source = window_.MenuBar() != nullptr ? window_.MenuBar() : front_end_.ApplicationMenuBar();
  if (source != nullptr) {
    for (std::int64_t i = 0; i < source->Count(); ++i) {
      const MenuItem& menu = source->Item(i);
      if (!menu.Visible()) continue;
      AddMenuItems(*bar->addMenu(MenuText(menu.Text())), menu);
    }
  }
  bar->setVisible(source != nullptr && source->Count() > 0 && window_.MenuBarVisible());
  // The content area keeps its place on the screen, above or below a bar.
  ScheduleGeometry();
}

void WindowHost::AddMenuItems(QMenu& menu, const MenuItem& parent) {
  for (std::int64_t i = 0; i < parent.Count(); ++i) {
    const MenuItem& item = parent.Item(i);
    if (!item.Visible()) continue;
    if (item.Count() > 0) {
      AddMenuItems(*menu.addMenu(MenuText(item.Text())), item);
      continue;
    }
    if (item.Text() == "-") {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(MenuText(item.Text()));
    action->setShortcuts(ShortcutsFromNotation(item.KeyboardShortcut()));
    action->setShortcutContext(Qt::WindowShortcut);
    action->setMenuRole(QAction::NoRole);
    const MenuItem* chosen = &item;
    connect(action, &QAction::triggered, this, [chosen] {
      Enter([chosen] {
        if (Application* app = CurrentApplication()) app->ChooseMenuItem(*chosen);
      });
    });
  }
}

}  // namespace tk::qt
