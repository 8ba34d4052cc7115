#pragma once
// A listener of the event bus: a callable taking the event's one argument
// (an empty std::any for "no argument"), with an identity so that the same
// listener can be removed later.
//
//   cb = EventDispatcherExtension::RegisterListener(this, EventID::VideoAvailable,
//                                                   [this](const std::any&) { Refresh(); });
//   EventDispatcherExtension::RemoveListener(this, EventID::VideoAvailable, cb);
//
// Copies of one EventCallback are the same listener. Two callbacks made from
// the same object and member function are the same listener too, so a member
// can be registered and removed without keeping the handle:
//
//   EventDispatcherExtension::RegisterListener(this, EventID::FreeGift, EventCallback(this, &Gift::OnGift));
//   EventDispatcherExtension::RemoveListener(this, EventID::FreeGift, EventCallback(this, &Gift::OnGift));
#include <any>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

class EventCallback {
 public:
  using Function = std::function<void(const std::any&)>;

  EventCallback() = default;
  // A new listener with an identity of its own.
  template <class F, class = std::enable_if_t<std::is_invocable_v<F&, const std::any&> &&
                                              !std::is_same_v<std::decay_t<F>, EventCallback>>>
  EventCallback(F&& fn) : fn_(std::forward<F>(fn)), token_(std::make_shared<char>()) {}
  // A member function of an object; identified by the object and the member.
  template <class T>
  EventCallback(T* object, void (T::*method)(const std::any&))
      : fn_([object, method](const std::any& a) { (object->*method)(a); }), object_(object) {
    member_.resize(sizeof(method));
    std::memcpy(member_.data(), &method, sizeof(method));
  }

  void operator()(const std::any& argument) const {
    if (fn_) fn_(argument);
  }
  explicit operator bool() const { return bool(fn_); }

  bool operator==(const EventCallback& o) const {
    if (token_ || o.token_) return token_ == o.token_;
    return object_ != nullptr && object_ == o.object_ && member_ == o.member_;
  }

 private:
  Function fn_;
  std::shared_ptr<char> token_;  // identity of a plain callable
  const void* object_ = nullptr;  // identity of a member callback
  std::string member_;
};
