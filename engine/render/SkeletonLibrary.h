#pragma once
// Skeleton kinds, the data of the skeletal-animation stand-in: each kind is a
// few shaped parts (drawn by the generated-art painter) and named animations
// with their lengths, optional named events, and simple keyframes that move
// and turn the parts so a skeleton visibly animates in a window.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/PixelImage.h"

namespace engine {

enum class PartShape { Rect, RoundRect, Circle, Ellipse };

struct SkeletonPart {
  std::string name;
  PartShape shape = PartShape::Rect;
  Vec2 size{0.5f, 0.5f};   // world units at scale 1
  Vec2 pivot{0.5f, 0.5f};  // the point it turns about, as a fraction of its size from the bottom-left
  Vec2 offset;             // rest position of the pivot in the skeleton's space
  float rotation = 0;      // rest rotation, degrees
  Color32 color = Color32::Hex(0xFFFFFF);
};

// A part's pose at a time: added to its rest offset and rotation.
struct PartKey {
  float time = 0;
  Vec2 offset;
  float rotation = 0;
};

struct SkeletonEvent {
  std::string name;
  float time = 0;  // seconds into the animation
};

struct SkeletonAnimation {
  std::string name;
  float length = 1;  // seconds
  std::vector<SkeletonEvent> events;
  // Keys per part name, in time order; parts without keys keep their rest pose.
  std::map<std::string, std::vector<PartKey>> keys;
};

struct SkeletonKind {
  std::string name;
  std::vector<SkeletonPart> parts;  // drawn in this order, first at the back
  std::vector<SkeletonAnimation> animations;
  int generation = 0;  // set by the library on registration (names its painted parts)

  const SkeletonAnimation* FindAnimation(std::string_view animation) const;
  // The part's offset and rotation deltas in an animation at time t (already
  // folded into the animation's length by the caller); false when the
  // animation has no keys for it.
  static bool Sample(const SkeletonAnimation& a, const std::string& part, float t, Vec2& offset, float& rotation);
};

class SkeletonLibrary {
 public:
  // Registering a name again replaces the kind; skeletons already made keep
  // the one they started with until their kind is set again.
  static void Register(SkeletonKind kind);
  // Null for an unknown name.
  static std::shared_ptr<const SkeletonKind> Find(std::string_view name);
  static bool Has(std::string_view name);

  // The part painted in the flat style (filled shape with the dark outline),
  // pixelsPerUnit pixels per world unit.
  static PixelImage PaintPart(const SkeletonPart& part, int pixelsPerUnit = 64);
};

}  // namespace engine
