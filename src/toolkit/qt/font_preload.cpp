#include "toolkit/qt/font_preload.h"

#include <dlfcn.h>

#include <thread>

namespace tk::qt {
namespace {

std::thread& Loader() {
  static std::thread loader;
  return loader;
}

}  // namespace

void StartFontConfigurationLoad() {
  if (Loader().joinable()) return;
  // Only the library Qt itself was linked with, already in the process: the
  // program takes on no dependency of its own.
  void* library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return;
  using InitFunction = int (*)();
  auto init = reinterpret_cast<InitFunction>(::dlsym(library, "FcInit"));
  if (init == nullptr) {
    ::dlclose(library);
    return;
  }
  Loader() = std::thread([library, init] {
    init();
    ::dlclose(library);
  });
}

void AwaitFontConfiguration() {
  if (Loader().joinable()) Loader().join();
}

}  // namespace tk::qt
