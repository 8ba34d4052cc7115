#pragma once
// Places the children of a UI element one after another, in child order:
// padding, spacing and the alignment of the children inside the rectangle.
// Only active children with a layout take part; each is anchored to the
// group's top-left corner. The group reflows when children are added,
// removed, re-ordered, shown or hidden, or change size, at the latest in its
// LateUpdate. With fitting on, the group's own size follows its children
// (a scroll view's content).
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {

class RectLayout;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool fitWidth = false;   // the group's width follows its children
  bool fitHeight = false;  // the group's height follows its children

  // Lays the children out now if anything changed since the last time:
  // children added, removed, re-ordered, shown or hidden are seen at once,
  // other changes (a child's size, a destroyed child) once a frame.
  void EnsureLayout();
  // Lays the children out now.
  void Rebuild();
  void SetDirty() { dirty_ = true; }

  // The active children with a layout, in child order.
  std::vector<RectLayout*> LaidChildren() const;

  void OnEnable() override { dirty_ = true; }
  void LateUpdate() override { EnsureLayout(); }
  void OnTransformChildrenChanged() override { dirty_ = true; }

 protected:
  // Positions and sizes the children inside an inner rectangle of the given
  // size; returns the size the children need (without padding).
  virtual Vec2 Arrange(const std::vector<RectLayout*>& children, Vec2 inner) = 0;
  // Puts a child's top-left corner at (x, y) from the group's top-left
  // inner corner (y down) with the given size.
  void Place(RectLayout* child, float x, float y, Vec2 size) const;
  // Where a block of the given size starts inside the inner rectangle.
  Vec2 AlignedStart(Vec2 block, Vec2 inner) const;
  // 0 left / top, 0.5 centre, 1 right / bottom.
  float AlignX() const;
  float AlignY() const;

 private:
  // What the last layout was made from: each laid child with its size
  // fields, and the group's own size.
  struct Entry {
    const RectLayout* child;
    Vec2 sizeDelta, anchorMin, anchorMax;
    bool operator==(const Entry&) const = default;
  };
  using Signature = std::vector<Entry>;
  Signature CurrentSignature() const;
  bool dirty_ = true;
  int checkedFrame_ = -1;  // the change check runs once a frame
  Signature last_;
  Vec2 lastSize_;
};

// Children stacked top to bottom (vertical) or left to right (horizontal).
class StackLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  // Children take the group's inner width (vertical) or height (horizontal).
  bool fillAcross = false;

 protected:
  explicit StackLayoutGroup(bool vertical) : vertical_(vertical) {}
  Vec2 Arrange(const std::vector<RectLayout*>& children, Vec2 inner) override;

 private:
  bool vertical_;
};

class VerticalLayoutGroup : public StackLayoutGroup {
 public:
  VerticalLayoutGroup() : StackLayoutGroup(true) {}
};

class HorizontalLayoutGroup : public StackLayoutGroup {
 public:
  HorizontalLayoutGroup() : StackLayoutGroup(false) {}
};

}  // namespace engine
