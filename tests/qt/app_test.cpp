// The real program on the Qt front end: it starts, opens its main window
// with every control in place, and writes its settings when the window closes.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMargins>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QWindow>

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

TEST_F(RealApplication, AWindowRestoredLargerThanTheScreenLiesOnItWhole) {
  // Top 50, left 60, 32000 x 32000; the lines after them keep their defaults.
  std::ofstream(prefs_ / orv::kSettingsFileName) << "50\n60\n32000\n32000\n";
  tk::qt::QtFrontEnd front;
  orv::RunApplication(front, nullptr);
  ProcessEvents();
  tk::qt::WindowHost* host = front.HostFor(orv::global::WinApp());
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(host->isVisible());
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The offscreen platform's one screen, 800 x 800.
  ASSERT_EQ(screen, QRect(0, 0, 800, 800));
  const int bar = host->menuBar()->height();
  ASSERT_GT(bar, 0);
  // The whole window fills the screen, frame and menu bar included: the
  // platform's frame (2 points on each side here) around the menu bar and
  // the content below it.
  EXPECT_EQ(host->frameGeometry(), screen);
  const QRect content = screen.marginsRemoved(host->windowHandle()->frameMargins() + QMargins(0, bar, 0, 0));
  EXPECT_EQ(host->ContentGeometry(), content);
  // The model agrees, and the next exit writes it.
  const orv::App& app = orv::global::App();
  EXPECT_EQ(app.pwt, std::to_string(content.top()));
  EXPECT_EQ(app.pwl, std::to_string(content.left()));
  EXPECT_EQ(app.pwh, std::to_string(content.height()));
  EXPECT_EQ(app.pww, std::to_string(content.width()));
}

}  // namespace
}  // namespace qt_test
