// The program's entries as a user meets them: real key presses on the real
// widgets of the main window, through the handlers that correct the text.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <QLineEdit>
#include <QTest>

#include "app/app.h"
#include "test_window.h"
#include "toolkit/picture.h"
#include "window/winapp.h"

namespace qt_test {
namespace {

class RealEntries : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs_ = std::filesystem::temp_directory_path() / ("orv_qt_entries_" + std::to_string(::getpid()));
    std::filesystem::remove_all(prefs_);
    std::filesystem::create_directories(prefs_);
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
    if (const char* res = std::getenv("ORVENDALE_RESOURCES")) tk::SetResourcesFolder(res);
    front_ = std::make_unique<RecordingFrontEnd>();
    orv::RunApplication(*front_, nullptr);
    ProcessEvents();
    win_ = &orv::global::WinApp();
    host_ = front_->HostFor(*win_);
    ASSERT_NE(host_, nullptr);
  }
  void TearDown() override {
    front_.reset();  // the real windows go before the toolkit's
    orv::DestroyAppInstance();
    std::filesystem::remove_all(prefs_);
  }

  // The entry's widget, shown (its page selected) and holding the focus.
  QLineEdit& Entry(tk::TextField& field) {
    if (field.TabPanelIndex() > 0) win_->TabPanel_c().SetValue(field.TabPanelIndex() - 1);
    auto* edit = qobject_cast<QLineEdit*>(host_->WidgetFor(field));
    EXPECT_NE(edit, nullptr) << field.name();
    EXPECT_TRUE(edit->isVisible()) << field.name();
    edit->setFocus();
    return *edit;
  }
  // Select all and Backspace, as a user empties an entry.
  static void Clear(QLineEdit& edit) {
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_Backspace);
  }

  std::unique_ptr<RecordingFrontEnd> front_;
  orv::WinApp* win_ = nullptr;
  tk::qt::WindowHost* host_ = nullptr;
  std::filesystem::path prefs_;
};

TEST_F(RealEntries, ClearingFoscAndTypingANewClock) {
  QLineEdit& edit = Entry(win_->TextField_c_fosc());
  Clear(edit);
  // A zero clock becomes "1", selected whole: the next key replaces it.
  EXPECT_EQ(edit.text(), QStringLiteral("1"));
  EXPECT_EQ(edit.selectedText(), QStringLiteral("1"));
  QTest::keyClicks(&edit, QStringLiteral("4000000"));
  EXPECT_EQ(edit.text(), QStringLiteral("4000000"));
  EXPECT_EQ(win_->TextField_c_fosc().Text(), "4000000");
  EXPECT_EQ(win_->fosc, 4000000u);
  EXPECT_EQ(win_->Label_c_fosc().Text(), "4.000000");
  EXPECT_EQ(win_->Label_c_stuffix().Text(), "MHz");
  EXPECT_EQ(orv::global::App().p_c_fosc, "4000000");
  EXPECT_TRUE(front_->messages.empty());
}

TEST_F(RealEntries, AValueClampedToItsLimitIsReplacedByTheNextKeys) {
  QLineEdit& edit = Entry(win_->TextField_pwm_pr());  // the PWM-10 period register: at most 255
  Clear(edit);
  QTest::keyClicks(&edit, QStringLiteral("999"));
  EXPECT_EQ(edit.text(), QStringLiteral("255"));
  EXPECT_EQ(edit.selectedText(), QStringLiteral("255"));
  QTest::keyClicks(&edit, QStringLiteral("12"));
  EXPECT_EQ(edit.text(), QStringLiteral("12"));
  EXPECT_EQ(win_->TextField_pwm_pr().Text(), "12");
  EXPECT_EQ(orv::global::App().p_pwm_pr, "12");
}

TEST_F(RealEntries, BackspaceInAnEntryWhoseTextDoesNotFitItsMask) {
  tk::TextField& field = win_->TextField_dac_vsn();
  field.SetText("-0.5");  // as a settings file may restore it
  QLineEdit& edit = Entry(field);
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClick(&edit, Qt::Key_Backspace);
  EXPECT_EQ(edit.text(), QStringLiteral("-0."));
  EXPECT_EQ(field.Text(), "-0.");
  EXPECT_EQ(orv::global::App().p_dac_vsn, "-0.");
  QTest::keyClick(&edit, Qt::Key_2);      // a digit after the point the mask has
  QTest::keyClick(&edit, Qt::Key_Minus);  // never a sign
  EXPECT_EQ(edit.text(), QStringLiteral("-0.2"));
  EXPECT_EQ(field.Text(), "-0.2");
}

}  // namespace
}  // namespace qt_test
