// What the seeded robustness runs share: how many runs and which seeds (from
// the environment for longer runs or a replay), a random source that gives the same
// values on every platform, and a log of the last steps that is printed when a
// run fails, by a failed check or by a sanitizer stopping the process.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORV_FUZZ_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_FUZZ_SANITIZED 1
#endif
#endif
#include <csignal>
#ifdef ORV_FUZZ_SANITIZED
#include <sanitizer/common_interface_defs.h>
// The undefined-behaviour sanitizer ends the process by abort(), so that the
// log below is printed for its reports as well (its plain exit runs nothing).
extern "C" __attribute__((used)) inline const char* __ubsan_default_options() {
  return "abort_on_error=1:print_stacktrace=1";
}
#endif

namespace orv::testing {

// ORVENDALE_FUZZ_ITERATIONS scales every robustness run: the number of files,
// action runs or kills is `default_count` times that factor (1 by default).
inline long FuzzIterations(long default_count) {
  const char* text = std::getenv("ORVENDALE_FUZZ_ITERATIONS");
  if (text == nullptr || *text == '\0') return default_count;
  char* end = nullptr;
  const long factor = std::strtol(text, &end, 10);
  return (end != nullptr && *end == '\0' && factor > 0) ? default_count * factor : default_count;
}

// A seed from the environment variable `name`, or none.
inline std::optional<std::uint64_t> SeedFromEnvironment(const char* name) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const unsigned long long seed = std::strtoull(text, &end, 10);
  if (end == nullptr || *end != '\0') return std::nullopt;
  return seed;
}

// ORVENDALE_FUZZ_SEED replaces the fixed seed a robustness run starts from.
inline std::uint64_t FuzzSeed(std::uint64_t default_seed) {
  return SeedFromEnvironment("ORVENDALE_FUZZ_SEED").value_or(default_seed);
}

// The seeds of one part of a robustness run split into `parts` test cases
// (so that the shards of the test executable share the work): seeds
// base, base + 1, ... for `default_count` scaled by ORVENDALE_FUZZ_ITERATIONS,
// this part's share. ORVENDALE_FUZZ_REPLAY=<seed> runs that one seed alone,
// in part 0.
inline std::vector<std::uint64_t> FuzzSeeds(std::uint64_t default_base, long default_count, int part, int parts) {
  if (const auto replay = SeedFromEnvironment("ORVENDALE_FUZZ_REPLAY")) {
    return part == 0 ? std::vector<std::uint64_t>{*replay} : std::vector<std::uint64_t>{};
  }
  const std::uint64_t base = FuzzSeed(default_base);
  const long count = FuzzIterations(default_count);
  std::vector<std::uint64_t> seeds;
  for (long i = count * part / parts; i < count * (part + 1) / parts; ++i) {
    seeds.push_back(base + static_cast<std::uint64_t>(i));
  }
  return seeds;
}

// splitmix64: small, and the same sequence for a seed everywhere (the
// standard distributions are not).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // 0 to n - 1; n > 0.
  std::uint64_t Below(std::uint64_t n) { return Next() % n; }
  std::int64_t Between(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(Below(static_cast<std::uint64_t>(hi - lo) + 1));
  }
  // True once in `n` draws.
  bool OneIn(std::uint64_t n) { return Below(n) == 0; }
  template <class C>
  const auto& Pick(const C& items) {
    return items[Below(std::size(items))];
  }

 private:
  std::uint64_t state_;
};

// The last steps of a run, kept in a ring, with the seed that replays it. While
// one is current, a sanitizer report or a crash prints it before the process
// ends, so a failure that stops the process still names its seed.
class StepLog {
 public:
  static constexpr std::size_t kKept = 40;

  explicit StepLog(std::string what) : what_(std::move(what)) {
    Current() = this;
    InstallDeathHook();
  }
  ~StepLog() {
    if (Current() == this) Current() = nullptr;
  }
  StepLog(const StepLog&) = delete;
  StepLog& operator=(const StepLog&) = delete;

  // A new run: forgets the steps of the last one.
  void Begin(std::uint64_t seed) {
    seed_ = seed;
    count_ = 0;
  }
  void Add(std::string step) {
    steps_[count_ % kKept] = std::move(step);
    ++count_;
  }
  std::string Text() const {
    std::string text = what_ + ": seed " + std::to_string(seed_) + " (ORVENDALE_FUZZ_REPLAY=" + std::to_string(seed_) +
                       " replays it), step " + std::to_string(count_) + "; the last steps:\n";
    const std::size_t first = count_ > kKept ? count_ - kKept : 0;
    for (std::size_t i = first; i < count_; ++i) {
      text += "  #" + std::to_string(i + 1) + " " + steps_[i % kKept] + "\n";
    }
    return text;
  }

 private:
  static StepLog*& Current() {
    static StepLog* current = nullptr;
    return current;
  }
  static void PrintCurrent() {
    if (StepLog* log = Current()) {
      const std::string text = "\n" + log->Text();
      [[maybe_unused]] const ssize_t n = ::write(2, text.data(), text.size());
    }
  }
  static void OnSignal(int sig) {
    PrintCurrent();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
  }
#ifdef ORV_FUZZ_SANITIZED
  // The address sanitizer handles the crashes itself and then calls back.
  static void InstallDeathHook() {
    __sanitizer_set_death_callback(&PrintCurrent);
    std::signal(SIGABRT, &OnSignal);
  }
#else
  static void InstallDeathHook() {
    for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, &OnSignal);
  }
#endif

  std::string what_;
  std::uint64_t seed_ = 0;
  std::size_t count_ = 0;
  std::array<std::string, kKept> steps_;
};

// A text shown in a step: printable ASCII as it is, anything else escaped,
// long texts cut.
inline std::string Shown(std::string_view text, std::size_t max = 60) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size() && i < max; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  out += '"';
  if (text.size() > max) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace orv::testing
