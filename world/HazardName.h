#pragma once
// The short name a hazard's object gives the event log's death line when the
// hero's trigger hub kills him on it ("chain3", "icicle", ...). The hub looks
// on the touched object and up its parents; without one it says `fallback`.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class HazardName : public engine::Component {
 public:
  std::string what;

  static std::string Of(engine::GameObject& g, const std::string& fallback) {
    HazardName* n = g.GetComponentInParent<HazardName>();
    return n && !n->what.empty() ? n->what : fallback;
  }
};
