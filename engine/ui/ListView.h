#pragma once
// A list of equal items along one axis, built from a template by index:
// only the items in the viewport exist (plus at most one spare kept for
// reuse), each filled by a callback when it comes into view. Dragged by the
// pointer, it snaps the nearest item to the viewport's centre when released,
// and after its content was moved by other code; it reports the item it
// snapped to. Endless lists take any index; with an item count they wrap
// around it, without one the callback gets the plain index (negative too).
// Works in the UI's unscaled time. Drags reach it through a graphic that
// catches the pointer on its object or on an item.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class RectLayout;

class ListView : public Behaviour, public DragHandler, public ScrollHandler {
 public:
  enum class Direction { LeftToRight, TopToBottom };  // where higher indices lie
  // Fills the item shown for an index (wrapped when the list wraps).
  using FillItem = std::function<void(int index, GameObject* item)>;

  Direction direction = Direction::LeftToRight;
  Ref<RectLayout> viewport;  // this object's own layout when unset
  Ref<RectLayout> content;   // the items' parent, moved to scroll
  float itemSize = 0;        // along the axis, canvas units; 0: the template's
  float spacing = 0;
  bool endless = false;
  float snapRate = 12;  // how fast a snap closes in, per second
  Event<int> onSnapped;

  // Builds the list: itemCount items (endless lists may pass 0 for no
  // count), the first one at the centre.
  void InitList(int itemCount, TemplateRef itemTemplate, FillItem fill);
  int itemCount() const { return count_; }

  // Brings an item to the centre, at once (and reports the snap) or by
  // snapping to it. A wrapping list goes the shorter way round.
  void ScrollTo(int index, bool animate = false);
  // The item nearest the centre now, and the one last snapped to.
  int centerIndex() const { return Report(NearestRaw(offset_)); }
  bool hasSnapped() const { return hasSnapped_; }
  int snappedIndex() const { return snappedIndex_; }
  bool snapping() const { return snapping_; }
  bool dragging() const { return dragging_; }

  // The shown item of an index (wrapped form), or null when not shown.
  GameObject* ShownItem(int index) const;
  std::vector<GameObject*> ShownItems() const;
  // Fills every shown item again.
  void RefreshShownItems();
  // Every item object made and still kept (shown and spare).
  int itemObjectCount() const;
  float stride() const { return itemSize + spacing; }

  void Start() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDragMove(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  void OnScroll(const PointerEventData& e) override;

 private:
  RectLayout* view() const;
  bool wraps() const { return endless && count_ > 0; }
  int Report(int raw) const;
  int NearestRaw(float offset) const;
  float Clamp(float offset) const;
  float ReadOffset() const;  // from the content's position
  void WriteOffset(float offset);
  void Refresh();
  void Place(GameObject* item, int raw) const;
  void FinishSnap();
  void StartSnap(int raw);

  TemplateRef template_;
  FillItem fill_;
  int count_ = 0;
  float offset_ = 0;  // canvas units; item i is at the centre at i * stride
  float written_ = 0;  // the offset last written to the content
  bool dragging_ = false;
  float dragStart_ = 0;
  bool snapping_ = false;
  bool movedOutside_ = false;  // content moved by other code since the last snap
  int snapTarget_ = 0;         // raw index
  bool hasSnapped_ = false;
  int snappedIndex_ = 0;
  std::map<int, Ref<GameObject>> shown_;  // raw index -> item
  std::vector<Ref<GameObject>> spare_;
};

}  // namespace engine
