// The real program on the Qt front end: it starts, opens its main window
// with every control in place, and writes its settings when the window closes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>

#include "app/app.h"
#include "test_window.h"
#include "toolkit/picture.h"
#include "window/winapp.h"

namespace qt_test {
namespace {

class RealApplication : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs_ = std::filesystem::temp_directory_path() / ("orv_qt_" + std::to_string(::getpid()));
    std::filesystem::remove_all(prefs_);
    std::filesystem::create_directories(prefs_);
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
    if (const char* res = std::getenv("ORVENDALE_RESOURCES")) tk::SetResourcesFolder(res);
  }
  void TearDown() override {
    orv::DestroyAppInstance();
    std::filesystem::remove_all(prefs_);
  }
  std::filesystem::path prefs_;
};

TEST_F(RealApplication, OpensTheMainWindowAndSavesOnClose) {
  {
    tk::qt::QtFrontEnd front;
    orv::RunApplication(front, nullptr);
    ProcessEvents();
    orv::WinApp& win = orv::global::WinApp();
    tk::qt::WindowHost* host = front.HostFor(win);
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->isVisible());
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Orvendale"));
    EXPECT_EQ(host->content().size(), QSize(700, 463));
    EXPECT_EQ(host->content().minimumSize(), QSize(700, 463));
    ASSERT_EQ(host->menuBar()->actions().size(), 2);
    EXPECT_EQ(host->menuBar()->actions()[0]->text(), QStringLiteral("File"));

    // Every control stands at its place, and its design text fits its box.
    ASSERT_FALSE(win.Controls().empty());
    for (tk::Control* c : win.Controls()) {
      QWidget* w = host->WidgetFor(*c);
      ASSERT_NE(w, nullptr) << c->name();
      EXPECT_EQ(w->geometry(), QRect(static_cast<int>(c->Left()), static_cast<int>(c->Top()),
                                     static_cast<int>(c->Width()), static_cast<int>(c->Height())))
          << c->name();
      const QFontMetrics metrics(w->font());
      if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width()) << c->name();
        EXPECT_LE(metrics.height(), label->height()) << c->name();
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        EXPECT_LE(metrics.horizontalAdvance(button->text()), button->width() - 8) << c->name();
      }
    }

    host->close();  // the close box
    ProcessEvents();
    EXPECT_TRUE(orv::global::App().Ended());
  }
  EXPECT_TRUE(std::filesystem::exists(prefs_ / orv::kSettingsFileName));
}

}  // namespace
}  // namespace qt_test
