#pragma once
// TNodeEvent: a handler slot that few nodes fill (a change or a write
// handler). A std::function in each node is four words; this is one, the
// handler kept aside once it is set. It is set, cleared, asked and called as
// a std::function is.
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace calc {

template <typename Signature>
class TNodeEvent;

template <typename... Args>
class TNodeEvent<void(Args...)> {
 public:
  using TFunction = std::function<void(Args...)>;

  TNodeEvent() = default;
  TNodeEvent(const TNodeEvent&) = delete;
  TNodeEvent& operator=(const TNodeEvent&) = delete;

  TNodeEvent& operator=(std::nullptr_t) {
    handler_.reset();
    return *this;
  }
  template <typename F>
  requires(!std::is_same_v<std::decay_t<F>, TNodeEvent> &&
           std::is_constructible_v<TFunction, F>) TNodeEvent&
  operator=(F&& f) {
    TFunction handler(std::forward<F>(f));
    if (handler)
      handler_ = std::make_unique<TFunction>(std::move(handler));
    else
      handler_.reset();
    return *this;
  }

  explicit operator bool() const { return handler_ != nullptr; }
  void operator()(Args... args) const { (*handler_)(std::forward<Args>(args)...); }

 private:
  std::unique_ptr<TFunction> handler_;
};

}  // namespace calc
