#pragma once
// A list of listeners called in the order they were added. Listeners may add
// or remove listeners while it runs; a failing listener is reported and the
// others still run.
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  // Returns an id for RemoveListener.
  int AddListener(Listener fn) {
    listeners_.push_back({next_, std::move(fn)});
    return next_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [&](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t listenerCount() const { return listeners_.size(); }
  void Invoke(Args... args) const {
    auto copy = listeners_;
    for (auto& e : copy) {
      try {
        if (e.fn) e.fn(args...);
      } catch (const std::exception& ex) {
        Log::Error(std::string("a UI listener failed: ") + ex.what());
      } catch (...) {
        Log::Error("a UI listener failed");
      }
    }
  }

 private:
  struct Entry {
    int id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  int next_ = 1;
};

}  // namespace engine
