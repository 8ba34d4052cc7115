#pragma once
// Children in cells of one size, row by row (or column by column), with the
// number of columns or rows fixed or following the group's width.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  enum class Axis { Horizontal, Vertical };  // fill rows first, or columns first

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  Axis startAxis = Axis::Horizontal;

  // Columns and rows that n children take in a group of the given inner width.
  std::pair<int, int> GridSize(int n, float innerWidth) const;

 protected:
  Vec2 Arrange(const std::vector<RectLayout*>& children, Vec2 inner) override;
};

}  // namespace engine
