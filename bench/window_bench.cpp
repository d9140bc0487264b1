// The program in its real window, started as a user starts it, each figure
// beside a floor measured in the same run:
//   - start-up to a shown window, beside a bare Qt Widgets window of the same
//     size and title started the same way (bare_window), in turns;
//   - "Calculate" at the largest settings until the event loop is idle,
//     beside std::to_chars formatting as many values as the lists then hold;
//   - paging through each list, beside a bare QTableView of the same rows;
//   - the peak resident memory of that run, beside the bare window's.
// Both programs run unchanged with measure_shim preloaded, which tells what
// it saw on a pipe. Each is measured on Qt's offscreen platform and, when
// Xvfb is installed, on an X server of the benchmark's own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "headless_app.h"
#include "largest_settings.h"
#include "toolkit/application.h"
#include "window/winapp.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

double Max(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// --- the display -------------------------------------------------------------------

// An X server of this run, on a display number no one uses.
class OwnXServer {
 public:
  OwnXServer() {
    const std::string xvfb = Which("Xvfb");
    if (xvfb.empty()) return;
    for (int n = 140; n < 200; ++n) {
      const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
      const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
      if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
      std::string display = ":" + std::to_string(n);
      std::vector<std::string> args{xvfb, display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"};
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      posix_spawn_file_actions_t actions;
      posix_spawn_file_actions_init(&actions);
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
      posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
      const int spawned = posix_spawn(&pid_, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
      posix_spawn_file_actions_destroy(&actions);
      if (spawned != 0) return;
      for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
      }
      if (std::filesystem::exists(socket)) {
        display_ = display;
        return;
      }
      Stop();
      return;
    }
  }
  ~OwnXServer() { Stop(); }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  // Empty when there is none.
  const std::string& display() const { return display_; }

 private:
  static std::string Which(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
      const std::size_t end = std::min(dirs.find(':', start), dirs.size());
      const std::filesystem::path candidate = std::filesystem::path(dirs.substr(start, end - start)) / name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
      start = end + 1;
    }
    return {};
  }
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  pid_t pid_ = 0;
  std::string display_;
};

OwnXServer& XServer() {
  static OwnXServer server;
  return server;
}

enum class Platform { Offscreen, X };

// --- preference folders ---------------------------------------------------------

// One folder without a settings file (the program's defaults) and one holding
// the largest settings, written by the program itself as it quits.
class PrefsFolders {
 public:
  PrefsFolders() {
    base_ = std::filesystem::temp_directory_path() / ("orv_window_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(base_ / "defaults");
    std::filesystem::create_directories(base_ / "largest");
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::string saved = before != nullptr ? before : "";
    ::setenv("XDG_CONFIG_HOME", largest().c_str(), 1);
    {
      tk::HeadlessFrontEnd front;
      orv::RunApplication(front, nullptr);
      orv::WinApp& w = orv::global::WinApp();
      orv::bench::ChooseLargestSettings(w);
      w.TabPanel_c().UserSelect(w.Listbox_tmr2().TabPanelIndex() - 1);  // the largest list in view
      orv::global::App().Quit();
      orv::DestroyAppInstance();
    }
    if (before != nullptr) ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
  }
  ~PrefsFolders() { std::filesystem::remove_all(base_); }
  PrefsFolders(const PrefsFolders&) = delete;
  PrefsFolders& operator=(const PrefsFolders&) = delete;

  std::filesystem::path defaults() const { return base_ / "defaults"; }
  std::filesystem::path largest() const { return base_ / "largest"; }

 private:
  std::filesystem::path base_;
};

PrefsFolders& Prefs() {
  static PrefsFolders folders;
  return folders;
}

// --- one run ------------------------------------------------------------------------

struct RunReport {
  bool ok = false;
  double shown_ms = -1;  // from the start of the process to its window shown
  std::map<std::string, std::vector<double>> values;
};

// Starts a program with the shim preloaded and reads what the shim tells.
RunReport Run(const char* program, Platform platform, const std::filesystem::path& prefs, const char* measure) {
  RunReport report;
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) return report;
  constexpr int kReportFd = 3;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The read end first: it may stand where the report goes.
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], kReportFd);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string_view entry = *e;
    const bool replaced = entry.starts_with("XDG_CONFIG_HOME=") || entry.starts_with("QT_QPA_PLATFORM=") ||
                          entry.starts_with("DISPLAY=") || entry.starts_with("LD_PRELOAD=") ||
                          entry.starts_with("ORV_MEASURE");
    if (!replaced) env_text.emplace_back(entry);
  }
  env_text.push_back("XDG_CONFIG_HOME=" + prefs.string());
  env_text.emplace_back(std::string("LD_PRELOAD=") + ORV_MEASURE_SHIM);
  env_text.push_back("ORV_MEASURE_FD=" + std::to_string(kReportFd));
  env_text.push_back(std::string("ORV_MEASURE=") + measure);
  if (platform == Platform::X) {
    env_text.emplace_back("QT_QPA_PLATFORM=xcb");
    env_text.push_back("DISPLAY=" + XServer().display());
  } else {
    env_text.emplace_back("QT_QPA_PLATFORM=offscreen");
  }
  std::vector<char*> env;
  for (std::string& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);

  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  const Clock::time_point start = Clock::now();
  const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, env.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  if (spawned != 0) {
    ::close(pipe_fds[0]);
    return report;
  }
  std::string pending;
  char buf[4096];
  for (;;) {
    const ssize_t n = ::read(pipe_fds[0], buf, sizeof buf);
    if (n <= 0) break;
    pending.append(buf, static_cast<std::size_t>(n));
    std::size_t nl = 0;
    while ((nl = pending.find('\n')) != std::string::npos) {
      const std::string line = pending.substr(0, nl);
      pending.erase(0, nl + 1);
      const std::size_t space = line.find(' ');
      if (space == std::string::npos) continue;
      const std::string name = line.substr(0, space);
      if (name == "shown" && report.shown_ms < 0) report.shown_ms = Milliseconds(Clock::now() - start);
      report.values[name].push_back(std::strtod(line.c_str() + space + 1, nullptr));
    }
  }
  ::close(pipe_fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  report.ok =
      WIFEXITED(status) && WEXITSTATUS(status) == 0 && report.shown_ms >= 0 && report.values.count("error") == 0;
  return report;
}

bool PlatformMissing(benchmark::State& state, Platform platform) {
  if (platform == Platform::X && XServer().display().empty()) {
    state.SkipWithError("Xvfb is not installed");
    return true;
  }
  return false;
}

// --- start-up -----------------------------------------------------------------------

// The program and the bare window in turns, so that a busy machine slows both
// alike; medians.
void BM_StartupOverBareWindow(benchmark::State& state, Platform platform) {
  if (PlatformMissing(state, platform)) return;
  static_cast<void>(Prefs());
  std::vector<double> bare;
  std::vector<double> program;
  bool program_first = false;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool run_program = (turn == 0) == program_first;
      const RunReport r = Run(run_program ? ORV_PROGRAM : ORV_BARE_WINDOW, platform, Prefs().defaults(), "");
      if (!r.ok) {
        state.SkipWithError("a run failed");
        return;
      }
      (run_program ? program : bare).push_back(r.shown_ms);
    }
    program_first = !program_first;
  }
  state.counters["program_ms"] = Median(program);
  state.counters["bare_ms"] = Median(bare);
  state.counters["ratio"] = Median(program) / Median(bare);
}
BENCHMARK_CAPTURE(BM_StartupOverBareWindow, offscreen, Platform::Offscreen)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupOverBareWindow, xvfb, Platform::X)->Iterations(20)->Unit(benchmark::kMillisecond);

// --- the largest settings ----------------------------------------------------------------

// The floor of "Calculate": as many values as the lists hold cells, by
// std::to_chars to six decimals into one buffer; the fastest of a few runs.
double ToCharsFloorMs(std::size_t count) {
  const std::vector<double> values = orv::bench::FloorValues(count);
  std::vector<char> buffer(count * 32);
  double best = 1e9;
  for (int run = 0; run < 20; ++run) {
    const Clock::time_point t0 = Clock::now();
    char* p = buffer.data();
    for (const double v : values) p = std::to_chars(p, p + 32, v, std::chars_format::fixed, 6).ptr;
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
    best = std::min(best, Milliseconds(Clock::now() - t0));
  }
  return best;
}

// The cells the lists hold at the largest settings.
std::int64_t LargestCells() {
  orv::bench::HeadlessApp app;
  orv::bench::ChooseLargestSettings(app.win());
  app.win().BevelButton_c_calculate().UserPush();
  return orv::bench::CountLists(app.win()).cells;
}

// "Calculate" pushed five times until the event loop is idle, each list paged
// through, the peak memory of the run; beside their floors.
void BM_LargestInWindow(benchmark::State& state, Platform platform) {
  if (PlatformMissing(state, platform)) return;
  RunReport run;
  RunReport bare;
  for (auto _ : state) {
    run = Run(ORV_PROGRAM, platform, Prefs().largest(), "largest");
    bare = Run(ORV_BARE_WINDOW, platform, Prefs().defaults(), "memory");
  }
  if (!run.ok || !bare.ok || run.values["push_ms"].empty() || run.values["page_ms"].size() != 9) {
    state.SkipWithError("a run failed");
    return;
  }
  const double floor_ms = ToCharsFloorMs(static_cast<std::size_t>(LargestCells()));
  const double slowest_push = Max(run.values["push_ms"]);
  const double slowest_page = Max(run.values["page_ms"]);
  const double bare_page = Max(run.values["bare_page_ms"]);
  const double peak = run.values["peak_kb"].front();
  const double bare_peak = bare.values["peak_kb"].front();
  state.counters["first_push_ms"] = run.values["push_ms"].front();
  state.counters["slowest_push_ms"] = slowest_push;
  state.counters["to_chars_floor_ms"] = floor_ms;
  state.counters["push_ratio"] = slowest_push / floor_ms;
  state.counters["page_ms"] = slowest_page;
  state.counters["bare_page_ms"] = bare_page;
  state.counters["page_ratio"] = slowest_page / bare_page;
  state.counters["peak_MB"] = peak / 1024;
  state.counters["bare_peak_MB"] = bare_peak / 1024;
  state.counters["peak_ratio"] = peak / bare_peak;
}
BENCHMARK_CAPTURE(BM_LargestInWindow, offscreen, Platform::Offscreen)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LargestInWindow, xvfb, Platform::X)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
