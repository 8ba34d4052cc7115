#pragma once
// The table of sorting layers, back to front. The engine knows only
// "Default"; the game names its own layers once at start-up.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Replaces the table. "Default" is added at the front when missing, so an
  // unknown name always has somewhere to go.
  static void SetNames(std::vector<std::string> names);
  // Index in the drawing order (0 is drawn first). An unknown name is
  // reported once and sorts as "Default".
  static int IndexOf(std::string_view name);
  static bool Exists(std::string_view name);
  static const std::vector<std::string>& Names();
};

}  // namespace engine
