// Start-up, shut-down and the settings file; the error report; the menu bar.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "app_fixture.h"
#include "child_run.h"
#include "settings_lines.h"
#include "toolkit/errors.h"
#include "toolkit/menu.h"
#include "toolkit/process_signals.h"
#include "version.h"

namespace orv::testing {
namespace {

// Splits the file's bytes at each '\n' with nothing else stripped, so "a\nb\n" gives {"a", "b"}. A
// file that cannot be opened reads as empty and gives no lines.
std::vector<std::string> ReadLines(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::string content((std::istreambuf_iterator<char>(in)), {});
  std::vector<std::string> lines;
  std::string line;
  for (char c : content) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // Text after the last '\n' is not returned; "a\nb" gives {"a"} and fails here, so a settings
  // file cut short at its end is caught.
  EXPECT_TRUE(line.empty()) << "the last line has its line ending";
  return lines;
}

using StartUp = AppFixture;

TEST_F(StartUp, OneMainWindowWhicheverStepComesFirst) {
  WinApp& first = win();
  // Repeating the late step must not open a second window; the front end must also have been asked
  // to open exactly one.
  LateStartup();  // the late step again finds the same window
  EXPECT_EQ(&win(), &first);
  EXPECT_EQ(app().OpenWindows().size(), 1u);
  EXPECT_EQ(front_.opened.size(), 1u);
  EXPECT_EQ(&app(), &global::App());
  EXPECT_TRUE(app().AutoQuit());
}

TEST_F(StartUp, OpenEventRecordsGeometryAndDefaults) {
  EXPECT_EQ(app().pwh, "463");
  EXPECT_EQ(app().pww, "700");
  EXPECT_EQ(app().pwt, std::to_string(win().Top()));
  EXPECT_EQ(app().p_c_fosc, "8000000");
  EXPECT_EQ(app().p_dac_vsp, "4.096");
  EXPECT_EQ(app().p_dac_vsn, "0.000");
  EXPECT_EQ(app().p_adc2_acq, "8000");
  EXPECT_EQ(app().p_pwm2_periodreg, "65535");
  EXPECT_EQ(win().fosc, 8000000u);
  // The settings path is known from the start, but the file is written only when the application
  // ends.
  EXPECT_FALSE(SettingsFile().empty());
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));  // nothing written before the end
}

TEST_F(StartUp, ClosingTheWindowWritesTheSettingsOnce) {
  win().UserClose();
  EXPECT_TRUE(app().Ended());
  EXPECT_TRUE(front_.ended);
  const auto lines = ReadLines(SettingsFile());
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[2], "463");
  EXPECT_EQ(lines[3], "700");
  EXPECT_EQ(lines[4], "0");
  EXPECT_EQ(lines[5], "8000000");
  EXPECT_EQ(lines[41], "4.096");
  EXPECT_EQ(lines[43], "0");

  // The file is removed before a second Quit so that a second write would show; none may appear.
  std::filesystem::remove(SettingsFile());
  app().Quit();  // the close event runs once only
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
}

TEST_F(StartUp, CloseWindowCommandEndsTheApplication) {
  // The File menu's Close Window item, looked up by name with index 0.
  tk::MenuItem* close = global::MenuBar1().Lookup("CloseItem", 0);
  ASSERT_NE(close, nullptr);
  EXPECT_TRUE(app().ChooseMenuItem(*close));
  EXPECT_TRUE(app().Ended());
  EXPECT_EQ(ReadLines(SettingsFile()).size(), 44u);
}

TEST_F(StartUp, EmptySettingsAndNegativeCoordinatesAreWrittenAsTheyStand) {
  app().p_c_fosc = "";
  app().p_tmr0_other = "";
  // Negative window coordinates and empty settings must go out unchanged, as "-7", "-20" and empty
  // lines, not as defaults.
  win().SetLeft(-20);
  win().SetTop(-7);
  win().SetHeight(500);
  app().Quit();
  const auto lines = ReadLines(SettingsFile());
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[0], "-7");
  EXPECT_EQ(lines[1], "-20");
  EXPECT_EQ(lines[2], "500");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[8], "");
}

TEST_F(StartUp, AMissingPreferencesFolderIsCreated) {
  const auto nested = prefs_ / "not" / "yet";
  ::setenv("XDG_CONFIG_HOME", nested.c_str(), 1);
  app().Quit();
  EXPECT_EQ(ReadLines(nested / kSettingsFileName).size(), 44u);
  EXPECT_TRUE(front_.messages.empty());
}

// A run killed while it saved left its temporary file; this run's save
// takes it away, and only it.
TEST_F(StartUp, ClosingRemovesTheTemporaryOfARunKilledWhileSaving) {
  // The leftover temporary file and an unrelated file share the folder. After the close only the
  // settings file and the unrelated file may remain.
  std::ofstream(prefs_ / ".Orvendale prefs.k1LLed") << "8000000\n0\n";
  std::ofstream(prefs_ / "other program.conf") << "kept";
  win().UserClose();
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(prefs_)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Orvendale prefs", "other program.conf"}));
}

// Unlike ReadLines, this keeps the part after the last '\n' and starts from one empty line, so ""
// gives {""} and "a\n" gives {"a", ""}.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

// Counts the direct entries of the folder. std::filesystem::directory_iterator throws if the
// folder is missing.
std::size_t EntriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

// The event loop of these tests: the user runs the program, something breaks
// the preferences folder, and the user closes the window.
std::function<void()> g_before_close;
// Serves as the event loop given to RunApplication. It runs the test's hook, closes the main
// window so the close-time save happens, and returns 0 as the loop's status.
int CloseTheWindow() {
  if (g_before_close) g_before_close();
  global::WinApp().UserClose();
  return 0;
}

// An environment variable put back as it was at the end of the scope.
class SavedEnv {
 public:
  // Only the pointer to the name is kept, so the name must outlive this object. A variable that
  // was unset is unset again by the destructor.
  explicit SavedEnv(const char* name) : name_(name) {
    const char* v = std::getenv(name);
    if (v != nullptr) value_ = v;
  }
  ~SavedEnv() {
    if (value_) ::setenv(name_, value_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> value_;
};

class SettingsWriteFailure : public AppFixture {
 protected:
  // The fixture does not start the application; each test runs it through RunApplication, as main
  // does.
  SettingsWriteFailure() { start_ = false; }
  void TearDown() override {
    // The hook is cleared so a later run cannot call a lambda whose captured locals are gone.
    g_before_close = nullptr;
    AppFixture::TearDown();
  }
  // Runs the program as main does, up to its exit status.
  int RunAndClose(std::function<void()> before_close) {
    g_before_close = std::move(before_close);
    return RunApplication(front_, &CloseTheWindow);
  }
  // The lines of the one report shown.
  std::vector<std::string> Report() {
    // Exactly one report is expected. With none, an empty list is returned, so ExpectReport's size
    // check fails instead of reading past the end.
    EXPECT_EQ(front_.messages.size(), 1u);
    return front_.messages.empty() ? std::vector<std::string>{} : SplitLines(front_.messages[0]);
  }
  // Runs the program as main does in a child process, after `in_child` (which
  // may _exit the child with 77 to skip the test): the child's wait status
  // and the report it showed.
  // Runs the program as main does in a child process, once `prepare` has set
  // the child up (0, or the status that ends the child at once): the child's
  // end, with the report it showed among the messages.
  ChildEnd RunAndCloseInChild(const std::function<int()>& prepare) {
    const ChildEnd end = RunInChild([&](std::string& report) {
      // A nonzero result from prepare ends the child at once with that status, without running the
      // program.
      if (const int refused = prepare()) return refused;
      const int status = RunApplication(front_, &CloseTheWindow);
      if (!front_.messages.empty()) report = front_.messages[0];
      return status;
    });
    // The child's report is copied into the parent's messages, so Report and ExpectReport read it
    // as in the in-process tests.
    front_.messages = {end.said};
    return end;
  }
  // Checks the report's head: the fixed first line, the class name with two spaces and the short
  // version, the error's message, and a blank line. Any call stack after it is not checked.
  void ExpectReport(const std::string& class_name, const std::string& message) {
    const auto lines = Report();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Arghhhhh...");
    EXPECT_EQ(lines[1], class_name + ":  " + ORVENDALE_SHORT_VERSION);
    EXPECT_EQ(lines[2], message);
    EXPECT_EQ(lines[3], "");
  }
};

TEST_F(SettingsWriteFailure, AFileWhereTheFolderShouldBe) {
  const auto file = prefs_ / "config";
  std::ofstream(file) << "a file, not a folder\n";
  // Both the file itself and a path beneath it are tried as the folder. Each must fail with "Not a
  // directory" and leave the file and the folder as they were.
  for (const auto& folder : {file, file / "deeper"}) {
    SCOPED_TRACE(folder);
    front_.messages.clear();
    const int status = RunAndClose([&] { ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1); });
    EXPECT_NE(status, 0);
    ExpectReport("IOException", "cannot write \"" + (folder / kSettingsFileName).string() + "\": Not a directory");
    EXPECT_EQ(ReadAll(file), "a file, not a folder\n");
    EXPECT_EQ(EntriesIn(prefs_), 1u);
    // Each loop pass runs the program anew, so the instance from the previous run is destroyed
    // first.
    DestroyAppInstance();
  }
}

TEST_F(SettingsWriteFailure, NoHomeFolder) {
  // HOME is put back when the test ends. With both variables unset the report names only the file
  // and gives a NilObjectException.
  const SavedEnv home("HOME");
  const int status = RunAndClose([] {
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("HOME");
  });
  EXPECT_NE(status, 0);
  ExpectReport("NilObjectException", "cannot write \"Orvendale prefs\": no home folder: set HOME or XDG_CONFIG_HOME");
  EXPECT_EQ(EntriesIn(prefs_), 0u);
}

TEST_F(SettingsWriteFailure, AFullDiskKeepsThePreviousFileWhole) {
  std::string old;
  for (int i = 0; i < 44; ++i) old += "old " + std::to_string(i) + "\n";
  std::ofstream(SettingsFile(), std::ios::binary) << old;
  // A file-size limit fails the write the way a full disk does, even for root.
  struct rlimit saved {};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, SIG_IGN);
  // The limit is set inside the hook, so it applies only to the save at close. SIGXFSZ is ignored
  // so the write fails with "File too large" instead of killing the test process.
  const int status = RunAndClose([&saved] {
    struct rlimit tiny = saved;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
  });
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::signal(SIGXFSZ, SIG_DFL);

  EXPECT_NE(status, 0);
  ExpectReport("IOException", "cannot write \"" + SettingsFile().string() + "\": File too large");
  EXPECT_EQ(ReadAll(SettingsFile()), old);
  // The failed save must leave the old 44 lines whole and no temporary file beside them.
  EXPECT_EQ(EntriesIn(prefs_), 1u) << "no temporary left";
}

TEST_F(SettingsWriteFailure, AFolderTheUserMayNotWrite) {
  const std::string old = "old settings\n";
  std::ofstream(SettingsFile(), std::ios::binary) << old;
  // The owner keeps write access, but the child runs as another user, for whom the folder allows
  // only reading and entering.
  std::filesystem::permissions(prefs_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                           std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                                           std::filesystem::perms::others_exec);
  const ChildEnd end = RunAndCloseInChild([] { return BecomeNobody() ? 0 : kCannotBecomeNobody; });
  ASSERT_TRUE(end.exited);
  // A child that could not switch user ends with kCannotBecomeNobody, and the test is skipped.
  if (end.status == kCannotBecomeNobody) GTEST_SKIP() << "cannot run as another user here";
  EXPECT_EQ(end.status, 1);
  ExpectReport("IOException", "cannot write \"" + SettingsFile().string() + "\": Permission denied");
  EXPECT_EQ(ReadAll(SettingsFile()), old);
  EXPECT_EQ(EntriesIn(prefs_), 1u);
}

// Under a file-size limit of 0 the system raises SIGXFSZ at the first byte
// written; the program ignores it, as main sets it up, and reports the write.
TEST_F(SettingsWriteFailure, AFileSizeLimitIsReportedNotFatal) {
  const std::string old = "old settings\n";
  std::ofstream(SettingsFile(), std::ios::binary) << old;
  // The child's status when the limit cannot be set, so that case is told apart from a failed
  // save, which ends with status 1.
  constexpr int kNoLimit = 77;
  const ChildEnd end = RunAndCloseInChild([] {
    // Without this, the first byte written would end the child by SIGXFSZ, and the check on
    // end.exited below would fail.
    tk::IgnoreSignalsOfFailedWrites();
    struct rlimit none {};
    ::getrlimit(RLIMIT_FSIZE, &none);
    none.rlim_cur = 0;
    return ::setrlimit(RLIMIT_FSIZE, &none) == 0 ? 0 : kNoLimit;
  });
  ASSERT_TRUE(end.exited) << "ended by signal " << end.status;
  ASSERT_NE(end.status, kNoLimit) << "no file-size limit";
  EXPECT_EQ(end.status, 1);
  ExpectReport("IOException", "cannot write \"" + SettingsFile().string() + "\": File too large");
  EXPECT_EQ(ReadAll(SettingsFile()), old);
  EXPECT_EQ(EntriesIn(prefs_), 1u) << "no temporary left";
}

TEST(ErrorReport, TextOfTheMessage) {
  // The text is the fixed first line, then the class name with two spaces and the version, then
  // the message line (empty when there is none), then a blank line, then the stack entries joined
  // by '\n' with no newline at the end. An empty stack therefore leaves the text ending in "\n\n".
  EXPECT_EQ(UnhandledErrorText("NilObjectException", "0.1.0", "", {"WinApp::Calculate_NCO", "main"}),
            "Arghhhhh...\nNilObjectException:  0.1.0\n\nWinApp::Calculate_NCO\nmain");
  EXPECT_EQ(UnhandledErrorText("OutOfBoundsException", "0.1.0", "", {}),
            "Arghhhhh...\nOutOfBoundsException:  0.1.0\n\n");
  EXPECT_EQ(UnhandledErrorText("IOException", "", "", {"a"}), "Arghhhhh...\nIOException:  \n\na");
  // The error's own message stands on a line of its own after the class name.
  EXPECT_EQ(UnhandledErrorText("IOException", "0.1.0", "cannot write \"/x/Orvendale prefs\": Permission denied",
                               {"App::Event_Close", "main"}),
            "Arghhhhh...\nIOException:  0.1.0\ncannot write \"/x/Orvendale prefs\": Permission denied\n\n"
            "App::Event_Close\nmain");
  EXPECT_EQ(UnhandledErrorText("NilObjectException", "0.1.0", "no control named x", {}),
            "Arghhhhh...\nNilObjectException:  0.1.0\nno control named x\n\n");
}

using Report = AppFixture;

TEST_F(Report, AnErrorInAHandlerIsShownAndEndsTheApplication) {
  // A handler that reaches a control that is not there.
  app().Guard([this] { static_cast<void>(tk::ControlAs<tk::Label>(win(), "Label_missing")); });
  ASSERT_EQ(front_.messages.size(), 1u);
  const std::string head =
      "Arghhhhh...\nNilObjectException:  " + app().ShortVersion() + "\nno control named Label_missing\n\n";
  EXPECT_EQ(front_.messages[0].substr(0, head.size()), head);
  EXPECT_GT(front_.messages[0].size(), head.size()) << "the call stack follows";
  EXPECT_TRUE(app().Ended());
  EXPECT_NE(app().ExitStatus(), 0);
  // An unhandled error ends the run without the close-time save.
  EXPECT_FALSE(std::filesystem::exists(SettingsFile())) << "no settings written after an unhandled error";
}

TEST_F(Report, NoErrorObjectShowsNothing) {
  // A null error shows no message but still ends the application.
  app().ReportUnhandled(nullptr);
  EXPECT_TRUE(front_.messages.empty());
  EXPECT_TRUE(app().Ended());
}

TEST(MenuBar, TwoMenusBuiltOnce) {
  MenuBar1& bar = global::MenuBar1();
  // Both calls must return the same bar; the menus are built only once.
  EXPECT_EQ(&global::MenuBar1(), &bar);
  ASSERT_EQ(bar.Count(), 2);
  EXPECT_EQ(bar.Item(0).Text(), "File");
  EXPECT_EQ(bar.Item(1).Text(), "Window");
  ASSERT_EQ(bar.Item(0).Count(), 1);
  EXPECT_EQ(bar.Item(0).Item(0).Text(), "Close Window");
  EXPECT_EQ(bar.Item(0).Item(0).KeyboardShortcut(), "Cmd+W");
  EXPECT_EQ(bar.Item(0).Item(0).Index(), 0);
  ASSERT_EQ(bar.Item(1).Count(), 2);
  EXPECT_EQ(bar.Item(1).Item(0).Text(), "Minimize");
  EXPECT_EQ(bar.Item(1).Item(0).KeyboardShortcut(), "Cmd+M");
  EXPECT_EQ(bar.Item(1).Item(1).Text(), "Zoom");
  EXPECT_EQ(bar.Item(1).Item(1).KeyboardShortcut(), "");
  // Close Window carries index 0, while Zoom carries no index at all.
  EXPECT_FALSE(bar.Item(1).Item(1).Index().has_value());
}

class Commands : public AppFixture {
 protected:
  // Not started, so each test decides which start-up steps run.
  Commands() { start_ = false; }
};

TEST_F(Commands, AWindowCommandWithoutAWindowCreatesIt) {
  EarlyStartup();
  app().SetFrontEnd(&front_);
  EXPECT_EQ(app().FindWindow<WinApp>(), nullptr);
  // Minimize with no main window open must create the window and then act on it.
  EXPECT_TRUE(app().ChooseMenuItem(*global::MenuBar1().Lookup("MinimizeItem")));
  ASSERT_NE(app().FindWindow<WinApp>(), nullptr);
  EXPECT_TRUE(win().Minimized());
  EXPECT_TRUE(app().ChooseMenuItem(*global::MenuBar1().Lookup("ZoomItem")));
  EXPECT_TRUE(win().Zoomed());
  EXPECT_EQ(win().MenuBar(), app().MenuBar());
  WinApp& w = win();
  // The close handler ignores the index it is given.
  EXPECT_TRUE(app().CloseItem_Action(7));  // any index closes alike
  EXPECT_TRUE(w.Closed());
  EXPECT_EQ(app().FindWindow<WinApp>(), nullptr);
}

TEST_F(Commands, TheWindowOpensWithItsOwnSettings) {
  EarlyStartup();
  WinApp& w = global::WinApp();
  EXPECT_EQ(w.Width(), 700);
  EXPECT_EQ(w.Height(), 463);
  EXPECT_EQ(w.MinWidth(), 700);
  EXPECT_EQ(w.MinHeight(), 463);
  EXPECT_EQ(w.MaxWidth(), 32000);
  EXPECT_EQ(w.Title(), "Orvendale");
  EXPECT_TRUE(w.CloseButton() && w.MinimizeButton() && w.MaximizeButton() && w.Resizeable());
  EXPECT_FALSE(w.FullScreenButton());
  // With only the early step run, Fosc is 0 and every setting in file order is still empty.
  EXPECT_EQ(w.fosc, 0u);
  for (const std::string& s : app().SettingsInFileOrder()) EXPECT_EQ(s, "");
}

TEST_F(Commands, CautionPictureOpenedOnceAndRetriedWhileMissing) {
  // The picture is missing here, so each call looks again and gets null.
  tk::SetResourcesFolder(prefs_);  // no picture there
  EXPECT_EQ(global::Icon_caution(), nullptr);
  EXPECT_EQ(global::Icon_caution(), nullptr);
  tk::SetResourcesFolder(ResourcesForTests());  // now it can be found
  const auto picture = global::Icon_caution();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 20);
  EXPECT_EQ(picture->Height(), 20);
  tk::SetResourcesFolder(prefs_);
  // Once loaded, the same picture is returned even after the folder points where it is missing.
  EXPECT_EQ(global::Icon_caution(), picture) << "kept once loaded";
}

}  // namespace
}  // namespace orv::testing
