/*
 * Falls back to "trap" both without a TrapName and with an empty one.
 */
#include "world/TrapName.h"

#include "engine/core/GameObject.h"

std::string TrapName::Of(const engine::GameObject& g) {
  const TrapName* n = g.GetComponentInParent<TrapName>();
  return n && !n->what.empty() ? n->what : "trap";
}
