// The error hierarchy of the toolkit. Every failure the program can meet is one
// of these exceptions; each records the call stack where it was thrown so the
// unhandled-error report can show it.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace tk {

class RuntimeException : public std::exception {
 public:
  explicit RuntimeException(std::string message = {});
  ~RuntimeException() override = default;

  // The class name the error report shows ("NilObjectException", ...).
  virtual std::string_view ClassName() const { return "RuntimeException"; }
  const std::string& Message() const { return message_; }
  // One entry per active call where the error was raised, innermost first.
  const std::vector<std::string>& Stack() const { return stack_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
  std::vector<std::string> stack_;
};

#define TK_DECLARE_EXCEPTION(Name)                                \
  class Name : public RuntimeException {                          \
   public:                                                        \
    using RuntimeException::RuntimeException;                     \
    std::string_view ClassName() const override { return #Name; } \
  };

TK_DECLARE_EXCEPTION(NilObjectException)
TK_DECLARE_EXCEPTION(IllegalCastException)
TK_DECLARE_EXCEPTION(OutOfBoundsException)
TK_DECLARE_EXCEPTION(InvalidArgumentException)
TK_DECLARE_EXCEPTION(TypeMismatchException)
TK_DECLARE_EXCEPTION(KeyNotFoundException)
TK_DECLARE_EXCEPTION(UnsupportedOperationException)
TK_DECLARE_EXCEPTION(IOException)
TK_DECLARE_EXCEPTION(OutOfMemoryException)
TK_DECLARE_EXCEPTION(StackOverflowException)

#undef TK_DECLARE_EXCEPTION

// Captures the current call stack as readable entries (demangled function
// names where the binary exports them). `skip` drops the innermost frames.
std::vector<std::string> CaptureStack(int skip = 0);

}  // namespace tk
