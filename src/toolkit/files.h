// Files in the user's preferences folder: items by name, text read line by
// line, and a file replaced whole through a temporary file and a rename.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class FolderItem {
 public:
  FolderItem() = default;
  explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }
  std::string Name() const { return path_.filename().string(); }
  // An item directly inside this folder. The name is a plain file name: one
  // with a slash, "." or ".." is an InvalidArgumentException.
  FolderItem Child(std::string_view name) const;
  bool Exists() const;
  bool IsFolder() const;
  // Creates this folder and its missing parents; IOException on failure.
  void CreateAsFolder() const;

 private:
  std::filesystem::path path_;
};

// $XDG_CONFIG_HOME when it is an absolute path, else $HOME/.config; none when
// neither can be found.
std::optional<FolderItem> PreferencesFolder();

// Reads a text file line by line, as far as its reader asks and no further:
// a file with a huge tail, or one huge line, costs no more than its lines do.
class TextInputStream {
 public:
  // The most characters a line holds (what an entry can hold); the rest of a
  // longer line is passed over.
  static constexpr std::size_t kMaxLineLength = 32767;
  // The most bytes read from a file unless Open is told otherwise.
  static constexpr std::uint64_t kNoByteLimit = UINT64_MAX;

  // Opens the file and reads its first part; IOException naming the file
  // ("cannot read \"/path/name\": Permission denied") when it cannot be opened
  // or read, or is not a regular file (a folder, a FIFO, a device). Past
  // `byte_limit` bytes the file counts as ended.
  static TextInputStream Open(const FolderItem& file, std::uint64_t byte_limit = kNoByteLimit);
  TextInputStream(TextInputStream&& other) noexcept;
  TextInputStream& operator=(TextInputStream&& other) noexcept;
  ~TextInputStream();

  // The next line without its ending (LF, CRLF or CR), cut to kMaxLineLength
  // characters; none past the end, nor for a line whose end lies past the
  // byte limit. IOException when the file cannot be read.
  std::optional<std::string> ReadLine();
  // Whether nothing is left to read (within the byte limit). Reads the next
  // part of the file when it needs to: IOException when it cannot.
  bool EndOfFile();

 private:
  TextInputStream() = default;
  // Reads the next part of the file into the buffer; false at the end.
  bool Fill();

  int fd_ = -1;
  std::string path_;
  std::string buffer_;
  std::size_t pos_ = 0;
  std::uint64_t bytes_left_ = 0;
  bool ended_ = false;
  bool cut_ = false;  // the byte limit ended the reading before the file's end
};

// Writes the lines, each ended by LF, to a temporary file in the file's folder
// and renames it over the file, so a failure, or the process killed at any
// point, leaves the previous file or the new one whole. A missing folder is
// created. On failure an IOException whose message names the file and the
// system's reason ("cannot write \"/path/name\": Permission denied"), with the
// temporary removed.
// A link is followed to the file it names, which is written (made when it
// does not exist yet) while the link stays. The folder a link leads to is
// never made: when it is missing, or the links loop, nothing is written and
// the error also names the path that refused
// ("cannot write \"/link\": \"/drive/folder\": No such file or directory").
// The temporary is ".<name>.XXXXXX" (six letters or digits) and is locked
// (flock) by its writer until it is renamed. Before it writes, a replacement
// removes the temporaries of the same file that no process holds: those of a
// writer killed before its rename. It never touches another name, a link, a
// folder, another user's file or a temporary a running writer holds.
void ReplaceFileWithLines(const FolderItem& file, const std::vector<std::string>& lines);

}  // namespace tk
