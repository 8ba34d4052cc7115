#pragma once
// Base of the drawables that draw simple shapes rather than one sprite:
// skeletons, particle systems and lines. They sort with the sprites (sorting
// layer, order in the layer, z farther first, creation) and draw themselves
// as coloured quads through the renderer.
#include <functional>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/render/Drawable.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Camera;
class Renderer;

// What a shape needs to draw in one pass: world points to output pixels.
struct ShapeDrawContext {
  Renderer& renderer;
  const Camera& camera;
  float scaleX = 1, scaleY = 1;  // output pixels per screen pixel
  SDL_FPoint ToPixels(Vec3 world) const;
};

class ShapeRenderer : public Drawable {
 public:
  // Whether the pass draws it now (active in the hierarchy; subclasses add
  // their own conditions).
  virtual bool Visible() const;
  virtual void Draw(const ShapeDrawContext& ctx) const = 0;

  bool HasContent() const override { return Visible(); }
  // Draws through the camera in the one drawing order of the world.
  void Draw(Renderer& renderer, const Camera& camera) const override;

 protected:
  // Appends a quad (four corners in world space, in order round the edge) of
  // one colour per corner.
  static void AddQuad(const ShapeDrawContext& ctx, const Vec3 (&corners)[4], const Color (&colors)[4],
                      std::vector<SDL_Vertex>& verts, std::vector<int>& indices);
};

}  // namespace engine
