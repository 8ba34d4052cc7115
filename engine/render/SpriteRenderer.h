#pragma once
// Draws a named sprite at its object's transform.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

struct SpriteData;


class SpriteRenderer : public Behaviour {
 public:
  SpriteRenderer();
  explicit SpriteRenderer(std::string spriteName);

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name);
  // The sprite's art, or null when unset or missing.
  const SpriteData* spriteData() const;

  const std::string& sortingLayerName() const { return sortingLayer_; }
  // Unknown names are reported and sort as "Default".
  void SetSortingLayerName(std::string name);
  int sortingLayerIndex() const { return sortingLayerIndex_; }

  // World box of the sprite: its size and pivot under the full transform
  // (scale, rotation, parents). Empty (size 0 at the position) without a sprite.
  Bounds bounds() const;
  // Creation sequence, the last tie-breaker of the drawing order.
  unsigned long long sequence() const { return sequence_; }

 private:
  std::string sprite_;
  std::string sortingLayer_ = "Default";
  int sortingLayerIndex_ = 1;
  unsigned long long sequence_;
};

}  // namespace engine
