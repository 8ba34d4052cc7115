/*
 * Draws one named sprite and measures its world box. Both paths fetch the art by name through
 * spriteData() on each call and keep no pointer to it, so a new name applies from the next call.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSource.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string name) { sprite_ = std::move(name); }

const SpriteData* SpriteRenderer::spriteData() const { return sprite_.empty() ? nullptr : FindSprite(sprite_); }

void SpriteRenderer::Draw(Renderer& renderer, const Camera& camera) const {
  const SpriteData* s = spriteData();
  if (!s) return;
  renderer.DrawSpriteQuad(*s, renderer.Texture(*s), *transform(), Vec3{}, flipX, flipY, color, camera);
}

Bounds SpriteRenderer::bounds() const {
  const SpriteData* s = spriteData();
  Transform* t = transform();
  if (!s) return {t->position(), Vec3{}};
  float x0 = -s->pivotX * s->worldWidth, x1 = (1 - s->pivotX) * s->worldWidth;
  float y0 = -s->pivotY * s->worldHeight, y1 = (1 - s->pivotY) * s->worldHeight;
  // Mirrors the span about the pivot: width 2 with pivotX 0.25 spans -0.5 to 1.5, and flipped -1.5
  // to 0.5. The swap keeps x0 the smaller.
  if (flipX) std::swap(x0, x1), x0 = -x0, x1 = -x1;
  if (flipY) std::swap(y0, y1), y0 = -y0, y1 = -y1;
  float inf = std::numeric_limits<float>::infinity();
  Vec3 lo{inf, inf, inf}, hi{-inf, -inf, -inf};
  // All four corners are needed, because under rotation any of them can be the extreme.
  for (Vec3 c : {Vec3{x0, y0}, Vec3{x1, y0}, Vec3{x0, y1}, Vec3{x1, y1}}) {
    Vec3 w = t->TransformPoint(c);
    lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
    hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
  }
  return {(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
