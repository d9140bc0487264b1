// A handler bound to an object: the object and a typed thunk that calls one of
// its member functions. Built from a member-function pointer at compile time,
// so handler tables stay constant data and every signature is checked.
#pragma once

#include <utility>

namespace tk {

template <auto Method>
struct MethodThunk;

template <class T, class R, class... A, R (T::*Method)(A...)>
struct MethodThunk<Method> {
  using Object = T;
  static R Call(void* object, A... args) { return (static_cast<T*>(object)->*Method)(std::forward<A>(args)...); }
};

template <class Sig>
class Delegate;

template <class R, class... A>
class Delegate<R(A...)> {
 public:
  using Thunk = R (*)(void*, A...);

  constexpr Delegate() = default;
  constexpr Delegate(void* object, Thunk thunk) : object_(object), thunk_(thunk) {}

  // Delegate<void(Ctl&)>::Bind<&Owner::Handler>(owner)
  template <auto Method>
  static Delegate Bind(typename MethodThunk<Method>::Object* object) {
    return Delegate(object, &MethodThunk<Method>::Call);
  }

  explicit operator bool() const { return thunk_ != nullptr; }
  R operator()(A... args) const { return thunk_(object_, std::forward<A>(args)...); }

 private:
  void* object_ = nullptr;
  Thunk thunk_ = nullptr;
};

}  // namespace tk
