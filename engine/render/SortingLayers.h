#pragma once
// The fixed table of sorting layers, back to front.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  // Index in the drawing order (0 is drawn first). An unknown name is
  // reported once and sorts as "Default".
  static int IndexOf(std::string_view name);
  static bool Exists(std::string_view name);
  static const std::vector<std::string>& Names();
};

}  // namespace engine
