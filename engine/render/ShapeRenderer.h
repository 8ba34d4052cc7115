#pragma once
// Base of the components that draw simple shapes rather than one sprite:
// skeletons, particle systems and lines. They sort with the sprites (sorting
// layer, order in the layer, z farther first) and draw themselves as
// coloured quads through the renderer.
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Camera;
class Renderer;
class SpriteRenderer;

// What a shape needs to draw in one pass: world points to output pixels.
struct ShapeDrawContext {
  Renderer& renderer;
  const Camera& camera;
  float scaleX = 1, scaleY = 1;  // output pixels per screen pixel
  SDL_FPoint ToPixels(Vec3 world) const;
};

class ShapeRenderer : public Behaviour {
 public:
  ShapeRenderer();
  ~ShapeRenderer() override;

  int sortingOrder = 0;
  const std::string& sortingLayerName() const { return sortingLayer_; }
  // Unknown names are reported and sort as "Default".
  void SetSortingLayerName(std::string name);
  int sortingLayerIndex() const { return sortingLayerIndex_; }
  unsigned long long sequence() const { return sequence_; }

  // Whether the pass draws it now (active in the hierarchy; subclasses add
  // their own conditions).
  virtual bool Visible() const;
  virtual void Draw(const ShapeDrawContext& ctx) const = 0;

  // The visible shapes in drawing order.
  static std::vector<const ShapeRenderer*> DrawList();
  // Draws the sorted sprites and the visible shapes in one drawing order; on
  // a full tie (layer, order, z) the sprite goes first.
  static void DrawWithSprites(Renderer& r, const Camera& cam, const std::vector<SpriteRenderer*>& sprites,
                              const std::function<void(SpriteRenderer*)>& drawSprite);

 protected:
  // Appends a quad (four corners in world space, in order round the edge) of
  // one colour per corner.
  static void AddQuad(const ShapeDrawContext& ctx, const Vec3 (&corners)[4], const Color (&colors)[4],
                      std::vector<SDL_Vertex>& verts, std::vector<int>& indices);

 private:
  std::string sortingLayer_ = "Default";
  int sortingLayerIndex_ = 1;
  unsigned long long sequence_;
};

}  // namespace engine
