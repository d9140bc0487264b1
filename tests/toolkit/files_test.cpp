// Files: line endings when reading, whole replacement when writing, pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "child_run.h"
#include "fuzz_support.h"
#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/picture.h"
#include "toolkit/process_signals.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tk_files_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const fs::path& p, const std::string& content) { std::ofstream(p, std::ios::binary) << content; }
  std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path dir_;
};

TEST_F(FilesTest, ReadLineAcceptsEveryLineEnding) {
  Write(dir_ / "f", "a\nb\r\nc\rd\r\n\r\ne");
  auto in = tk::TextInputStream::Open(tk::FolderItem(dir_ / "f"));
  for (const char* expected : {"a", "b", "c", "d", "", "e"}) EXPECT_EQ(in.ReadLine(), expected);
  EXPECT_TRUE(in.EndOfFile());
  EXPECT_EQ(in.ReadLine(), std::nullopt);  // past the end: no line
}

// A line holds what an entry can: 32,767 characters, a character being one
// UTF-8 sequence; the rest of a longer line is passed over and the next line
// is read as usual. A CRLF split between two reads of the file is one ending.
TEST_F(FilesTest, ALongLineIsCutToWhatAnEntryHolds) {
  std::string micro;
  for (int i = 0; i < 40000; ++i) micro += "\xC2\xB5";
  const std::string loose(200000, '\x80');  // bytes that start no character
  Write(dir_ / "f", std::string(40000, 'a') + "\n" + micro + "\n" + loose + "\nnext\n");
  auto in = tk::TextInputStream::Open(tk::FolderItem(dir_ / "f"));
  EXPECT_EQ(in.ReadLine(), std::string(32767, 'a'));
  EXPECT_EQ(in.ReadLine(), micro.substr(0, 2 * 32767));
  EXPECT_EQ(in.ReadLine(), std::string(4 * 32767, '\x80'));
  EXPECT_EQ(in.ReadLine(), "next");
  EXPECT_TRUE(in.EndOfFile());

  // Lines of 30,001 + 30,001 + 5,533 bytes put the CR last in the first 64 KiB.
  Write(dir_ / "g", std::string(30000, 'a') + "\n" + std::string(30000, 'b') + "\n" + std::string(5533, 'c') + "\r\nd");
  auto split = tk::TextInputStream::Open(tk::FolderItem(dir_ / "g"));
  for (const std::string& expected :
       {std::string(30000, 'a'), std::string(30000, 'b'), std::string(5533, 'c'), std::string("d")}) {
    EXPECT_EQ(split.ReadLine(), expected);
  }
  EXPECT_TRUE(split.EndOfFile());
}

// Past the byte limit the file counts as ended; a line whose end lies past it
// is not read at all, since a part of it could read as another number.
TEST_F(FilesTest, ReadingStopsAtTheByteLimit) {
  const struct {
    const char* content;
    std::uint64_t limit;
    std::vector<std::string> lines;
  } cases[] = {
      {"12345\n67890\nabc\n", 10, {"12345"}},  // "6789" is a part of "67890"
      {"12345\n6789", 10, {"12345", "6789"}},  // the file ends at the limit
      {"12345\n6789\n", 11, {"12345", "6789"}},
      {"12345\n6789\n", 10, {"12345"}},  // its end is the byte past the limit
      {"12345\n", 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.content << " within " << c.limit);
    Write(dir_ / "f", c.content);
    auto in = tk::TextInputStream::Open(tk::FolderItem(dir_ / "f"), c.limit);
    std::vector<std::string> lines;
    while (const std::optional<std::string> line = in.ReadLine()) lines.push_back(*line);
    EXPECT_EQ(lines, c.lines);
    EXPECT_TRUE(in.EndOfFile());
  }
}

TEST_F(FilesTest, OpeningAMissingFileIsAnError) {
  EXPECT_THROW(tk::TextInputStream::Open(tk::FolderItem(dir_ / "missing")), tk::IOException);
}

TEST_F(FilesTest, AFolderCannotBeReadAsAFile) {
  fs::create_directory(dir_ / "folder");
  try {
    tk::TextInputStream::Open(tk::FolderItem(dir_ / "folder"));
    ADD_FAILURE() << "no error";
  } catch (const tk::IOException& e) {
    EXPECT_EQ(e.Message(), "cannot read \"" + (dir_ / "folder").string() + "\": Is a directory");
  }
}

// Neither a FIFO (which would block the open) nor a device (which never
// ends) is read: both are refused at once.
TEST_F(FilesTest, OnlyARegularFileIsRead) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir_ / "zero");
  for (const char* name : {"fifo", "zero"}) {
    try {
      tk::TextInputStream::Open(tk::FolderItem(dir_ / name));
      ADD_FAILURE() << name << ": no error";
    } catch (const tk::IOException& e) {
      EXPECT_EQ(e.Message(), "cannot read \"" + (dir_ / name).string() + "\": not a regular file");
    }
  }
}

TEST_F(FilesTest, ReplaceWritesEveryLineWithItsEnding) {
  const tk::FolderItem file = tk::FolderItem(dir_).Child("Orvendale prefs");
  Write(file.Path(), "old\n");
  tk::ReplaceFileWithLines(file, {"1", "", "-20", ""});
  EXPECT_EQ(Read(file.Path()), "1\n\n-20\n\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The message of the error a replacement throws, or "" when it succeeds.
std::string ReplaceError(const fs::path& file, const std::vector<std::string>& lines) {
  try {
    tk::ReplaceFileWithLines(tk::FolderItem(file), lines);
  } catch (const tk::IOException& e) {
    return e.Message();
  }
  return "";
}

TEST_F(FilesTest, AFailedReplaceKeepsTheOldFileAndLeavesNoTemporary) {
  // The target is a folder with content: the rename cannot replace it.
  fs::create_directories(dir_ / "target" / "inside");
  EXPECT_EQ(ReplaceError(dir_ / "target", {"x"}),
            "cannot write \"" + (dir_ / "target").string() + "\": Is a directory");
  EXPECT_TRUE(fs::is_directory(dir_ / "target" / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
}

// A replacement is the same file to the user: its permissions stay, a new
// file follows the creation mask, and a link keeps pointing at the file it
// names, which gets the new lines.
TEST_F(FilesTest, AReplacementKeepsPermissionsAndLinks) {
  const tk::FolderItem folder(dir_);
  Write(dir_ / "kept", "old\n");
  ::chmod((dir_ / "kept").c_str(), 0640);
  tk::ReplaceFileWithLines(folder.Child("kept"), {"new"});
  EXPECT_EQ(fs::status(dir_ / "kept").permissions() & fs::perms::all, fs::perms(0640));

  const mode_t mask = ::umask(022);
  tk::ReplaceFileWithLines(folder.Child("fresh"), {"a"});
  ::umask(mask);
  EXPECT_EQ(fs::status(dir_ / "fresh").permissions() & fs::perms::all, fs::perms(0644));

  fs::create_directory(dir_ / "elsewhere");
  Write(dir_ / "elsewhere" / "real", "old\n");
  fs::create_symlink(dir_ / "elsewhere" / "real", dir_ / "link");
  tk::ReplaceFileWithLines(folder.Child("link"), {"through the link"});
  EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
  EXPECT_EQ(Read(dir_ / "elsewhere" / "real"), "through the link\n");
}

// A link is written where it leads, also before the file it names exists;
// a folder it leads to is never made, and links in a circle write nothing.
// Each failure names the link and the path that refused.
TEST_F(FilesTest, ALinkIsWrittenWhereItLeadsOrNothingIsWritten) {
  struct Case {
    const char* what;
    fs::path link_to;     // relative to the link's folder, or absolute
    const char* written;  // where the lines land, below dir_; none on failure
    const char* refused;  // the path the error names, below dir_
    const char* reason;
  };
  const Case cases[] = {
      {"a file not made yet", dir_ / "elsewhere" / "real", "elsewhere/real", nullptr, nullptr},
      {"a relative link", "elsewhere/real", "elsewhere/real", nullptr, nullptr},
      {"a folder not there", dir_ / "unmounted" / "real", nullptr, "unmounted", "No such file or directory"},
      {"links in a circle", "back", nullptr, nullptr, "Too many levels of symbolic links"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "elsewhere");
    const fs::path link = dir_ / "Orvendale prefs";
    fs::create_symlink(c.link_to, link);
    fs::create_symlink("Orvendale prefs", dir_ / "back");
    const std::vector<std::string> before = Names(dir_);

    const std::string error = ReplaceError(link, {"new", ""});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), c.link_to);
    if (c.written != nullptr) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(Read(dir_ / c.written), "new\n\n");
      EXPECT_EQ(Names(dir_ / "elsewhere"), std::vector<std::string>{"real"});
    } else {
      const std::string refused = c.refused != nullptr ? "\"" + (dir_ / c.refused).string() + "\": " : "";
      EXPECT_EQ(error, "cannot write \"" + link.string() + "\": " + refused + c.reason);
      EXPECT_TRUE(fs::is_empty(dir_ / "elsewhere"));
    }
    EXPECT_EQ(Names(dir_), before) << "nothing made beside the link";
  }
}

// A dotfile manager's layout: the preferences folder is a link, and the
// settings file in it a relative link that climbs out of the folder it
// really is in.
TEST_F(FilesTest, ALinkIsFollowedAsTheSystemFollowsIt) {
  fs::create_directories(dir_ / "home");
  fs::create_directories(dir_ / "data" / "cfg");
  fs::create_directories(dir_ / "data" / "store");
  fs::create_directory_symlink(dir_ / "data" / "cfg", dir_ / "home" / "config");
  fs::create_symlink("../store/prefs", dir_ / "data" / "cfg" / "prefs");
  EXPECT_EQ(ReplaceError(dir_ / "home" / "config" / "prefs", {"new"}), "");
  EXPECT_EQ(Read(dir_ / "data" / "store" / "prefs"), "new\n");
  EXPECT_EQ(Names(dir_ / "home"), std::vector<std::string>{"config"});
}

// Only a file is ever replaced: a FIFO, a device or a socket stays, whether it
// stands in the file's place or a link leads to it.
TEST_F(FilesTest, WhatIsNotAFileIsNeverReplaced) {
  ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  fs::create_symlink(dir_ / "fifo", dir_ / "link");
  EXPECT_EQ(ReplaceError(dir_ / "fifo", {"x"}),
            "cannot write \"" + (dir_ / "fifo").string() + "\": not a regular file");
  EXPECT_EQ(ReplaceError(dir_ / "link", {"x"}), "cannot write \"" + (dir_ / "link").string() + "\": \"" +
                                                    (dir_ / "fifo").string() + "\": not a regular file");
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"fifo", "link"}));
}

TEST_F(FilesTest, AMissingFolderIsMadeAndAFileInItsPlaceIsNamed) {
  EXPECT_EQ(ReplaceError(dir_ / "new" / "folder" / "f", {"x"}), "");
  EXPECT_EQ(Read(dir_ / "new" / "folder" / "f"), "x\n");

  Write(dir_ / "plain", "kept");
  const fs::path in_file = dir_ / "plain" / "f";
  EXPECT_EQ(ReplaceError(in_file, {"x"}), "cannot write \"" + in_file.string() + "\": Not a directory");
  const fs::path below_file = dir_ / "plain" / "deeper" / "f";
  EXPECT_EQ(ReplaceError(below_file, {"x"}), "cannot write \"" + below_file.string() + "\": Not a directory");
  EXPECT_EQ(Read(dir_ / "plain"), "kept");
}

// A temporary left by a writer that was killed goes with the next
// replacement; a temporary a writer holds, and every other name, stays.
TEST_F(FilesTest, AReplacementRemovesAbandonedTemporariesOnly) {
  const fs::path file = dir_ / "Orvendale prefs";
  Write(file, "old\n");
  Write(dir_ / ".Orvendale prefs.a1B2c3", "abandoned, half writ");
  Write(dir_ / ".Orvendale prefs.Zz9Zz9", "");
  const std::vector<std::string> not_ours = {
      ".Orvendale prefs.a1B2c",    // five letters
      ".Orvendale prefs.a1B2c3d",  // seven
      ".Orvendale prefs.a1-2c3",   // not a letter or digit
      "Orvendale prefs.a1B2c3",    // no leading point
      ".Other prefs.a1B2c3",       // another file's
      ".Orvendale prefs",
  };
  for (const std::string& name : not_ours) Write(dir_ / name, "keep");
  fs::create_directory(dir_ / ".Orvendale prefs.Folder");
  fs::create_symlink(dir_ / "outside", dir_ / ".Orvendale prefs.Link00");
  Write(dir_ / "outside", "keep");
  // A running writer's temporary: held by its lock.
  Write(dir_ / ".Orvendale prefs.Held00", "being written");
  const int held = ::open((dir_ / ".Orvendale prefs.Held00").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);

  tk::ReplaceFileWithLines(tk::FolderItem(file), {"new"});
  EXPECT_EQ(Read(file), "new\n");
  std::vector<std::string> expected = not_ours;
  for (const char* name : {"Orvendale prefs", ".Orvendale prefs.Folder", ".Orvendale prefs.Link00", "outside",
                           ".Orvendale prefs.Held00"}) {
    expected.push_back(name);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(dir_), expected);
  EXPECT_EQ(Read(dir_ / "outside"), "keep");

  ::close(held);  // its writer is gone: the next replacement takes it away
  tk::ReplaceFileWithLines(tk::FolderItem(file), {"newer"});
  expected.erase(std::find(expected.begin(), expected.end(), ".Orvendale prefs.Held00"));
  EXPECT_EQ(Names(dir_), expected);
}

// A writer killed with SIGKILL at a random moment of a replacement leaves the
// old file or the new one, whole; its temporary may stay until the next
// replacement, which removes it. ORVENDALE_FUZZ_ITERATIONS makes more kills.
TEST_F(FilesTest, AWriterKilledMidWriteLeavesOneWholeFileAndTheNextSaveTidies) {
  const fs::path file = dir_ / "Orvendale prefs";
  // Two versions of 44 lines, long enough that a kill can land inside the write.
  std::vector<std::string> old_lines, new_lines;
  for (int n = 0; n < 44; ++n) {
    old_lines.push_back(std::string(100 + 37 * n, static_cast<char>('a' + n % 26)));
    new_lines.push_back(std::to_string(n) + std::string(90 + 41 * n, '#'));
  }
  auto joined = [](const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  };
  const std::string old_text = joined(old_lines);
  const std::string new_text = joined(new_lines);
  tk::ReplaceFileWithLines(tk::FolderItem(file), old_lines);

  orv::testing::Rng rng(orv::testing::FuzzSeed(24003));
  const long kills = orv::testing::FuzzIterations(25);
  long left_behind = 0;
  for (long k = 0; k < kills; ++k) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves the two versions in turn until it is killed; tells the parent
      // once the first save is done.
      ::close(ready[0]);
      bool first = true;
      for (bool flip = true;; flip = !flip) {
        try {
          tk::ReplaceFileWithLines(tk::FolderItem(file), flip ? new_lines : old_lines);
        } catch (...) {
          ::_exit(3);
        }
        if (first) {
          first = false;
          [[maybe_unused]] const ssize_t n = ::write(ready[1], "r", 1);
          ::close(ready[1]);
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer stopped before its first save";
    ::close(ready[0]);
    ::usleep(static_cast<useconds_t>(rng.Below(3000)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << status;

    const std::string after_kill = Read(file);
    ASSERT_TRUE(after_kill == old_text || after_kill == new_text)
        << "kill " << k << ": a torn file of " << after_kill.size() << " bytes";
    const std::size_t entries = Names(dir_).size();
    ASSERT_LE(entries, 2u) << "kill " << k << ": temporaries of earlier kills remain";
    if (entries == 2) ++left_behind;

    // The next save, here by this process, leaves the file alone in its folder.
    tk::ReplaceFileWithLines(tk::FolderItem(file), k % 2 ? old_lines : new_lines);
    ASSERT_EQ(Names(dir_), std::vector<std::string>{"Orvendale prefs"}) << "kill " << k;
  }
  // Most kills land between making the temporary and renaming it.
  EXPECT_GT(left_behind, 0) << "no kill landed inside a replacement";
}

// A report written to a pipe nobody reads any more (standard error piped to
// a program that has ended) fails with EPIPE instead of killing the process.
TEST(ProcessSignals, AWriteNobodyReadsFailsInsteadOfKilling) {
  const orv::testing::ChildEnd end = orv::testing::RunInChild([](std::string&) {
    tk::IgnoreSignalsOfFailedWrites();
    int fds[2];
    if (::pipe(fds) != 0) return 2;
    ::close(fds[0]);
    const bool failed = ::write(fds[1], "report", 6) < 0 && errno == EPIPE;
    return failed ? 0 : 1;
  });
  EXPECT_TRUE(end.exited) << "ended by signal " << end.status;
  EXPECT_EQ(end.status, 0);
}

TEST_F(FilesTest, ChildNamesArePlainNames) {
  const tk::FolderItem folder(dir_);
  EXPECT_THROW(folder.Child("../x"), tk::InvalidArgumentException);
  EXPECT_THROW(folder.Child(".."), tk::InvalidArgumentException);
  EXPECT_THROW(folder.Child(""), tk::InvalidArgumentException);
  EXPECT_FALSE(folder.Child("none").Exists());
  tk::FolderItem(dir_ / "a" / "b").CreateAsFolder();
  EXPECT_TRUE(tk::FolderItem(dir_ / "a" / "b").IsFolder());
}

TEST_F(FilesTest, PreferencesFolderFollowsTheEnvironment) {
  const char* old_xdg = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old_xdg ? old_xdg : "";
  ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  EXPECT_EQ(tk::PreferencesFolder()->Path(), dir_);
  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    EXPECT_EQ(tk::PreferencesFolder()->Path(), fs::path(home) / ".config");
  }
  if (old_xdg) {
    ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST_F(FilesTest, PicturesFromTheResourcesFolder) {
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,  0, 0, 13, 'I', 'H', 'D',
                               'R',  0,   0,   0,   20,   0,    0,    0,    20, 8, 6, 0,  0,   0};
  Write(dir_ / "sign.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
  Write(dir_ / "text.png", "not a picture at all, really");
  tk::SetResourcesFolder(dir_);
  const auto pic = tk::OpenPictureFromResources("sign.png");
  ASSERT_NE(pic, nullptr);
  EXPECT_EQ(pic->Width(), 20);
  EXPECT_EQ(pic->Height(), 20);
  EXPECT_EQ(tk::OpenPictureFromResources("missing.png"), nullptr);
  EXPECT_EQ(tk::OpenPictureFromResources("text.png"), nullptr);
  tk::SetResourcesFolder({});
}

}  // namespace
