// Start-up on the Qt front end: the resources beside the binary, the
// application's start-up steps, then the event loop until the application ends.
#include <filesystem>
#include <system_error>

#include <QApplication>

#include "app/app.h"
#include "toolkit/picture.h"
#include "toolkit/process_signals.h"
#include "toolkit/qt/font_preload.h"
#include "toolkit/qt/front_end.h"
#include "toolkit/qt/termination.h"

namespace {

// resources/ beside the running binary, wherever it was started from.
std::filesystem::path ResourcesBesideBinary() {
  std::error_code error;
  std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || binary.empty()) binary = QCoreApplication::applicationFilePath().toStdString();
  return binary.parent_path() / "resources";
}

int RunEventLoop() { return tk::qt::QtFrontEnd::RunEventLoop(); }

}  // namespace

int main(int argc, char** argv) {
  tk::IgnoreSignalsOfFailedWrites();
  tk::qt::CatchTerminationSignals();
  // The fonts load while Qt connects to the display.
  tk::qt::StartFontConfigurationLoad();
  QApplication qt_app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Orvendale"));
  QApplication::setApplicationDisplayName(QStringLiteral("Orvendale"));
  tk::SetResourcesFolder(ResourcesBesideBinary());
  tk::qt::CloseOnTerminationSignals();
  int status = 0;
  {
    // The front end goes before the application's windows do.
    tk::qt::QtFrontEnd front_end;
    status = orv::RunApplication(front_end, &RunEventLoop);
  }
  orv::DestroyAppInstance();
  return status;
}
