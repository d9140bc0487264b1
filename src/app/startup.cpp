// Start-up: the application object, its menu bar and menu commands, then the
// open event and the late step that make the main window, then the event loop.
#include <memory>

#include "app/app.h"
#include "toolkit/errors.h"
#include "version.h"

namespace orv {
namespace {
std::unique_ptr<App> g_app;
}  // namespace

void InitFileTypes() {
  // The application has no document types.
}

void NewAppInstance() {
  auto app = std::make_unique<App>();
  tk::MenuItem& bar = global::MenuBar1();
  app->SetMenuBar(&bar);
  app->SetShortVersion(ORVENDALE_SHORT_VERSION);
  g_app = std::move(app);
  tk::RegisterApplication(g_app.get());
}

void ApplicationAddMenuHandlers() {
  // Each registration reaches the application object through its accessor.
  {
    App& app = global::App();
    app.AddMenuHandler("MinimizeItem", tk::Delegate<bool()>::Bind<&App::MinimizeItem_Action>(&app));
  }
  {
    App& app = global::App();
    app.AddMenuHandler("ZoomItem", tk::Delegate<bool()>::Bind<&App::ZoomItem_Action>(&app));
  }
  {
    App& app = global::App();
    app.AddMenuHandler("CloseItem", tk::Delegate<bool(std::int64_t)>::Bind<&App::CloseItem_Action>(&app));
  }
}

void EarlyStartup() {
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
}

void MakeDefaultView() { static_cast<void>(global::WinApp()); }

void LateStartup() { MakeDefaultView(); }

void DestroyAppInstance() {
  if (tk::CurrentApplication() == g_app.get()) tk::RegisterApplication(nullptr);
  g_app.reset();
  ForgetCautionPicture();
}

int RunApplication(tk::FrontEnd& front_end, int (*run_event_loop)()) {
  try {
    EarlyStartup();
  } catch (const tk::RuntimeException& e) {
    // No application object to report through: say it directly.
    front_end.ShowMessage(UnhandledErrorText(e.ClassName(), ORVENDALE_SHORT_VERSION, e.Message(), e.Stack()));
    return 1;
  }
  App& app = global::App();
  app.SetFrontEnd(&front_end);
  front_end.MenuBarChanged(app.MenuBar());
  app.Start(&LateStartup);
  if (app.Ended()) return app.ExitStatus();
  const int status = run_event_loop != nullptr ? run_event_loop() : 0;
  return app.ExitStatus() != 0 ? app.ExitStatus() : status;
}

}  // namespace orv
