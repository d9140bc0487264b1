// The settings file at its edges: a file the start could not read is never
// replaced, and a huge file costs a start no more than its 44 lines do.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "child_run.h"
#include "settings_lines.h"
#include "version.h"

namespace orv::testing {
namespace {

namespace fs = std::filesystem;

// The bytes this process has read so far, through any call; -1 where the
// system does not count them.
long BytesRead() {
  std::ifstream io("/proc/self/io");
  for (std::string key; io >> key;) {
    long value = 0;
    io >> value;
    if (key == "rchar:") return value;
  }
  return -1;
}

class SettingsFileEdges : public AppFixture {
 protected:
  SettingsFileEdges() { start_ = false; }

  void WriteFile(const std::string& content) { std::ofstream(SettingsFile(), std::ios::binary) << content; }

  // Starts as main does, then closes the window; the status main would
  // return, with the report and the oscillator the start found in `said`.
  int StartAndClose(std::string& said) {
    const int status = RunApplication(front_, nullptr);
    if (status != 0) return status;
    said = win().TextField_c_fosc().Text() + "\n";
    win().UserClose();
    if (!front_.messages.empty()) said += front_.messages[0];
    return app().ExitStatus();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(prefs_)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// Mode 000, or another user's private file: the start takes the defaults, and
// the close reports the file and leaves it exactly as it was.
TEST_F(SettingsFileEdges, AFileTheStartCouldNotReadIsLeftAsItIs) {
  const struct {
    const char* what;
    mode_t mode;
    bool owned_by_the_user;
  } cases[] = {{"the user's own file with no permissions", 0000, true}, {"another user's private file", 0600, false}};
  const std::string content = Joined(ChangedLines(), "\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(SettingsFile());
    // The folder is the user's: without the rule the close could replace the file.
    if (::geteuid() == 0) ASSERT_EQ(::chown(prefs_.c_str(), kNobody, kNobody), 0);
    WriteFile(content);
    ASSERT_EQ(::chmod(SettingsFile().c_str(), c.mode), 0);
    const bool root = ::geteuid() == 0;
    // Without root no file of another user can be made.
    if (!root && !c.owned_by_the_user) continue;
    if (c.owned_by_the_user && root) ASSERT_EQ(::chown(SettingsFile().c_str(), kNobody, kNobody), 0);
    const timespec long_ago[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, SettingsFile().c_str(), long_ago, 0), 0);
    struct stat before {};
    ASSERT_EQ(::stat(SettingsFile().c_str(), &before), 0);

    const ChildEnd end = RunInChild([this, root](std::string& said) {
      if (root && !BecomeNobody()) return kCannotBecomeNobody;
      return StartAndClose(said);
    });
    ASSERT_TRUE(end.exited);
    if (end.status == kCannotBecomeNobody) GTEST_SKIP() << "cannot run as another user here";
    EXPECT_EQ(end.status, 1);
    const std::string report = "8000000\nArghhhhh...\nIOException:  " + std::string(ORVENDALE_SHORT_VERSION) +
                               "\ncannot read \"" + SettingsFile().string() +
                               "\": Permission denied; it was left as it is\n\n";
    EXPECT_EQ(end.said.substr(0, report.size()), report) << "started on the defaults, then reported";

    struct stat after {};
    ASSERT_EQ(::stat(SettingsFile().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    ::chmod(SettingsFile().c_str(), 0600);
    EXPECT_EQ(ReadAll(SettingsFile()), content);
    EXPECT_EQ(Names(), std::vector<std::string>{kSettingsFileName}) << "no temporary left";
  }
}

// 44 good lines followed by a long tail of NUL bytes, or one line without an
// end: a sparse 64 MiB file of either kind starts like a small one. The start
// may not read the 64 MiB; its peak memory shows whether it did (an address
// space limit cannot be set under the address sanitizer, which reserves
// terabytes).
TEST_F(SettingsFileEdges, AHugeFileCostsNoMoreThanItsLines) {
  constexpr off_t kTail = off_t{64} << 20;
  // The one line's end lies past all the start reads: it is not read, and
  // every setting keeps its default.
  const struct {
    const char* what;
    std::string head;
    std::vector<std::string> written;  // the window's place aside
    bool top_restored;
  } cases[] = {{"44 lines and a long tail", Joined(ChangedLines(), "\n"), ChangedLines(), true},
               {"one line without an end", "", DesignLines(), false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(c.head);
    ASSERT_EQ(::truncate(SettingsFile().c_str(), static_cast<off_t>(c.head.size()) + kTail), 0);
    const ChildEnd end = RunInChild([this](std::string& said) {
      // A start on a small file first, so the one measured adds only what the
      // big one costs.
      const fs::path small = prefs_ / "small";
      fs::rename(SettingsFile(), small);
      std::string ignored;
      if (StartAndClose(ignored) != 0) return 2;
      DestroyAppInstance();
      fs::rename(small, SettingsFile());
      struct rusage usage {};
      ::getrusage(RUSAGE_SELF, &usage);
      const long peak = usage.ru_maxrss;
      const long read = BytesRead();
      const int status = StartAndClose(said);
      ::getrusage(RUSAGE_SELF, &usage);
      said = std::to_string(usage.ru_maxrss - peak) + " " + std::to_string(BytesRead() - read);
      return status;
    });
    ASSERT_TRUE(end.exited);
    EXPECT_EQ(end.status, 0);
    long more_memory = 0;
    long more_read = 0;
    std::istringstream(end.said) >> more_memory >> more_read;
    EXPECT_LT(more_memory, 16 * 1024) << "kilobytes more at the peak";
    // The pictures and fonts a start loads are read once, by the first start.
    EXPECT_LT(more_read, 8 << 20) << "bytes read by the start";
    std::vector<std::string> written;
    for (std::string line; const char ch : ReadAll(SettingsFile())) {
      if (ch != '\n') {
        line += ch;
        continue;
      }
      written.push_back(line);
      line.clear();
    }
    ASSERT_EQ(written.size(), 44u);
    if (c.top_restored) EXPECT_EQ(written[0], c.written[0]);
    EXPECT_EQ(std::vector<std::string>(written.begin() + 2, written.end()),
              std::vector<std::string>(c.written.begin() + 2, c.written.end()));
  }
}

}  // namespace
}  // namespace orv::testing
