// One Qt widget per toolkit control. Each widget observes its control: model
// changes update the widget with its signals blocked, and only signals that
// mean user input call the control's user-action methods, through Enter.
#pragma once

#include <functional>
#include <string_view>

#include "toolkit/controls.h"

class QString;
class QWidget;

namespace tk::qt {

// The link between a control and its widget: geometry in window content
// coordinates, shown only while its page is selected, enabled state, and the
// kind's own content.
class Binding : public ControlObserver {
 public:
  Binding(Control& control, QWidget& widget);
  ~Binding() override;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  Control& control() const { return *control_; }
  QWidget& bound_widget() const { return *widget_; }

  void ControlChanged(Control& control, Aspect aspect) final;
  // Shows the control's whole state.
  void SyncAll();
  virtual void SyncVisibility();

 protected:
  // The kind's own aspects: text, value, items, rows, cells, columns, scroll,
  // backdrop.
  virtual void SyncContent(Aspect /*aspect*/) {}
  virtual void SyncGeometry();

 private:
  Control* control_;
  QWidget* widget_;
};

// A toolkit text (UTF-8) as Qt text.
QString FromModel(std::string_view text);

// Creates the widget for a control as a child of `content`, showing the
// control's present state. `panel_changed` runs when a tab panel's own
// visibility (Aspect::Visibility) or its selected page (Aspect::Value)
// changes, since the controls on its pages follow both.
QWidget* CreateControlWidget(Control& control, QWidget& content, std::function<void(Aspect)> panel_changed);

// The binding of a widget made by CreateControlWidget, or none.
Binding* BindingOf(QWidget* widget);

}  // namespace tk::qt
