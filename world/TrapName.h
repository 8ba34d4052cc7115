#pragma once
// The short name a trap's hurting collider gives the hero's death line in the
// event log ("saw", "fire_jet"). The hero's trigger hub kills him at once on
// anything tagged "Trap" and asks this for the name.
#include <string>
#include <utility>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

class TrapName : public engine::Component {
 public:
  TrapName() = default;
  explicit TrapName(std::string w) : what(std::move(w)) {}
  std::string what;

  // What a trap object (or the trap it belongs to) is called; "trap" when
  // nothing on it or above it says.
  static std::string Of(const engine::GameObject& g);
};
