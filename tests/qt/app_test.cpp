// The real program on the Qt front end: it starts, opens its main window
// with every control in place, and writes its settings when the window closes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <string>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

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

    // The widgets of a page are made when it is first shown.
    EXPECT_NE(host->WidgetFor(win.Listbox_tmr0()), nullptr);
    EXPECT_EQ(host->WidgetFor(win.Listbox_DAC()), nullptr);
    for (std::int64_t page = win.TabPanel_c().PageCount() - 1; page >= 0; --page) win.TabPanel_c().UserSelect(page);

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

TEST_F(RealApplication, AFailedSettingsWriteIsReportedAndTheExitStatusIsNotZero) {
  const auto file = prefs_ / "config";
  std::ofstream(file) << "a file where the folder should be\n";
  ::setenv("XDG_CONFIG_HOME", file.c_str(), 1);
  int status = 0;
  std::vector<std::string> messages;
  {
    RecordingFrontEnd front;
    // The user closes the window from the event loop.
    QTimer::singleShot(0, [&front] {
      if (tk::qt::WindowHost* host = front.HostFor(orv::global::WinApp())) host->close();
    });
    status = orv::RunApplication(front, &tk::qt::QtFrontEnd::RunEventLoop);
    messages = front.messages;
  }
  EXPECT_NE(status, 0);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\ncannot write \"" + (file / orv::kSettingsFileName).string() + "\": Not a directory\n"),
            std::string::npos)
      << messages[0];
  std::ifstream in(file);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "a file where the folder should be\n");
}

}  // namespace
}  // namespace qt_test
