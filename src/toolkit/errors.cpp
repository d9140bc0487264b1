/*
 * Builds the call stack that every RuntimeException carries. The constructor calls CaptureStack,
 * which walks the return addresses from backtrace and turns each into a demangled symbol name, or
 * the module's file name and offset when no symbol is known, or "?" when neither is.
 */
#include "toolkit/errors.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace tk {

// Skip 2 drops the two innermost frames, those of CaptureStack and of this constructor when
// neither is inlined.
RuntimeException::RuntimeException(std::string message) : message_(std::move(message)), stack_(CaptureStack(2)) {}

namespace {

// Names that do not demangle, such as plain C symbols, are returned as they are.
std::string Demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  if (status == 0 && out) return out.get();
  return name;
}

}  // namespace

std::vector<std::string> CaptureStack(int skip) {
  constexpr int kMaxFrames = 64;
  void* frames[kMaxFrames];
  // At most 64 frames are taken; deeper stacks lose their outermost calls.
  const int count = ::backtrace(frames, kMaxFrames);
  std::vector<std::string> entries;
  // Guards the reserve against a skip larger than the frame count.
  entries.reserve(count > skip ? static_cast<size_t>(count - skip) : 0);
  for (int i = skip; i < count; ++i) {
    Dl_info info{};
    if (::dladdr(frames[i], &info) != 0 && info.dli_sname != nullptr) {
      entries.push_back(Demangle(info.dli_sname));
    } else if (info.dli_fname != nullptr) {
      const auto base = reinterpret_cast<const char*>(info.dli_fbase);
      const auto offset = static_cast<const char*>(frames[i]) - base;
      char buf[64];
      std::snprintf(buf, sizeof buf, "+0x%tx", offset);
      std::string entry = info.dli_fname;
      const auto slash = entry.rfind('/');
      if (slash != std::string::npos) entry.erase(0, slash + 1);
      entry.append(buf);
      entries.push_back(std::move(entry));
    } else {
      entries.emplace_back("?");
    }
  }
  return entries;
}

}  // namespace tk
