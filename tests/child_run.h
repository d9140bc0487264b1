// Runs part of a test in a child process: as another user, under a resource
// limit, or where a failure would take the whole test program with it.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace orv::testing {

struct ChildEnd {
  bool exited = false;  // false: a signal ended it
  int status = 0;       // the exit status, or the signal's number
  std::string said;     // what the body put in its `said`
};

// Runs `body` in a forked child, which exits with the status `body` returns.
inline ChildEnd RunInChild(const std::function<int(std::string& said)>& body) {
  ChildEnd end;
  int fds[2];
  if (::pipe(fds) != 0) return end;
  const pid_t child = ::fork();
  if (child < 0) return end;
  if (child == 0) {
    ::close(fds[0]);
    std::string said;
    const int status = body(said);
    for (std::size_t done = 0; done < said.size();) {
      const ssize_t n = ::write(fds[1], said.data() + done, said.size() - done);
      if (n <= 0) ::_exit(125);
      done += static_cast<std::size_t>(n);
    }
    ::_exit(status);
  }
  ::close(fds[1]);
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
    end.said.append(buffer, static_cast<std::size_t>(n));
  ::close(fds[0]);
  int wait_status = 0;
  if (::waitpid(child, &wait_status, 0) != child) return end;
  end.exited = WIFEXITED(wait_status);
  end.status = end.exited ? WEXITSTATUS(wait_status) : WTERMSIG(wait_status);
  return end;
}

// The exit status of a child that could not become the user nobody.
inline constexpr int kCannotBecomeNobody = 77;
inline constexpr unsigned kNobody = 65534;

// Root may read and write anywhere: a child that tests permissions runs as
// nobody. False when it cannot.
inline bool BecomeNobody() {
  if (::geteuid() != 0) return false;
  return ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0;
}

}  // namespace orv::testing
