/*
 * Builds the window the Qt tests drive and the fixture that puts it on screen. Layout sets the
 * size, the limits and the title, and CreateControls adds a tab panel with controls on its two
 * pages and more controls on the window itself, then binds the handlers. QtWindowTest::SetUp has
 * the application construct the window and runs the BeforeShow hook before the window is shown. It
 * then runs posted events until the Qt host widget exists. The free helpers send synthetic input
 * straight to a widget.
 */
#include "test_window.h"

#include <array>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "toolkit/properties.h"

namespace qt_test {

void TestWindow::Layout() {
  // The 400 by 300 size is the content size the tests expect. The minimums make a code write of a
  // smaller width settle at 300.
  const std::array<tk::Prop, 5> props = {tk::P("Width", 400), tk::P("Height", 300), tk::P("MinWidth", 300),
                                         tk::P("MinHeight", 200), tk::P("Title", "Test window")};
  tk::SetProperties(*this, props);
}

void TestWindow::CreateControls() {
  // The panel must come first, because AddOnPage parents each page control to tabs. Creation order
  // is also stacking order, so the panel lies below its pages' controls.
  tabs = &Add<tk::TabPanel>("Tabs", 10, 10, 380, 200);
  tabs->SetLocks(true, true, true, true);
  tabs->SetTabDefinition("One\rTwo");
  tabs->SetTabIndex(1);

  // Pages are numbered from 1 here: page 1 shows while the panel's Value is 0 and page 2 while it
  // is 1. The TabIndex values put RadioB before RadioA in the focus chain.
  radio_a = &AddOnPage<tk::RadioButton>("RadioA", 1, 20, 40, 70, 20);
  radio_a->SetCaption("Fosc");
  radio_a->SetValue(true);
  radio_a->SetTabIndex(2);
  radio_b = &AddOnPage<tk::RadioButton>("RadioB", 1, 100, 40, 70, 20);
  radio_b->SetCaption("Other:");
  radio_b->SetTabIndex(1);
  list = &AddOnPage<tk::Listbox>("List", 1, 20, 70, 360, 120);
  list->SetLocks(true, true, true, true);
  list->SetColumnCount(3);
  list->SetColumnWidths("1*,2*,1*");
  // Kept out of the focus chain, so only the radio buttons follow the panel.
  list->SetTabStop(false);
  list->SetTabIndex(3);

  unit = &AddOnPage<tk::Label>("Unit", 2, 20, 40, 60, 20);
  unit->SetText("\u00B5s");
  unit->SetTextAlign(2);
  line = &AddOnPage<tk::Separator>("Line", 2, 20, 80, 340, 4);

  field = &Add<tk::TextField>("Field", 10, 220, 60, 22);
  // Locks are left, top, right, bottom: this field keeps its left edge and follows the bottom, so
  // a taller window only moves it down.
  field->SetLocks(true, false, false, true);
  field->SetMask("###");
  field->SetTabIndex(0);
  popup = &Add<tk::PopupMenu>("Popup", 80, 220, 100, 20);
  popup->SetLocks(true, false, false, true);
  popup->SetItemsText("a\rb\rc");
  popup->SetListIndex(0);
  popup->SetTabIndex(2);
  check = &Add<tk::CheckBox>("Check", 200, 220, 50, 20);
  check->SetCaption("All");
  check->SetLocks(false, false, true, true);
  check->SetTabIndex(3);
  push = &Add<tk::BevelButton>("Push", 300, 260, 90, 22);
  push->SetCaption("Calculate");
  push->SetLocks(false, false, true, true);
  push->SetTabIndex(4);
  canvas = &Add<tk::Canvas>("Caution", 260, 220, 20, 20);

  // Handlers last: building the window raises none.
  field->on_text_change = tk::TextField::TextChangeHandler::Bind<&TestWindow::FieldTextChange>(this);
  field->on_mouse_wheel = tk::TextField::MouseWheelHandler::Bind<&TestWindow::FieldWheel>(this);
  radio_a->on_action = tk::RadioButton::ActionHandler::Bind<&TestWindow::RadioA>(this);
  radio_b->on_action = tk::RadioButton::ActionHandler::Bind<&TestWindow::RadioB>(this);
  popup->on_change = tk::PopupMenu::ChangeHandler::Bind<&TestWindow::PopupChange>(this);
  popup->on_open = tk::PopupMenu::OpenHandler::Bind<&TestWindow::PopupOpen>(this);
  popup->on_mouse_wheel = tk::PopupMenu::MouseWheelHandler::Bind<&TestWindow::PopupWheel>(this);
  push->on_action = tk::BevelButton::ActionHandler::Bind<&TestWindow::Push>(this);
  check->on_action = tk::CheckBox::ActionHandler::Bind<&TestWindow::Check>(this);
  tabs->on_change = tk::TabPanel::ChangeHandler::Bind<&TestWindow::TabChange>(this);
  // Stripe fills even rows, row 0 included, with kEven and odd rows with kOdd.
  list->on_cell_background_paint = tk::Listbox::CellBackgroundPaintHandler::Bind<&TestWindow::Stripe>(this);
}

void ProcessEvents() {
  // Each pass delivers queued events, runs the loop once, then carries out deferred deletions.
  // Three passes also run the events posted while the previous pass was handled.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void QtWindowTest::SetUp() {
  app_ = std::make_unique<TestApp>();
  tk::RegisterApplication(app_.get());
  front_ = std::make_unique<RecordingFrontEnd>();
  app_->SetFrontEnd(front_.get());
  app_->SetAutoQuit(true);
  // The application owns the window, and win_ only points into it. BeforeShow sits between
  // Construct and ShowWindow, so a subclass can attach what the real window needs from the start,
  // such as a menu bar.
  win_ = &app_->AdoptWindow(std::make_unique<TestWindow>());
  win_->Construct();
  BeforeShow();
  app_->ShowWindow(*win_);
  // The show is deferred, so the host exists only after the posted events have run.
  ProcessEvents();
  host_ = front_->HostFor(*win_);
  ASSERT_NE(host_, nullptr);
  ASSERT_TRUE(host_->isVisible());
}

void QtWindowTest::TearDown() {
  front_.reset();  // the real windows go before the toolkit's
  // The registration holds app_'s raw pointer, so it is cleared before app_ is destroyed.
  tk::RegisterApplication(nullptr);
  app_.reset();
}

void Click(QWidget& w) {
  // Press and release at the widget's centre, both delivered at once. The release carries no held
  // buttons.
  const QPointF at(w.width() / 2.0, w.height() / 2.0);
  const QPointF global = w.mapToGlobal(at);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&w, &release);
}

void TypeKey(QWidget& w, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(&w, &release);
}

void Wheel(QWidget& w, QPoint angle_delta) {
  const QPointF at(w.width() / 2.0, w.height() / 2.0);
  QWheelEvent event(at, w.mapToGlobal(at), QPoint(), angle_delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
  QCoreApplication::sendEvent(&w, &event);
}

}  // namespace qt_test
