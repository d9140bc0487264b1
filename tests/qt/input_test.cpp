// User input through the real widgets reaches the same handlers as the
// toolkit's headless user actions, exactly once; writes from code update the
// widgets without raising a second event; errors reach the report.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "test_window.h"
#include "toolkit/errors.h"

namespace qt_test {
namespace {

TEST_F(QtWindowTest, TypingIsFilteredByTheMaskAndRaisesOneChangePerKey) {
  auto& edit = widget<QLineEdit>(*win_->field);
  TypeKey(edit, Qt::Key_1, "1");
  TypeKey(edit, Qt::Key_2, "2");
  TypeKey(edit, Qt::Key_A, "a");       // not a digit
  TypeKey(edit, Qt::Key_Period, ".");  // "###" has no point
  TypeKey(edit, Qt::Key_3, "3");
  TypeKey(edit, Qt::Key_4, "4");  // a fourth digit
  EXPECT_EQ(win_->field->Text(), "123");
  EXPECT_EQ(edit.text(), QStringLiteral("123"));
  EXPECT_EQ(win_->text_changes, 3);
  TypeKey(edit, Qt::Key_Backspace);
  EXPECT_EQ(win_->field->Text(), "12");
  EXPECT_EQ(win_->text_changes, 4);
}

TEST_F(QtWindowTest, CodeWrittenTextIsShownUnchangedWithOneEvent) {
  auto& edit = widget<QLineEdit>(*win_->field);
  win_->field->SetText("99999 Hz");  // not what the mask admits from the keyboard
  ProcessEvents();
  EXPECT_EQ(edit.text(), QStringLiteral("99999 Hz"));
  EXPECT_EQ(win_->text_changes, 1);
}

TEST_F(QtWindowTest, CodeWritesKeepTheCaretAndSelectionOfAnEntry) {
  auto& edit = widget<QLineEdit>(*win_->field);
  win_->field->SetText("123");
  edit.setSelection(1, 2);  // "23", the caret after it
  win_->field->SetText("456");
  EXPECT_EQ(edit.text(), QStringLiteral("456"));
  EXPECT_EQ(edit.selectedText(), QStringLiteral("56"));
  EXPECT_EQ(edit.cursorPosition(), 3);
  win_->field->SetText("7");  // the selection reaches past the new text
  EXPECT_FALSE(edit.hasSelectedText());
  EXPECT_EQ(edit.cursorPosition(), 1);
}

TEST_F(QtWindowTest, ClickingARadioButtonRaisesItsActionOnceAndClearsTheGroup) {
  Click(widget<QRadioButton>(*win_->radio_b));
  EXPECT_EQ(win_->radio_b_actions, 1);
  EXPECT_EQ(win_->radio_a_actions, 0);
  EXPECT_TRUE(win_->radio_b->Value());
  EXPECT_FALSE(win_->radio_a->Value());
  EXPECT_TRUE(widget<QRadioButton>(*win_->radio_b).isChecked());
  EXPECT_FALSE(widget<QRadioButton>(*win_->radio_a).isChecked());

  // A click on the button already on: the action again, and it stays on.
  Click(widget<QRadioButton>(*win_->radio_b));
  EXPECT_EQ(win_->radio_b_actions, 2);
  EXPECT_TRUE(widget<QRadioButton>(*win_->radio_b).isChecked());

  win_->radio_a->SetValue(true);  // from code: one action, shown
  EXPECT_EQ(win_->radio_a_actions, 1);
  EXPECT_TRUE(widget<QRadioButton>(*win_->radio_a).isChecked());
  EXPECT_FALSE(widget<QRadioButton>(*win_->radio_b).isChecked());
}

TEST_F(QtWindowTest, CheckBoxAndButtonClicksReachTheirHandlersOnce) {
  Click(widget<QCheckBox>(*win_->check));
  EXPECT_EQ(win_->checks, 1);
  EXPECT_TRUE(win_->check->Value());
  EXPECT_TRUE(widget<QCheckBox>(*win_->check).isChecked());
  win_->check->SetValue(false);
  EXPECT_EQ(win_->checks, 2);
  EXPECT_FALSE(widget<QCheckBox>(*win_->check).isChecked());

  Click(widget<QPushButton>(*win_->push));
  EXPECT_EQ(win_->pushes, 1);
}

TEST_F(QtWindowTest, ChoosingAPopupItemRaisesChangeOnce) {
  auto& combo = widget<QComboBox>(*win_->popup);
  TypeKey(combo, Qt::Key_Down);
  EXPECT_EQ(win_->popup->ListIndex(), 1);
  EXPECT_EQ(win_->popup_changes, 1);
  EXPECT_EQ(combo.currentIndex(), 1);

  win_->popup->SetListIndex(2);  // from code
  EXPECT_EQ(win_->popup_changes, 2);
  EXPECT_EQ(combo.currentIndex(), 2);

  win_->popup->SetItemsText("x\ry");  // the selection no longer exists
  EXPECT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(QtWindowTest, OpeningAPopupRaisesOpen) {
  auto& combo = widget<QComboBox>(*win_->popup);
  combo.showPopup();
  EXPECT_EQ(win_->popup_opens, 1);
  combo.hidePopup();
  EXPECT_EQ(win_->popup_changes, 0);
}

TEST_F(QtWindowTest, OneWheelNotchIsOneNegatedStep) {
  auto& edit = widget<QLineEdit>(*win_->field);
  Wheel(edit, QPoint(0, 120));  // away from the user
  EXPECT_EQ(win_->field_wheels, 1);
  EXPECT_EQ(win_->last_field_dy, -120);
  Wheel(edit, QPoint(0, -40));  // a high-resolution wheel: three parts make a notch
  Wheel(edit, QPoint(0, -40));
  EXPECT_EQ(win_->field_wheels, 1);
  Wheel(edit, QPoint(0, -40));
  EXPECT_EQ(win_->field_wheels, 2);
  EXPECT_EQ(win_->last_field_dy, 120);
  Wheel(edit, QPoint(0, 240));  // two notches at once
  EXPECT_EQ(win_->field_wheels, 4);
}

TEST_F(QtWindowTest, APopupLeavesWheelSteppingToItsHandler) {
  auto& combo = widget<QComboBox>(*win_->popup);
  Wheel(combo, QPoint(0, -120));  // towards the user: Qt alone would select the next item
  EXPECT_EQ(win_->popup_wheels, 1);
  EXPECT_EQ(win_->last_popup_dy, 120);
  EXPECT_EQ(win_->popup->ListIndex(), 0);
  EXPECT_EQ(combo.currentIndex(), 0);
  EXPECT_EQ(win_->popup_changes, 0);
}

TEST_F(QtWindowTest, DisabledFieldRefusesTyping) {
  win_->field->SetEnabled(false);
  EXPECT_FALSE(widget<QLineEdit>(*win_->field).isEnabled());
  EXPECT_FALSE(win_->field->UserEdit("5"));
}

// --- errors -------------------------------------------------------------------------

TEST_F(QtWindowTest, AnErrorInAHandlerReachesTheReportAndTheProgramGoesOn) {
  win_->push_action = [] { throw tk::NilObjectException("no such control"); };
  Click(widget<QPushButton>(*win_->push));
  EXPECT_EQ(app_->reports, std::vector<std::string>{"NilObjectException"});
  EXPECT_FALSE(app_->Ended());  // the report said it handled the error

  win_->push_action = [] { throw std::runtime_error("not one of ours"); };
  Click(widget<QPushButton>(*win_->push));
  EXPECT_EQ(app_->reports.size(), 2U);
}

TEST_F(QtWindowTest, AnUnhandledErrorEndsTheApplication) {
  app_->report_handled = false;
  win_->push_action = [] { throw tk::OutOfBoundsException("index 5"); };
  Click(widget<QPushButton>(*win_->push));
  EXPECT_EQ(app_->reports, std::vector<std::string>{"OutOfBoundsException"});
  EXPECT_TRUE(app_->Ended());
  EXPECT_EQ(front_->endings, 1);
  EXPECT_EQ(app_->closes, 0);
  EXPECT_FALSE(host().isVisible());
  Click(widget<QPushButton>(*win_->push));  // nothing runs any more
  EXPECT_EQ(win_->pushes, 1);
}

TEST_F(QtWindowTest, AnErrorWhilePaintingIsReportedAfterThePaint) {
  win_->list->AddRow("x");
  ProcessEvents();
  int throws = 0;
  win_->paint_hook = [&](std::int64_t) {
    ++throws;
    throw tk::OutOfBoundsException("paint");
  };
  auto& view = widget<QTableView>(*win_->list);
  view.viewport()->grab();  // paints every visible cell: each throws
  EXPECT_GT(throws, 1);
  EXPECT_TRUE(app_->reports.empty());  // not inside the paint
  win_->paint_hook = nullptr;
  ProcessEvents();
  EXPECT_EQ(app_->reports, std::vector<std::string>{"OutOfBoundsException"});  // one report, not one per cell
}

TEST(MessageBox, ShowMessageIsModalAndReturnsWhenDismissed) {
  tk::qt::QtFrontEnd front;
  bool seen = false;
  QTimer dismiss;  // dismisses the box once its loop runs
  dismiss.setSingleShot(true);
  QObject::connect(&dismiss, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    seen = box != nullptr;
    if (box != nullptr) box->close();
  });
  dismiss.start(0);
  front.ShowMessage("Arghhhhh...\nNilObjectException:  1.0");
  EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace qt_test
