/*
 * Places a group's children in a stack or a grid and, when asked, fits the group's size to them.
 * EnsureLayout calls Rebuild when the group is dirty or its size or children's signature has
 * changed. Rebuild has the subclass's Arrange place the children and return the block size they
 * need. Arrange counts right and down from the top left of the padded area, and Place turns that
 * into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectLayout.h"

namespace engine {

std::vector<RectLayout*> LayoutGroup::LaidChildren() const {
  std::vector<RectLayout*> out;
  for (Transform* ch : transform()->children()) {
    GameObject* g = ch->gameObject();
    if (g->IsDestroyed() || !g->activeSelf()) continue;
    if (auto* rl = g->GetComponent<RectLayout>()) out.push_back(rl);
  }
  return out;
}

LayoutGroup::Signature LayoutGroup::CurrentSignature() const {
  Signature s;
  // Entries follow the child order, so a reordering counts as a change; a child's position and
  // pivot are not compared.
  for (RectLayout* rl : LaidChildren()) s.push_back({rl, rl->sizeDelta, rl->anchorMin, rl->anchorMax});
  return s;
}

void LayoutGroup::EnsureLayout() {
  if (!dirty_) {
    if (checkedFrame_ == Time::frameCount) return;
    // Noted even when nothing changed: unless the group is dirty, a change made later in this
    // frame is seen in the next.
    checkedFrame_ = Time::frameCount;
    RectLayout* own = GetComponent<RectLayout>();
    if ((own ? own->size() : Vec2{}) == lastSize_ && CurrentSignature() == last_) return;
  }
  Rebuild();
}

void LayoutGroup::Rebuild() {
  dirty_ = false;
  RectLayout* own = GetComponent<RectLayout>();
  if (!own || gameObject()->IsDestroyed()) return;
  auto children = LaidChildren();
  Vec2 size = own->size();
  Vec2 pad{padding.left + padding.right, padding.top + padding.bottom};
  Vec2 need = Arrange(children, size - pad);
  if (fitWidth || fitHeight) {
    Vec2 want = need + pad;
    // Shifts sizeDelta by the difference: size 200, need 150 and padding 20 give want 170, so it
    // drops by 30.
    if (fitWidth) own->sizeDelta.x += want.x - size.x;
    if (fitHeight) own->sizeDelta.y += want.y - size.y;
    // A flexible grid counts its columns from the width: arrange again.
    if (own->size() != size) Arrange(children, own->size() - pad);
  }
  // Taken after placing, because Place changes the sizes and anchors that the signature holds; an
  // earlier one could differ at the next check and cause a needless rebuild.
  last_ = CurrentSignature();
  lastSize_ = own->size();
  checkedFrame_ = Time::frameCount;
}

void LayoutGroup::Place(RectLayout* child, float x, float y, Vec2 size) const {
  // Both anchors sit on the parent's top left corner, so sizeDelta is the plain size. Up is
  // positive there, hence the minus below: top padding 10, y 20, height 40 and pivot 0.5 give -(10
  // + 20 + 20) = -50.
  child->anchorMin = child->anchorMax = {0, 1};
  child->sizeDelta = size;
  child->anchoredPosition = {padding.left + x + child->pivot.x * size.x,
                             -(padding.top + y + (1 - child->pivot.y) * size.y)};
}

float LayoutGroup::AlignX() const {
  switch (childAlignment) {
    case TextAnchor::UpperCenter: case TextAnchor::MiddleCenter: case TextAnchor::LowerCenter: return 0.5f;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1;
    default: return 0;
  }
}

float LayoutGroup::AlignY() const {
  switch (childAlignment) {
    case TextAnchor::MiddleLeft: case TextAnchor::MiddleCenter: case TextAnchor::MiddleRight: return 0.5f;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 1;
    default: return 0;
  }
}

Vec2 LayoutGroup::AlignedStart(Vec2 block, Vec2 inner) const {
  // The free space may be negative: a block of 400 in 300 starts at -50 when centred and sticks
  // out on both sides.
  return {(inner.x - block.x) * AlignX(), (inner.y - block.y) * AlignY()};
}

Vec2 StackLayoutGroup::Arrange(const std::vector<RectLayout*>& children, Vec2 inner) {
  // Sizes first: along the axis each child keeps its own.
  std::vector<Vec2> sizes;
  float along = 0, across = 0;
  for (RectLayout* c : children) {
    Vec2 s = c->size();
    if (fillAcross) (vertical_ ? s.x : s.y) = vertical_ ? inner.x : inner.y;
    sizes.push_back(s);
    along += vertical_ ? s.y : s.x;
    across = std::max(across, vertical_ ? s.x : s.y);
  }
  // Gaps lie between children only: heights 30 and 40 with spacing 10 make 80. Without the empty
  // test, size() - 1 would wrap round.
  if (!children.empty()) along += spacing * float(children.size() - 1);
  Vec2 block = vertical_ ? Vec2{across, along} : Vec2{along, across};
  Vec2 start = AlignedStart(block, inner);
  float pos = vertical_ ? start.y : start.x;
  for (size_t i = 0; i < children.size(); ++i) {
    Vec2 s = sizes[i];
    if (vertical_) {
      Place(children[i], (inner.x - s.x) * AlignX(), pos, s);
      pos += s.y + spacing;
    } else {
      Place(children[i], pos, (inner.y - s.y) * AlignY(), s);
      pos += s.x + spacing;
    }
  }
  return block;
}

std::pair<int, int> GridLayoutGroup::GridSize(int n, float innerWidth) const {
  if (n <= 0) return {0, 0};
  int fixed = std::max(1, constraintCount);
  int cols = 1, rows = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cols = fixed;
    rows = (n + cols - 1) / cols;
  } else if (constraint == Constraint::FixedRowCount) {
    rows = fixed;
    cols = (n + rows - 1) / rows;
  } else {
    float step = cellSize.x + spacing.x;
    // The last column needs no gap after it, so one spacing is added: width 320, cells of 100 and
    // spacing 10 give 330 / 110 = 3. The small term keeps an exact fit from rounding down.
    cols = step > 0 ? std::max(1, int(std::floor((innerWidth + spacing.x) / step + 1e-4f))) : 1;
    rows = (n + cols - 1) / cols;
  }
  // Only the rows and columns the children fill count (a short first row
  // is aligned as what it is).
  if (startAxis == Axis::Horizontal) {
    cols = std::min(cols, n);
    rows = (n + cols - 1) / cols;
  } else {
    // Filling columns first can take fewer columns than the fixed count: 6 children with 4 columns
    // make 2 rows, which fill 3 columns.
    rows = std::min(rows, n);
    cols = (n + rows - 1) / rows;
  }
  return {cols, rows};
}

Vec2 GridLayoutGroup::Arrange(const std::vector<RectLayout*>& children, Vec2 inner) {
  int n = int(children.size());
  // No children give 0 by 0; the loop that divides by these does not run then.
  auto [cols, rows] = GridSize(n, inner.x);
  Vec2 block{cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
             rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
  Vec2 start = AlignedStart(block, inner);
  for (int i = 0; i < n; ++i) {
    int col = startAxis == Axis::Horizontal ? i % cols : i / rows;
    int row = startAxis == Axis::Horizontal ? i / cols : i % rows;
    Place(children[i], start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y), cellSize);
  }
  return block;
}

}  // namespace engine
