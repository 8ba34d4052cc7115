/*
 * Keeps the registered skeleton kinds by name, finds and samples their animations, and paints
 * their parts. Register sorts keys and events by time, which Sample relies on, then publishes the
 * kind as a shared read-only object. Replacing a name only swaps the map's pointer, so holders of
 * the earlier kind keep reading it unchanged. One mutex guards the map and the generation counter.
 */
#include "engine/render/SkeletonLibrary.h"

#include <algorithm>
#include <mutex>

#include "engine/render/Painter.h"

namespace engine {

namespace {

struct Registry {
  std::mutex m;
  std::map<std::string, std::shared_ptr<const SkeletonKind>, std::less<>> kinds;
  int generation = 0;
};

Registry& Kinds() {
  static Registry r;
  return r;
}

}  // namespace

// The pointer reaches into this kind's vector, so use it only while the kind is held.
const SkeletonAnimation* SkeletonKind::FindAnimation(std::string_view animation) const {
  for (const auto& a : animations)
    if (a.name == animation) return &a;
  return nullptr;
}

bool SkeletonKind::Sample(const SkeletonAnimation& a, const std::string& part, float t, Vec2& offset,
                          float& rotation) {
  auto it = a.keys.find(part);
  if (it == a.keys.end() || it->second.empty()) return false;
  const std::vector<PartKey>& keys = it->second;
  if (t <= keys.front().time) {
    offset = keys.front().offset, rotation = keys.front().rotation;
    return true;
  }
  for (size_t i = 1; i < keys.size(); ++i) {
    const PartKey &k0 = keys[i - 1], &k1 = keys[i];
    if (t > k1.time) continue;
    float span = k1.time - k0.time;
    float f = span > 0 ? (t - k0.time) / span : 1.0f;
    offset = Vec2::Lerp(k0.offset, k1.offset, f);
    // With keys at 0.5 s (10 degrees) and 1.5 s (30 degrees), t = 1 gives f = 0.5 and 20 degrees.
    rotation = k0.rotation + (k1.rotation - k0.rotation) * f;
    return true;
  }
  offset = keys.back().offset, rotation = keys.back().rotation;
  return true;
}

void SkeletonLibrary::Register(SkeletonKind kind) {
  for (auto& a : kind.animations) {
    // The stable sort lets keys at one time make a jump: the pose is the first of them at that
    // time and moves on from the last just after.
    for (auto& [part, keys] : a.keys)
      std::stable_sort(keys.begin(), keys.end(), [](const PartKey& x, const PartKey& y) { return x.time < y.time; });
    std::stable_sort(a.events.begin(), a.events.end(),
                     [](const SkeletonEvent& x, const SkeletonEvent& y) { return x.time < y.time; });
  }
  auto& r = Kinds();
  std::lock_guard lock(r.m);
  kind.generation = ++r.generation;
  // Copied first, as kind is moved from on the next line.
  std::string name = kind.name;
  r.kinds[name] = std::make_shared<const SkeletonKind>(std::move(kind));
}

std::shared_ptr<const SkeletonKind> SkeletonLibrary::Find(std::string_view name) {
  auto& r = Kinds();
  std::lock_guard lock(r.m);
  auto it = r.kinds.find(name);
  return it == r.kinds.end() ? nullptr : it->second;
}

bool SkeletonLibrary::Has(std::string_view name) { return Find(name) != nullptr; }

PixelImage SkeletonLibrary::PaintPart(const SkeletonPart& part, int pixelsPerUnit) {
  // Rounds to the nearest pixel, 0.26 units at 64 giving 17, with at least 1 so that a tiny part
  // still has an image.
  int w = std::max(1, int(part.size.x * float(pixelsPerUnit) + 0.5f));
  int h = std::max(1, int(part.size.y * float(pixelsPerUnit) + 0.5f));
  PixelImage img(w, h);
  Painter p(img);
  float fw = float(w), fh = float(h);
  switch (part.shape) {
    case PartShape::Rect: p.OutlineRect(0, 0, fw, fh, part.color); break;
    case PartShape::RoundRect: p.OutlineRoundRect(0, 0, fw, fh, std::min(fw, fh) * 0.3f, part.color); break;
    case PartShape::Circle: p.OutlineCircle(fw * 0.5f, fh * 0.5f, std::min(fw, fh) * 0.5f, part.color); break;
    case PartShape::Ellipse: p.OutlineEllipse(fw * 0.5f, fh * 0.5f, fw * 0.5f, fh * 0.5f, part.color); break;
  }
  return img;
}

}  // namespace engine
