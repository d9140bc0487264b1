#include "toolkit/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "toolkit/errors.h"

namespace tk {
namespace {

std::string ErrnoText(const std::string& what, int err) {
  return what + ": " + std::strerror(err);
}

}  // namespace

FolderItem FolderItem::Child(std::string_view name) const {
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\0') != std::string_view::npos) {
    throw InvalidArgumentException("not a plain file name: " + std::string(name));
  }
  return FolderItem(path_ / std::string(name));
}

bool FolderItem::Exists() const {
  std::error_code ec;
  return !path_.empty() && std::filesystem::exists(path_, ec);
}

bool FolderItem::IsFolder() const {
  std::error_code ec;
  return !path_.empty() && std::filesystem::is_directory(path_, ec);
}

void FolderItem::CreateAsFolder() const {
  std::error_code ec;
  std::filesystem::create_directories(path_, ec);
  if (ec || !IsFolder()) {
    throw IOException("cannot create folder " + path_.string() + ": " + ec.message());
  }
}

std::optional<FolderItem> PreferencesFolder() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg != nullptr && xdg[0] == '/') return FolderItem(std::filesystem::path(xdg));
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') {
    return FolderItem(std::filesystem::path(home) / ".config");
  }
  return std::nullopt;
}

TextInputStream TextInputStream::Open(const FolderItem& file) {
  // Plain system calls: every failure, a folder in the file's place included,
  // is an IOException naming the file and the system's reason.
  // O_NONBLOCK: a FIFO in the file's place would block the open for good.
  const int fd = ::open(file.Path().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw IOException(ErrnoText("cannot open " + file.Path().string(), errno));
  // Only a regular file has an end: a device, a FIFO or a socket (a link to
  // /dev/urandom, say) would be read without end or not at all.
  const std::string path = file.Path().string();
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int err = errno;
    ::close(fd);
    throw IOException(ErrnoText("cannot read " + path, err));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    if (S_ISDIR(st.st_mode)) throw IOException(ErrnoText("cannot read " + path, EISDIR));
    throw IOException("cannot read " + path + ": not a regular file");
  }
  TextInputStream s;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      throw IOException(ErrnoText("cannot read " + path, err));
    }
    s.data_.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return s;
}

std::string TextInputStream::ReadLine() {
  if (EndOfFile()) return {};
  const std::size_t start = pos_;
  while (pos_ < data_.size() && data_[pos_] != '\n' && data_[pos_] != '\r') ++pos_;
  std::string line = data_.substr(start, pos_ - start);
  if (pos_ < data_.size()) {
    if (data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
  }
  return line;
}

namespace {

// Makes `folder` and its missing parents; 0 or the errno of the failure. A
// file standing where a folder should be is "Not a directory".
int MakeFolders(const std::filesystem::path& folder) {
  struct stat st {};
  if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  if (errno != ENOENT) return errno;
  const std::filesystem::path parent = folder.parent_path();
  if (!parent.empty() && parent != folder) {
    if (const int err = MakeFolders(parent)) return err;
  }
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return errno;
  if (::stat(folder.c_str(), &st) != 0) return errno;
  return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

// Writes all of `content` to `fd`; 0 or the errno of the failure.
int WriteAll(int fd, const std::string& content) {
  const char* p = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return 0;
}

}  // namespace

void ReplaceFileWithLines(const FolderItem& file, const std::vector<std::string>& lines) {
  const std::filesystem::path target = file.Path();
  // Every failure names the file the user would look for, and why.
  const auto failed = [&target](int err) {
    return IOException("cannot write \"" + target.string() + "\": " + std::strerror(err));
  };
  std::filesystem::path folder = target.parent_path().lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();
  if (const int err = MakeFolders(folder)) throw failed(err);

  std::string temporary_name = ".";
  temporary_name.append(target.filename().string()).append(".XXXXXX");
  std::string tmpl = (target.parent_path() / temporary_name).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) throw failed(errno);

  std::string content;
  for (const auto& line : lines) {
    content += line;
    content += '\n';
  }
  int err = WriteAll(fd, content);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && ::rename(tmpl.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(tmpl.c_str());
    throw failed(err);
  }
}

}  // namespace tk
