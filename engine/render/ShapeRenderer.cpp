#include "engine/render/ShapeRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"

namespace engine {

SDL_FPoint ShapeDrawContext::ToPixels(Vec3 world) const {
  Vec3 sp = camera.WorldToScreenPoint(world);
  return {sp.x * scaleX, (float(Screen::height) - sp.y) * scaleY};
}

bool ShapeRenderer::Visible() const {
  return !IsDestroyed() && gameObject() && !gameObject()->IsDestroyed() && gameObject()->activeInHierarchy();
}

void ShapeRenderer::Draw(Renderer& r, const Camera& cam) const {
  ShapeDrawContext ctx{r, cam};
  int w = r.width(), h = r.height();
  if (w > 0 && Screen::width > 0) ctx.scaleX = float(w) / float(Screen::width);
  if (h > 0 && Screen::height > 0) ctx.scaleY = float(h) / float(Screen::height);
  Draw(ctx);
}

void ShapeRenderer::AddQuad(const ShapeDrawContext& ctx, const Vec3 (&corners)[4], const Color (&colors)[4],
                            std::vector<SDL_Vertex>& verts, std::vector<int>& indices) {
  int base = int(verts.size());
  for (int k = 0; k < 4; ++k) {
    SDL_Vertex v{};
    v.position = ctx.ToPixels(corners[k]);
    v.color = SDL_Color{colors[k].R8(), colors[k].G8(), colors[k].B8(), colors[k].A8()};
    verts.push_back(v);
  }
  for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

}  // namespace engine
