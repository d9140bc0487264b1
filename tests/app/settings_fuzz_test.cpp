// Damaged settings files: seeded random and mutated files, each
// started headless and closed again. None may stop the program or upset a
// sanitizer; the file written at the end holds 44 lines, each in its stored
// form (tests/stored_form.h), and a second start on that file writes it back
// byte for byte. Now and then a folder stands in the file's place: the start
// takes the defaults, and the close's failure to write is the one report
// expected. ORVENDALE_FUZZ_ITERATIONS, ORVENDALE_FUZZ_SEED and
// ORVENDALE_FUZZ_REPLAY make the run longer, another, or one file again.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "damaged_settings.h"
#include "fuzz_support.h"
#include "live_results.h"
#include "settings_lines.h"
#include "stored_form.h"

namespace orv::testing {
namespace {

// The lines of a file the program wrote: each ended by LF, nothing after the
// last; false when it is not so.
bool SplitWritten(const std::string& content, std::vector<std::string>& lines) {
  lines.clear();
  std::size_t start = 0;
  while (start < content.size()) {
    const std::size_t end = content.find('\n', start);
    if (end == std::string::npos) return false;
    lines.push_back(content.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

// The report the close gives when a folder stands in the settings file's
// place: the writer's error, which goes to the unhandled-error report.
bool IsCannotWriteReport(const std::string& message, const std::filesystem::path& file) {
  const std::string head = "Arghhhhh...\nIOException:  ";
  const std::string reason = "\ncannot write \"" + file.string() + "\": Is a directory\n";
  return message.compare(0, head.size(), head) == 0 && message.find(reason) != std::string::npos;
}

constexpr int kParts = 4;

class SettingsFuzz : public AppFixture, public ::testing::WithParamInterface<int> {
 protected:
  SettingsFuzz() { start_ = false; }

  void Start() {
    DestroyAppInstance();
    front_.messages.clear();
    front_.opened.clear();
    RunApplication(front_, nullptr);
  }

  // After a start: empty when the program runs, nothing was reported, every
  // setting is in its stored form and every live result follows its inputs.
  std::string StartFault() {
    if (!front_.messages.empty()) return "reported: " + front_.messages.front();
    if (app().Ended()) return "ended";
    std::string fault = StoredFormFault(app().SettingsInFileOrder(), win());
    if (!fault.empty()) return "settings record: " + fault;
    fault = StaleLiveResult(win());
    if (!fault.empty()) return "stale: " + fault;
    return {};
  }

  // Starts on the file in place and closes again; the file written then, and
  // in `window` the window that was closed. Empty, with a failure added, when
  // the start or the close went wrong.
  std::string StartAndClose(const char* which, const std::string& context, WinApp*& window) {
    Start();
    if (const std::string fault = StartFault(); !fault.empty()) {
      ADD_FAILURE() << which << " start: " << fault << "\n" << context;
      return {};
    }
    window = &win();
    window->UserClose();
    if (!app().Ended() || !front_.messages.empty()) {
      ADD_FAILURE() << which << " close: " << (front_.messages.empty() ? "still running" : front_.messages.front())
                    << "\n"
                    << context;
      return {};
    }
    return ReadAll(SettingsFile());
  }

  // A folder in the file's place cannot be read: the start takes the
  // defaults. It cannot be replaced either: the close reports the writer's
  // error, as that error is meant to, and leaves the folder as it was.
  void FolderInPlace(const std::string& context) {
    std::filesystem::create_directory(SettingsFile());
    std::ofstream(SettingsFile() / "inside") << "kept";
    Start();
    if (const std::string fault = StartFault(); !fault.empty()) {
      ADD_FAILURE() << "start with a folder in place: " << fault << "\n" << context;
      return;
    }
    win().UserClose();
    EXPECT_TRUE(app().Ended());
    EXPECT_EQ(app().ExitStatus(), 1);
    EXPECT_EQ(front_.messages.size(), 1u);
    if (front_.messages.empty() || !IsCannotWriteReport(front_.messages.front(), SettingsFile())) {
      ADD_FAILURE() << "close with a folder in place: "
                    << (front_.messages.empty() ? std::string("no report") : front_.messages.front()) << "\n"
                    << context;
    }
    EXPECT_EQ(ReadAll(SettingsFile() / "inside"), "kept");
    std::filesystem::remove_all(SettingsFile());
  }
};

TEST_P(SettingsFuzz, DamagedFilesStartAndComeBackInTheirStoredForm) {
  StepLog log("settings file");
  for (const std::uint64_t seed : FuzzSeeds(24001, 120, GetParam(), kParts)) {
    Rng rng(seed);
    log.Begin(seed);
    std::filesystem::remove(SettingsFile());
    if (rng.OneIn(50)) {
      log.Add("a folder in the file's place");
      FolderInPlace(log.Text());
      if (HasFailure()) break;
      continue;
    }

    const std::string damaged = DamagedFile(rng);
    // Known screens move a window that is on none of them; without any, the
    // position stays as the file gave it. Both starts see the same screens.
    front_.screens.clear();
    if (rng.OneIn(2)) front_.screens.push_back({0, 0, 1280, 800});
    if (rng.OneIn(4)) front_.screens.push_back({-1920, -200, 1920, 1080});
    log.Add("file " + Shown(damaged, 300) + ", " + std::to_string(front_.screens.size()) + " screens");
    const std::string context = log.Text();
    std::ofstream(SettingsFile(), std::ios::binary) << damaged;

    WinApp* closed = nullptr;
    const std::string first = StartAndClose("first", context, closed);
    if (first.empty()) break;
    std::vector<std::string> lines;
    if (!SplitWritten(first, lines)) {
      ADD_FAILURE() << "the written file's last line has no line ending\n" << context;
      break;
    }
    if (const std::string fault = StoredFormFault(lines, *closed); !fault.empty()) {
      ADD_FAILURE() << "written file: " << fault << "\n" << context;
      break;
    }

    const std::string second = StartAndClose("second", context, closed);
    if (second != first) {
      ADD_FAILURE() << "a second start wrote another file: " << Shown(second, 400) << "\nfirst " << Shown(first, 400)
                    << "\n"
                    << context;
      break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Part, SettingsFuzz, ::testing::Range(0, kParts));

}  // namespace
}  // namespace orv::testing
