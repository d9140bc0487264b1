// Files in the user's preferences folder: items by name, text read line by
// line, and a file replaced whole through a temporary file and a rename.
#pragma once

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

class TextInputStream {
 public:
  // Reads the whole file; IOException when it cannot be opened or read, or is
  // not a regular file (a folder, a FIFO, a device).
  static TextInputStream Open(const FolderItem& file);
  // The next line without its ending (LF, CRLF or CR); empty past the end.
  std::string ReadLine();
  bool EndOfFile() const { return pos_ >= data_.size(); }

 private:
  std::string data_;
  std::size_t pos_ = 0;
};

// Writes the lines, each ended by LF, to a temporary file in the file's folder
// and renames it over the file, so a failure, or the process killed at any
// point, leaves the previous file or the new one whole. A missing folder is
// created. On failure an IOException whose message names the file and the
// system's reason ("cannot write \"/path/name\": Permission denied"), with the
// temporary removed.
// The temporary is ".<name>.XXXXXX" (six letters or digits) and is locked
// (flock) by its writer until it is renamed. Before it writes, a replacement
// removes the temporaries of the same file that no process holds: those of a
// writer killed before its rename. It never touches another name, a link, a
// folder, another user's file or a temporary a running writer holds.
void ReplaceFileWithLines(const FolderItem& file, const std::vector<std::string>& lines);

}  // namespace tk
