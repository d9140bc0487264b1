// A started application on the headless front end, with its preferences in a
// folder of its own: what every scenario test drives.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "toolkit/application.h"
#include "toolkit/picture.h"
#include "window/winapp.h"

namespace orv::testing {

inline std::filesystem::path ResourcesForTests() {
  const char* dir = std::getenv("ORVENDALE_RESOURCES");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::path();
}

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "orv_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
    // A parameterised test's names hold slashes: one folder, not a tree.
    std::replace(name.begin(), name.end(), '/', '_');
    prefs_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(prefs_);
    std::filesystem::create_directories(prefs_);
    ::setenv("XDG_CONFIG_HOME", prefs_.c_str(), 1);
    tk::SetResourcesFolder(ResourcesForTests());
    if (start_) orv::RunApplication(front_, nullptr);
  }
  void TearDown() override {
    orv::DestroyAppInstance();
    std::filesystem::remove_all(prefs_);
  }

  orv::App& app() { return orv::global::App(); }
  orv::WinApp& win() { return orv::global::WinApp(); }
  std::filesystem::path SettingsFile() const { return prefs_ / orv::kSettingsFileName; }

  bool start_ = true;  // a fixture may start the application itself
  tk::HeadlessFrontEnd front_;
  std::filesystem::path prefs_;
};

}  // namespace orv::testing
