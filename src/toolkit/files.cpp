#include "toolkit/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#include "toolkit/errors.h"

namespace tk {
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

namespace {

// What a reader fails with: the file in quotes, as the writer names it, and why.
IOException ReadError(const std::string& path, const std::string& reason) {
  return IOException("cannot read \"" + path + "\": " + reason);
}

// A file is read in parts of this size: the settings file fits in one.
constexpr std::size_t kReadChunk = 64 * 1024;
// A character takes at most four bytes in UTF-8.
constexpr std::size_t kMaxLineBytes = 4 * TextInputStream::kMaxLineLength;

}  // namespace

TextInputStream TextInputStream::Open(const FolderItem& file, std::uint64_t byte_limit) {
  // Plain system calls: every failure, a folder in the file's place included,
  // is an IOException naming the file and the system's reason.
  // O_NONBLOCK: a FIFO in the file's place would block the open for good.
  TextInputStream s;
  s.path_ = file.Path().string();
  s.fd_ = ::open(s.path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (s.fd_ < 0) throw ReadError(s.path_, std::strerror(errno));
  // Only a regular file has an end: a device, a FIFO or a socket (a link to
  // /dev/urandom, say) would be read without end or not at all.
  struct stat st {};
  if (::fstat(s.fd_, &st) != 0) throw ReadError(s.path_, std::strerror(errno));
  if (S_ISDIR(st.st_mode)) throw ReadError(s.path_, std::strerror(EISDIR));
  if (!S_ISREG(st.st_mode)) throw ReadError(s.path_, "not a regular file");
  s.bytes_left_ = byte_limit;
  // The first part now, so a file that cannot be read fails here, at once.
  s.Fill();
  return s;
}

TextInputStream::TextInputStream(TextInputStream&& other) noexcept { *this = std::move(other); }

TextInputStream& TextInputStream::operator=(TextInputStream&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
    buffer_ = std::move(other.buffer_);
    pos_ = other.pos_;
    bytes_left_ = other.bytes_left_;
    ended_ = other.ended_;
    cut_ = other.cut_;
  }
  return *this;
}

TextInputStream::~TextInputStream() {
  if (fd_ >= 0) ::close(fd_);
}

// Reads all it can into `buffer`: the byte count, or -1 with errno set.
ssize_t ReadSome(int fd, char* buffer, std::size_t size) {
  ssize_t n;
  do {
    n = ::read(fd, buffer, size);
  } while (n < 0 && errno == EINTR);
  return n;
}

bool TextInputStream::Fill() {
  buffer_.clear();
  pos_ = 0;
  if (ended_) return false;
  const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(kReadChunk, bytes_left_));
  if (want == 0) {
    // The limit is reached: one byte more tells whether the file goes on.
    char next = 0;
    cut_ = ReadSome(fd_, &next, 1) != 0;
    ended_ = true;
    return false;
  }
  buffer_.resize(want);
  const ssize_t n = ReadSome(fd_, buffer_.data(), want);
  if (n < 0) {
    const int err = errno;
    buffer_.clear();
    ended_ = true;
    throw ReadError(path_, std::strerror(err));
  }
  buffer_.resize(static_cast<std::size_t>(n));
  bytes_left_ -= static_cast<std::uint64_t>(n);
  if (n == 0) ended_ = true;
  return n > 0;
}

bool TextInputStream::EndOfFile() { return pos_ >= buffer_.size() && !Fill(); }

std::optional<std::string> TextInputStream::ReadLine() {
  if (EndOfFile()) return std::nullopt;
  std::string line;
  std::size_t characters = 0;
  bool full = false;
  while (!EndOfFile()) {
    const char* const begin = buffer_.data() + pos_;
    const char* const end = buffer_.data() + buffer_.size();
    const char* stop = begin;
    while (stop != end && *stop != '\n' && *stop != '\r') ++stop;
    // Characters, not bytes: a UTF-8 continuation byte belongs to the
    // character before it, and a cut never splits one. A line of bytes that
    // start no character is bounded too.
    for (const char* p = begin; p != stop && !full; ++p) {
      const bool starts_character = (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
      if ((starts_character && characters == kMaxLineLength) || line.size() == kMaxLineBytes) {
        full = true;
      } else {
        characters += starts_character ? 1 : 0;
        line += *p;
      }
    }
    pos_ = static_cast<std::size_t>(stop - buffer_.data());
    if (stop == end) continue;
    ++pos_;
    if (*stop == '\r' && !EndOfFile() && buffer_[pos_] == '\n') ++pos_;
    return line;
  }
  // The file's last line, without an ending; but a line whose end lies past
  // the byte limit is not known whole, and a part of it could read as another
  // number: it is not read at all.
  if (cut_) return std::nullopt;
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

// The temporary files that replace a file are named "." + its name + "." and
// six letters or digits (mkstemp's pattern), beside it in its folder. Their
// writer holds an exclusive lock on each from the moment it is made until it
// is renamed over the file or removed. A temporary that nobody holds has lost
// its writer, killed before the rename; the next replacement of the file
// removes it.
constexpr std::size_t kTemporaryLetters = 6;

std::string TemporaryPrefix(const std::filesystem::path& target) { return "." + target.filename().string() + "."; }

bool IsTemporaryName(std::string_view entry, std::string_view prefix) {
  if (entry.size() != prefix.size() + kTemporaryLetters || entry.substr(0, prefix.size()) != prefix) return false;
  for (const char c : entry.substr(prefix.size())) {
    const bool letter_or_digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!letter_or_digit) return false;
  }
  return true;
}

// Removes the temporaries of `target` that no writer holds. Only regular
// files of this user with exactly that name pattern are candidates; a
// temporary a running writer holds is left alone, and so is anything that
// cannot be opened, locked or checked. Nothing here is an error: this is
// tidying, and the replacement goes on whatever it finds.
void RemoveAbandonedTemporaries(const std::filesystem::path& folder, const std::filesystem::path& target) {
  const std::string prefix = TemporaryPrefix(target);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dir_fd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTemporaryName(entry->d_name, prefix)) continue;
    // O_NOFOLLOW: a link is never ours; O_NONBLOCK: a FIFO does not hang.
    const int fd = ::openat(dir_fd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid() &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstatat(dir_fd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
      // Locked by us, so no writer holds it, and the name still leads to it.
      ::unlinkat(dir_fd, entry->d_name, 0);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

// Makes a new temporary for `target` and locks it; -1 with errno set on
// failure. `path` receives its name.
int MakeLockedTemporary(const std::filesystem::path& target, std::string& path) {
  for (int attempt = 0;; ++attempt) {
    path = (target.parent_path() / (TemporaryPrefix(target) + std::string(kTemporaryLetters, 'X'))).string();
    const int fd = ::mkstemp(path.data());
    if (fd < 0) return -1;
    // A writer that tidies at this instant can take the new file for an
    // abandoned one before it is locked here, and remove it; once the lock is
    // ours nobody else will. A removed file has no link left: make another.
    struct stat st {};
    while (::flock(fd, LOCK_EX) != 0) {
      if (errno != EINTR) {
        // No locks on this file system: nobody can take the file for
        // abandoned either, since tidying needs the lock too.
        break;
      }
    }
    if (::fstat(fd, &st) != 0) {
      const int err = errno;
      ::close(fd);
      ::unlink(path.c_str());
      errno = err;
      return -1;
    }
    if (st.st_nlink > 0) return fd;
    ::close(fd);
    if (attempt == 100) {
      errno = EAGAIN;
      return -1;
    }
  }
}

}  // namespace

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinks = 40;

// The file a replacement writes: a link is followed, so a settings file the
// user keeps elsewhere through a link is updated there and the link stays,
// also while the file it names does not exist yet. 0, or ELOOP for links that
// lead round in a circle (or too far).
int FollowLinks(const std::filesystem::path& path, std::filesystem::path& target) {
  target = path;
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
    std::string next(PATH_MAX, '\0');
    const ssize_t n = ::readlink(target.c_str(), next.data(), next.size());
    // A link that cannot be read is not replaced by a file of ours.
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) >= next.size()) return ENAMETOOLONG;
    next.resize(static_cast<std::size_t>(n));
    // Not normalised: ".." after a folder that is itself a link means what
    // the system makes of it.
    target = std::filesystem::path(next).is_absolute() ? std::filesystem::path(next) : target.parent_path() / next;
  }
  return ELOOP;
}

// The permissions the replacement gets: the old file's, or for a new file
// what the user's file-creation mask gives (a temporary is made 0600).
mode_t ModeFor(const std::filesystem::path& target) {
  struct stat st {};
  if (::stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

void ReplaceFileWithLines(const FolderItem& file, const std::vector<std::string>& lines) {
  const std::filesystem::path& asked = file.Path();
  std::filesystem::path target;
  const int loop = FollowLinks(asked, target);
  const bool through_link = target != asked;
  // Every failure names the file the user would look for, and why; through a
  // link, also the path that refused: the file it leads to, or its folder.
  const auto failed_because = [&asked, through_link](const std::string& reason, const std::filesystem::path& refused) {
    std::string message = "cannot write \"" + asked.string() + "\": ";
    if (through_link && refused != asked) message += "\"" + refused.string() + "\": ";
    return IOException(message + reason);
  };
  const auto failed = [&failed_because](int err, const std::filesystem::path& refused) {
    return failed_because(std::strerror(err), refused);
  };
  if (loop != 0) throw failed(loop, asked);

  // Only a file is replaced: a device, a FIFO or a socket that a link leads
  // to (/dev/null, say) is the system's, not a settings file.
  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    if (S_ISDIR(existing.st_mode)) throw failed(EISDIR, target);
    throw failed_because("not a regular file", target);
  }

  // As the system reads it: a folder reached through a link and then ".."
  // is not the folder the text names.
  const std::filesystem::path folder = target.parent_path();
  if (through_link) {
    // The folder a link leads to is the user's (a drive not mounted, say):
    // nothing is made there.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0) throw failed(errno, folder);
    if (!S_ISDIR(st.st_mode)) throw failed(ENOTDIR, folder);
  } else if (const int err = MakeFolders(folder)) {
    throw failed(err, folder);
  }

  // A temporary left by a writer killed before its rename goes now, so none
  // outlives the next replacement.
  RemoveAbandonedTemporaries(folder, target);

  std::string temporary;
  const int fd = MakeLockedTemporary(target, temporary);
  if (fd < 0) throw failed(errno, folder);

  std::string content;
  for (const auto& line : lines) {
    content += line;
    content += '\n';
  }
  int err = ::fchmod(fd, ModeFor(target)) == 0 ? 0 : errno;
  if (err == 0) err = WriteAll(fd, content);
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  // Renamed while still locked, so no one tidying takes it for abandoned.
  if (err == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) ::unlink(temporary.c_str());
  ::close(fd);  // after fsync, nothing is left for close to report
  if (err != 0) throw failed(err, target);
}

}  // namespace tk
