/*
 * Scrolls a row or column of template items and keeps objects just for the raw indices that
 * overlap the viewport. InitList sets the template, callback and count; from then on offset_ says
 * where the list stands, and Refresh turns it into the range of raw indices to show. Drags,
 * ScrollTo and the wheel change the offset or choose a snap target, and LateUpdate closes in on
 * that target until FinishSnap reports it. On endless lists raw indices may be negative or run
 * past the count; Report maps them to the index callers see.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"

namespace engine {

namespace {
// The second modulo makes negative indices wrap too: FloorMod(-1, 5) is (-1 + 5) % 5 = 4, where
// plain % gives -1. n must not be 0.
int FloorMod(int a, int n) { return ((a % n) + n) % n; }
}  // namespace

RectLayout* ListView::view() const {
  if (RectLayout* v = viewport.get()) return v;
  return GetComponent<RectLayout>();
}

int ListView::Report(int raw) const { return wraps() ? FloorMod(raw, count_) : raw; }

// Rounds to the nearest item, so offset 260 at stride 100 gives 3. An empty list that is not
// endless gives 0.
int ListView::NearestRaw(float offset) const {
  float s = stride();
  int i = s > 0 ? int(std::lround(offset / s)) : 0;
  if (!endless) i = std::clamp(i, 0, std::max(0, count_ - 1));
  return i;
}

float ListView::Clamp(float offset) const {
  if (endless) return offset;
  return std::clamp(offset, 0.0f, std::max(0, count_ - 1) * stride());
}

// Higher indices come into view when the content moves left or, as y points up, when it moves up;
// hence the minus on x alone. WriteOffset must use the same signs.
float ListView::ReadOffset() const {
  RectLayout* c = content.get();
  if (!c) return offset_;
  return direction == Direction::LeftToRight ? -c->anchoredPosition.x : c->anchoredPosition.y;
}

void ListView::WriteOffset(float offset) {
  offset_ = offset;
  // Lets LateUpdate tell a move made here from one made by other code.
  written_ = offset;
  RectLayout* c = content.get();
  if (!c) return;
  if (direction == Direction::LeftToRight) c->anchoredPosition.x = -offset;
  else c->anchoredPosition.y = offset;
}

void ListView::InitList(int itemCount, TemplateRef itemTemplate, FillItem fill) {
  for (auto& [raw, item] : shown_) Destroy(item.get());
  for (auto& item : spare_) Destroy(item.get());
  shown_.clear();
  spare_.clear();
  template_ = std::move(itemTemplate);
  fill_ = std::move(fill);
  count_ = std::max(0, itemCount);
  RectLayout* c = content.get();
  RectLayout* v = view();
  if (!c || !v || !template_) {
    Log::Error("list view '" + gameObject()->name + "' needs a content, a viewport and an item template");
    return;
  }
  if (!v->GetComponent<RectMask>()) v->gameObject()->AddComponent<RectMask>();
  // The content sits at the viewport's centre; items are placed around it.
  c->anchorMin = c->anchorMax = c->pivot = {0.5f, 0.5f};
  c->sizeDelta = {0, 0};
  c->anchoredPosition = {0, 0};
  // The measured size stays in itemSize, so a later InitList with another template measures again
  // only if the caller has set it back to 0.
  if (itemSize <= 0) {
    // Measure the template once; the item is kept as the spare.
    GameObject* probe = Instantiate(template_, c->transform());
    if (auto* rl = probe ? probe->GetComponent<RectLayout>() : nullptr)
      itemSize = direction == Direction::LeftToRight ? rl->size().x : rl->size().y;
    if (probe) {
      probe->SetActive(false);
      spare_.push_back(probe);
    }
  }
  if (itemSize <= 0) itemSize = 100;
  snapping_ = dragging_ = movedOutside_ = hasSnapped_ = false;
  WriteOffset(0);
  Refresh();
}

void ListView::Place(GameObject* item, int raw) const {
  RectLayout* rl = item->GetComponent<RectLayout>();
  if (!rl) return;
  rl->anchorMin = rl->anchorMax = {0.5f, 0.5f};
  // Read after the anchors are collapsed to one point, since anchors with a span would add part of
  // the parent's size.
  Vec2 size = rl->size();
  // The item's centre on the axis at raw * stride.
  float along = raw * stride();
  // Shifts by the pivot so that the item's centre lands on the stride: pivot 0, size 100 and along
  // 220 give x = 170, and the item spans 170 to 270.
  if (direction == Direction::LeftToRight) rl->anchoredPosition = {along + (rl->pivot.x - 0.5f) * size.x, 0};
  else rl->anchoredPosition = {0, -along + (rl->pivot.y - 0.5f) * size.y};
}

void ListView::Refresh() {
  RectLayout* v = view();
  RectLayout* c = content.get();
  if (!v || !c || !template_ || (!endless && count_ == 0)) return;
  float length = direction == Direction::LeftToRight ? v->size().x : v->size().y;
  float s = stride();
  if (s <= 0) return;
  float reach = length * 0.5f + itemSize * 0.5f;
  // Takes items that overlap the viewport, not those that just touch its edge. With length 300,
  // itemSize and stride 100 and offset 0, reach is 200, so first = -2 + 1 = -1 and last = 2 - 1 =
  // 1.
  int first = int(std::floor((offset_ - reach) / s)) + 1;
  int last = int(std::ceil((offset_ + reach) / s)) - 1;
  if (!endless) {
    first = std::max(first, 0);
    last = std::min(last, count_ - 1);
  }
  // Items that left the view go to the spares.
  for (auto it = shown_.begin(); it != shown_.end();) {
    GameObject* item = it->second.get();
    // An entry whose object is gone is dropped as well, so the loop below supplies a new one if
    // its index is still in range.
    if (item && it->first >= first && it->first <= last) { ++it; continue; }
    if (item) {
      item->SetActive(false);
      spare_.push_back(item);
    }
    it = shown_.erase(it);
  }
  for (int raw = first; raw <= last; ++raw) {
    if (shown_.count(raw)) continue;
    GameObject* item = nullptr;
    while (!item && !spare_.empty()) {
      item = spare_.back().get();
      spare_.pop_back();
    }
    if (item) item->SetActive(true);
    else item = Instantiate(template_, c->transform());
    if (!item) return;
    shown_[raw] = item;
    Place(item, raw);
    if (fill_) {
      // A callback that throws costs only its own item; the rest of the range is still built.
      try {
        fill_(Report(raw), item);
      } catch (const std::exception& e) {
        Log::Error(std::string("a list item failed to fill: ") + e.what());
      }
    }
  }
  // One spare is enough to scroll on; the rest go.
  while (spare_.size() > 1) {
    Destroy(spare_.back().get());
    spare_.pop_back();
  }
}

void ListView::ScrollTo(int index, bool animate) {
  int raw = index;
  if (wraps()) {
    // The nearest position that shows this item.
    int here = NearestRaw(ReadOffset());
    // With 10 items, going from raw 9 to index 1 gives d = 2 and raw 11, which Report maps to 1.
    // From raw 1 to index 9, d = 8 is more than half the count, becomes -2 and gives raw -1.
    int d = FloorMod(index - here, count_);
    if (d > count_ / 2) d -= count_;
    raw = here + d;
  } else if (!endless) {
    raw = std::clamp(index, 0, std::max(0, count_ - 1));
  }
  dragging_ = false;
  movedOutside_ = false;
  if (animate) {
    StartSnap(raw);
    return;
  }
  WriteOffset(raw * stride());
  Refresh();
  snapTarget_ = raw;
  FinishSnap();
}

void ListView::StartSnap(int raw) {
  snapTarget_ = raw;
  snapping_ = true;
}

void ListView::FinishSnap() {
  snapping_ = false;
  movedOutside_ = false;
  WriteOffset(snapTarget_ * stride());
  Refresh();
  hasSnapped_ = true;
  snappedIndex_ = Report(snapTarget_);
  // Comes last, so a handler that calls ScrollTo finds the finished state and its new snap is not
  // overwritten here.
  onSnapped.Invoke(snappedIndex_);
}

GameObject* ListView::ShownItem(int index) const {
  // A short wrapping list can show one index several times; the lowest raw index wins.
  for (auto& [raw, item] : shown_)
    if (Report(raw) == index && item) return item.get();
  return nullptr;
}

std::vector<GameObject*> ListView::ShownItems() const {
  std::vector<GameObject*> out;
  for (auto& [raw, item] : shown_)
    if (item) out.push_back(item.get());
  return out;
}

void ListView::RefreshShownItems() {
  if (!fill_) return;
  for (auto& [raw, item] : shown_)
    if (item) fill_(Report(raw), item.get());
}

int ListView::itemObjectCount() const {
  int n = 0;
  for (auto& [raw, item] : shown_) n += item ? 1 : 0;
  for (auto& item : spare_) n += item ? 1 : 0;
  return n;
}

void ListView::Start() {
  if (RectLayout* v = view())
    if (!v->GetComponent<RectMask>()) v->gameObject()->AddComponent<RectMask>();
}

void ListView::LateUpdate() {
  if (!template_ || !content.get()) return;
  float now = ReadOffset();
  bool moved = std::fabs(now - written_) > 1e-3f;
  offset_ = now;
  if (moved && !dragging_) {
    // Other code moves the content: follow it, and snap once it rests.
    snapping_ = false;
    // Once a later frame finds the content where it was last written, the branch below starts the
    // snap.
    movedOutside_ = true;
  } else if (!dragging_ && !snapping_ && movedOutside_) {
    StartSnap(NearestRaw(offset_));
  }
  if (snapping_) {
    float target = snapTarget_ * stride();
    float dt = Time::unscaledDeltaTime;
    // The distance shrinks by the same share per second at any frame rate. With snapRate 12, dt
    // 1/60 and stride 100, a distance of 100 becomes about 81.9, and the floor step takes off
    // another 0.8.
    float next = target + (offset_ - target) * std::exp(-snapRate * dt);
    // A floor on the speed so the last bit does not crawl.
    float floorStep = stride() * 0.5f * dt;
    // Assigning target exactly is what makes the equality test below reliable.
    if (std::fabs(next - target) <= floorStep) next = target;
    else next -= floorStep * (next > target ? 1.0f : -1.0f);
    if (next == target) {
      FinishSnap();
      return;
    }
    WriteOffset(next);
  } else {
    // Also records an outside move as written, so that the next frame can see the content at rest.
    WriteOffset(Clamp(offset_));
  }
  Refresh();
}

void ListView::OnDisable() {
  if (dragging_) {
    dragging_ = false;
    movedOutside_ = true;  // snaps when shown again
  }
}

void ListView::OnDestroy() {
  shown_.clear();
  spare_.clear();
}

void ListView::OnBeginDrag(const PointerEventData&) {
  if (!isActiveAndEnabled()) return;
  dragging_ = true;
  snapping_ = false;
  dragStart_ = ReadOffset();
}

void ListView::OnDragMove(const PointerEventData& e) {
  if (!dragging_) return;
  Canvas* c = view() ? view()->canvas() : nullptr;
  float scale = c ? c->scaleFactor() : 1;
  // Pointer positions are pixels and offsets canvas units: at scale 2, a pointer 100 pixels left
  // of its press adds 50 to dragStart_.
  Vec2 moved = (e.position - e.pressPosition) / scale;
  // The content follows the pointer: right (or up) shows lower (higher) indices.
  float off = direction == Direction::LeftToRight ? dragStart_ - moved.x : dragStart_ + moved.y;
  WriteOffset(Clamp(off));
  Refresh();
}

void ListView::OnEndDrag(const PointerEventData&) {
  if (!dragging_) return;
  dragging_ = false;
  StartSnap(NearestRaw(ReadOffset()));
}

void ListView::OnScroll(const PointerEventData& e) {
  // One item per wheel step; turning it away goes back up the list.
  float d = std::fabs(e.scrollDelta.y) >= std::fabs(e.scrollDelta.x) ? -e.scrollDelta.y : e.scrollDelta.x;
  if (d == 0) return;
  // Counting from the pending target lets quick wheel steps add up: a step during a snap to 4 aims
  // at 5.
  int here = snapping_ ? snapTarget_ : NearestRaw(offset_);
  int raw = here + (d > 0 ? 1 : -1);
  if (!endless) raw = std::clamp(raw, 0, std::max(0, count_ - 1));
  StartSnap(raw);
}

}  // namespace engine
