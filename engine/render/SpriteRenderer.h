#pragma once
// Draws a named sprite at its object's transform.
#include <string>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Drawable.h"

namespace engine {

struct SpriteData;

class SpriteRenderer : public Drawable {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : sprite_(std::move(spriteName)) {}

  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;

  const std::string& sprite() const { return sprite_; }
  void SetSprite(std::string name);
  // The sprite's art, or null when unset or missing.
  const SpriteData* spriteData() const;

  // World box of the sprite: its size and pivot under the full transform
  // (scale, rotation, parents). Empty (size 0 at the position) without a sprite.
  Bounds bounds() const;

  bool HasContent() const override { return !sprite_.empty(); }
  void Draw(Renderer& renderer, const Camera& camera) const override;

 private:
  std::string sprite_;
};

}  // namespace engine
