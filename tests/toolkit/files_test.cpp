// Files: line endings when reading, whole replacement when writing, pictures.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/picture.h"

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
  EXPECT_EQ(in.ReadLine(), "");  // past the end: empty lines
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
    EXPECT_EQ(e.Message(), "cannot read " + (dir_ / "folder").string() + ": Is a directory");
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
      EXPECT_EQ(e.Message(), "cannot read " + (dir_ / name).string() + ": not a regular file");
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
  EXPECT_EQ(ReplaceError(dir_ / "target", {"x"}), "cannot write \"" + (dir_ / "target").string() + "\": Is a directory");
  EXPECT_TRUE(fs::is_directory(dir_ / "target" / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 1);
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
  const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                               0, 0, 0, 20, 0, 0, 0, 20, 8, 6, 0, 0, 0};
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
