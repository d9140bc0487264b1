// Ending the real program by a signal (logging out, closing its terminal,
// `kill`, Ctrl+C): it saves as closing its window does. Each case runs the
// program in a child process, which re-runs this test binary for that case
// alone and so starts on a fresh QApplication.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>

#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>
#include <QTest>

#include "app/app.h"
#include "test_window.h"
#include "toolkit/picture.h"
#include "toolkit/qt/termination.h"
#include "version.h"
#include "window/winapp.h"

namespace qt_test {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text as a regular expression that matches only itself.
std::string Literally(const std::string& text) {
  std::string pattern;
  for (const char c : text) {
    if (std::string_view(".[]{}()\\*+?^$|").find(c) != std::string_view::npos) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

struct Case {
  const char* name;
  int signal;
  int second;       // sent right after the first, 0 for none
  bool unwritable;  // a file where the preferences folder should be
  bool to_the_box;  // the user closed the window, and the signals reach the box with its report
  // A second SIGTERM or SIGINT while the windows close ends the program at
  // once; a second SIGHUP is part of one hang-up.
  bool EndsAtOnce() const { return second == SIGTERM || second == SIGINT; }
};

void Send(const Case& c) {
  ::raise(c.signal);
  if (c.second != 0) ::raise(c.second);
}

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr const char* kTyped = "4000000";

// A message box in the child would wait for a user who is not there: one
// that opens ends the child, unless the signals are meant for it.
class MessageBoxWatch final : public QObject {
 public:
  explicit MessageBoxWatch(const Case& c) : case_(c) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || qobject_cast<QMessageBox*>(watched) == nullptr) return false;
    if (!case_.to_the_box) {
      std::fputs("a message box opened\n", stderr);
      ::_exit(3);
    }
    Send(case_);
    return false;
  }

 private:
  const Case& case_;
};

// Once the window shows: the user types into the oscillator entry, then the
// signals arrive.
void TypeThenSignal(const tk::qt::QtFrontEnd& front, const Case& c) {
  tk::qt::WindowHost* host = front.HostFor(orv::global::WinApp());
  if (host == nullptr || !host->isVisible()) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&front, &c] { TypeThenSignal(front, c); }, Qt::QueuedConnection);
    return;
  }
  auto* entry = qobject_cast<QLineEdit*>(host->WidgetFor(orv::global::WinApp().TextField_c_fosc()));
  if (entry == nullptr) ::_exit(4);
  entry->setFocus();
  QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(entry, QString::fromLatin1(kTyped));
  if (c.to_the_box) {
    host->close();
    return;
  }
  Send(c);
}

// The program as main runs it, up to its exit status.
[[noreturn]] void RunProgram(const Case& c) {
  // A child that would wait for ever (a box nobody dismisses) is ended and
  // fails its case instead of holding up the suite; no case comes near this.
  ::alarm(120);
  tk::qt::CloseOnTerminationSignals();
  MessageBoxWatch watch(c);
  QCoreApplication::instance()->installEventFilter(&watch);
  int status = 0;
  {
    tk::qt::QtFrontEnd front;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&front, &c] { TypeThenSignal(front, c); }, Qt::QueuedConnection);
    status = orv::RunApplication(front, &tk::qt::QtFrontEnd::RunEventLoop);
  }
  orv::DestroyAppInstance();
  std::fflush(stderr);
  ::_exit(status);
}

class EndedBySignal : public ::testing::TestWithParam<Case> {
 protected:
  static constexpr const char* kFolderVariable = "ORV_QT_SIGNAL_PREFS";

  void SetUp() override {
    if (const char* res = std::getenv("ORVENDALE_RESOURCES")) tk::SetResourcesFolder(res);
    // The child runs this test again from its start: it takes the folder and
    // the files the parent made.
    if (const char* inherited = std::getenv(kFolderVariable)) {
      prefs_ = inherited;
    } else {
      prefs_ = std::filesystem::temp_directory_path() / ("orv_qt_signal_" + std::to_string(::getpid()));
      std::filesystem::remove_all(prefs_);
      std::filesystem::create_directories(prefs_);
      ::setenv(kFolderVariable, prefs_.c_str(), 1);
      made_ = true;
      WriteStartFile();
      std::ofstream(Unwritable()) << "a file where the folder should be\n";
    }
    start_file_ = ReadAll(SettingsFile());
    ::setenv("XDG_CONFIG_HOME", (GetParam().unwritable ? Unwritable() : prefs_).c_str(), 1);
  }
  void TearDown() override {
    if (!made_) return;
    ::unsetenv(kFolderVariable);
    std::filesystem::remove_all(prefs_);
  }

  // The file the program writes when its window is closed without a change.
  void WriteStartFile() {
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
    {
      RecordingFrontEnd front;
      orv::RunApplication(front, nullptr);
      ProcessEvents();
      orv::global::WinApp().UserClose();
      ProcessEvents();
    }
    orv::DestroyAppInstance();
  }
  std::filesystem::path SettingsFile() const { return prefs_ / orv::kSettingsFileName; }
  std::filesystem::path Unwritable() const { return prefs_ / "config"; }

  std::filesystem::path prefs_;
  std::string start_file_;
  bool made_ = false;
};

TEST_P(EndedBySignal, SavesAsClosingTheWindowDoes) {
  const Case& c = GetParam();
  const std::string report_line =
      "cannot write \"" + (Unwritable() / orv::kSettingsFileName).string() + "\": Not a directory";
  const std::function<bool(int)> ended = [&c](int status) {
    if (c.EndsAtOnce()) return WIFSIGNALED(status) && WTERMSIG(status) == c.second;
    return WIFEXITED(status) && WEXITSTATUS(status) == (c.unwritable ? 1 : 0);
  };
  // Standard error has the report, where a box would have shown it or that
  // the box showed.
  const std::string said = c.unwritable ? Literally(std::string("Arghhhhh...\nIOException:  ") +
                                                    ORVENDALE_SHORT_VERSION + "\n" + report_line + "\n\n")
                                        : std::string();
  EXPECT_EXIT(RunProgram(c), ended, said);
  ASSERT_FALSE(start_file_.empty());

  std::string written = start_file_;
  if (!c.EndsAtOnce() && !c.unwritable) {
    // Line 6, the oscillator entry, holds what was typed.
    std::size_t at = 0;
    for (int line = 1; line < 6; ++line) at = written.find('\n', at) + 1;
    written.replace(at, written.find('\n', at) - at, kTyped);
    ASSERT_NE(written, start_file_);
  }
  EXPECT_EQ(ReadAll(SettingsFile()), written);
  EXPECT_EQ(ReadAll(Unwritable()), "a file where the folder should be\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(prefs_), {}), 2) << "no temporary left";
}

INSTANTIATE_TEST_SUITE_P(, EndedBySignal,
                         ::testing::Values(Case{"Term", SIGTERM, 0, false, false}, Case{"Hup", SIGHUP, 0, false, false},
                                           Case{"Int", SIGINT, 0, false, false},
                                           Case{"TermUnwritable", SIGTERM, 0, true, false},
                                           Case{"TermTwice", SIGTERM, SIGTERM, false, false},
                                           Case{"IntTwice", SIGINT, SIGINT, false, false},
                                           // a terminal closed, and a session logged out of
                                           Case{"HupTwice", SIGHUP, SIGHUP, false, false},
                                           Case{"TermThenHup", SIGTERM, SIGHUP, false, false},
                                           Case{"TermToTheReportBox", SIGTERM, 0, true, true}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qt_test
