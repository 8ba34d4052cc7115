#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& SortingLayers::Names() {
  // Backdrops, the level's ground and platforms, what lies on them, the
  // characters, then what is drawn over them.
  static const std::vector<std::string> names = {"Background", "Default", "Map",        "Ground",
                                                 "Platform",   "Items",   "Enemy",      "TamsoPlayer",
                                                 "Player",     "Effect",  "Foreground", "UI"};
  return names;
}

bool SortingLayers::Exists(std::string_view name) {
  for (auto& n : Names())
    if (n == name) return true;
  return false;
}

int SortingLayers::IndexOf(std::string_view name) {
  const auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return int(i);
  Log::ErrorOnce("sorting layer '" + std::string(name) + "' does not exist; drawing it on \"Default\"");
  return 1;
}

}  // namespace engine
