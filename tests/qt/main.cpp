// The Qt suite runs a real QApplication; without a display it uses the
// offscreen platform (also while CTest lists the tests).
#include <gtest/gtest.h>

#include <cstdlib>

#include <QApplication>

// Qt and fontconfig keep allocations until the process ends.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ::testing::InitGoogleTest(&argc, argv);
  // A death test's child runs the binary afresh: a forked copy would share
  // the parent's QApplication and its event loop.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
