/*
 * Keeps the ordered list of sorting layer names in one static table that every method reaches
 * through Table(), where a name's position is its drawing order.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<std::string>& Table() {
  // A function-local static is built on first use, so code running during static initialisation
  // can already read it.
  static std::vector<std::string> names = {"Default"};
  return names;
}
}  // namespace

void SortingLayers::SetNames(std::vector<std::string> names) {
  if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
  Table() = std::move(names);
}

const std::vector<std::string>& SortingLayers::Names() { return Table(); }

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
  // Recurses once at most, since both the initial table and SetNames keep "Default" present.
  return IndexOf("Default");
}

}  // namespace engine
