#pragma once
// Base of everything the scene owns, and the weak reference that reads as
// empty once its target is gone.
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->alive = false; }
  std::weak_ptr<LifeToken> Token() const { return token_; }
  // False once Destroy has been called on it (it is removed at the end of the frame).
  bool IsDestroyed() const { return destroyed_; }

 protected:
  friend class World;
  std::shared_ptr<LifeToken> token_;
  bool destroyed_ = false;
};

// Weak reference to an Object (or any subclass). Empty once the target has
// been removed, so it is safe to keep across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { Reset(p); }
  template <class U>
  Ref(const Ref<U>& o) { Reset(o.get()); }
  void Reset(T* p = nullptr) {
    ptr_ = p;
    if (p) token_ = static_cast<const Object*>(p)->Token(); else token_.reset();
  }
  T* get() const {
    if (!ptr_) return nullptr;
    auto t = token_.lock();
    return (t && t->alive) ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  Ref& operator=(T* p) { Reset(p); return *this; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> token_;
};

}  // namespace engine
