// The application object: settings record, open and close events, the
// unhandled-error report and the window commands.
#include "app/app.h"

#include "toolkit/errors.h"
#include "toolkit/files.h"
#include "toolkit/text.h"
#include "window/winapp.h"

namespace orv {

App::App() = default;

std::vector<std::string> App::SettingsInFileOrder() const {
  return {
#define ORV_SETTING(name, default_text, restore) name,
#include "app/settings.def"
#undef ORV_SETTING
  };
}

void App::Event_Open() {
  SetAutoQuit(true);
  WinApp& window = global::WinApp();
  RecordWindowGeometry(window);
  SetSettingDefaults();
  RestoreSettingsFile(window);
  // With or without a file, Fosc follows the oscillator entry and the NCO
  // page is calculated, whatever lines the file held.
  window.fosc = FoscFromText(window.TextField_c_fosc().Text());
  window.Calculate_NCO();
}

void App::Event_Close() {
  const auto folder = tk::PreferencesFolder();
  if (!folder) {
    throw tk::NilObjectException(std::string("cannot write \"") + kSettingsFileName +
                                 "\": no home folder: set HOME or XDG_CONFIG_HOME");
  }
  const tk::FolderItem file = folder->Child(kSettingsFileName);
  // What the start could not read may hold every setting the user made (a
  // file of another user, one whose permissions went wrong): the defaults
  // never replace it.
  if (unreadable_settings_ && unreadable_settings_->path == file.Path()) {
    throw tk::IOException(unreadable_settings_->reason + "; it was left as it is");
  }
  // Written whole through a temporary file, so a failure keeps the old file;
  // a first run may find no preferences folder yet, and makes it.
  tk::ReplaceFileWithLines(file, SettingsInFileOrder());
}

std::string UnhandledErrorText(std::string_view class_name, std::string_view short_version, std::string_view message,
                               const std::vector<std::string>& stack) {
  constexpr std::string_view kEndOfLine = "\n";
  std::string text = "Arghhhhh...";
  text += kEndOfLine;
  text += class_name;
  text += ":  ";
  text += short_version;
  text += kEndOfLine;
  // What went wrong in the error's own words: which file, and why.
  if (!message.empty()) {
    text += message;
    text += kEndOfLine;
  }
  text += kEndOfLine;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    if (i > 0) text += kEndOfLine;
    text += stack[i];
  }
  return text;
}

bool App::Event_UnhandledException(const tk::RuntimeException* error) {
  if (error == nullptr) return false;
  const std::string text =
      UnhandledErrorText(error->ClassName(), global::App().ShortVersion(), error->Message(), error->Stack());
  MsgBox(text);
  return false;
}

bool App::MinimizeItem_Action() {
  global::WinApp().Minimize();
  return true;
}

bool App::ZoomItem_Action() {
  global::WinApp().Maximize();
  return true;
}

bool App::CloseItem_Action(std::int64_t /*index*/) {
  global::WinApp().Close();
  return true;
}

namespace {

// Kept from the first successful open until the application object goes.
std::shared_ptr<const tk::Picture>& HeldCautionPicture() {
  static std::shared_ptr<const tk::Picture> held;
  return held;
}

}  // namespace

namespace global {

orv::App& App() {
  tk::Application* app = tk::CurrentApplication();
  if (app == nullptr) throw tk::NilObjectException("no application object");
  auto* ours = dynamic_cast<orv::App*>(app);
  if (ours == nullptr) throw tk::IllegalCastException("the application object is not an App");
  return *ours;
}

orv::WinApp& WinApp() {
  orv::App& app = App();
  if (auto* existing = app.FindWindow<orv::WinApp>()) return *existing;
  orv::WinApp& window = app.AdoptWindow(std::make_unique<orv::WinApp>());
  window.Construct();
  app.ShowWindow(window);
  return window;
}

std::shared_ptr<const tk::Picture> Icon_caution() {
  std::shared_ptr<const tk::Picture>& held = HeldCautionPicture();
  if (!held) held = tk::OpenPictureFromResources("Orvendale_Caution.png");
  return held;
}

}  // namespace global

void ForgetCautionPicture() { HeldCautionPicture().reset(); }
}  // namespace orv
