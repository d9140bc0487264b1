// The program started headless, as the benchmarks of whole-window paths need
// it: its settings in a folder of its own, removed again at the end.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "toolkit/application.h"
#include "window/winapp.h"

namespace orv::bench {

class HeadlessApp {
 public:
  HeadlessApp() {
    prefs_ = std::filesystem::temp_directory_path() / ("orv_bench_" + std::to_string(::getpid()));
    std::filesystem::create_directories(prefs_);
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
    orv::RunApplication(front_, nullptr);
  }
  ~HeadlessApp() {
    orv::DestroyAppInstance();
    std::filesystem::remove_all(prefs_);
  }
  HeadlessApp(const HeadlessApp&) = delete;
  HeadlessApp& operator=(const HeadlessApp&) = delete;

  orv::WinApp& win() { return orv::global::WinApp(); }

 private:
  tk::HeadlessFrontEnd front_;
  std::filesystem::path prefs_;
};

}  // namespace orv::bench
