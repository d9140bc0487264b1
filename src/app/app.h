// The application object: the settings record, the three application events
// and the window commands of the menu bar.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/application.h"
#include "toolkit/menu.h"
#include "toolkit/picture.h"

namespace orv {

class WinApp;

class App : public tk::Application {
 public:
  App();

  // The settings record: one text per input, written by the input's handler.
#define ORV_SETTING(name, default_text, restore) std::string name;
#include "app/settings.def"
#undef ORV_SETTING

  static constexpr int kSettingCount = 44;
  // The 44 settings in the line order of the settings file.
  std::vector<std::string> SettingsInFileOrder() const;
  // The window's four settings take its position and size as they stand.
  void RecordWindowGeometry(WinApp& window);
  // Every setting but the window's four takes its start-up default.
  void SetSettingDefaults();
  // Writes the lines of the settings file, when there is one to read, into
  // the window and its controls, whose own handlers store them.
  void RestoreSettingsFile(WinApp& window);

  void Event_Open();
  void Event_Close();
  bool Event_UnhandledException(const tk::RuntimeException* error);
  bool MinimizeItem_Action();
  bool ZoomItem_Action();
  bool CloseItem_Action(std::int64_t index);

 protected:
  void Open() override { Event_Open(); }
  void Close() override { Event_Close(); }
  bool UnhandledException(const tk::RuntimeException* error) override { return Event_UnhandledException(error); }

 private:
  // A settings file the start found but could not read, and why: the close
  // leaves it as it is rather than put the defaults in its place.
  struct UnreadableFile {
    std::filesystem::path path;
    std::string reason;
  };
  std::optional<UnreadableFile> unreadable_settings_;
};

// The name of the settings file in the user's preferences folder.
inline constexpr const char* kSettingsFileName = "Orvendale prefs";

// The text the unhandled-error report shows: "Arghhhhh...", the error's class
// and the short version, the error's message on a line of its own (none when
// it has none), an empty line and the call stack.
std::string UnhandledErrorText(std::string_view class_name, std::string_view short_version, std::string_view message,
                               const std::vector<std::string>& stack);

// The menu bar: "File" with "Close Window", "Window" with "Minimize" and "Zoom".
class MenuBar1 : public tk::MenuItem {
 public:
  MenuBar1();  // builds both menus
  void Untitled0();
  void Untitled1();
};

// The global accessors. A name cannot serve both a class and a function in one
// scope, so they stand in a namespace of their own.
namespace global {
// The registered application object; NilObjectException without one,
// IllegalCastException for another class.
orv::App& App();
// The one main window, created on the first call.
orv::WinApp& WinApp();
// The one shared menu bar, built on the first call.
orv::MenuBar1& MenuBar1();
// The caution picture, opened on first use and kept; none while missing.
std::shared_ptr<const tk::Picture> Icon_caution();
}  // namespace global

// Start-up steps.
void EarlyStartup();
void InitFileTypes();
void NewAppInstance();
void ApplicationAddMenuHandlers();
void LateStartup();
void MakeDefaultView();

// The whole start-up on a front end: creates and registers the application,
// raises its open event and runs the late step. `run_event_loop` is called
// unless the application has already ended; returns the process exit status,
// which is not 0 once an unhandled error has ended the application.
int RunApplication(tk::FrontEnd& front_end, int (*run_event_loop)());

// For tests: drops the application object created by NewAppInstance, and with
// it the caution picture it held, so the next application opens it afresh.
void DestroyAppInstance();
void ForgetCautionPicture();

}  // namespace orv
