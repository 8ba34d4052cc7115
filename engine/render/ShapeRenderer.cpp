/*
 * Draws shape components and sprites in one back-to-front order. Each ShapeRenderer joins a shared
 * list when constructed and leaves it when destroyed; DrawList picks the visible ones out of it
 * and sorts them. DrawWithSprites merges that list with sprites already sorted by the same rules,
 * calling either the sprite callback or the shape's Draw. A Draw override can use AddQuad to turn
 * world corners into pixel vertices through the ShapeDrawContext it is given.
 */
#include "engine/render/ShapeRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

unsigned long long gNextSequence = 0;

std::vector<ShapeRenderer*>& Live() {
  static std::vector<ShapeRenderer*> live;
  return live;
}

struct SortKey {
  int layer, order;
  float z;
};

// Back to front: layer, order, then farther first.
bool Before(const SortKey& a, const SortKey& b) {
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  return a.z > b.z;
}

SortKey KeyOf(const ShapeRenderer& s) {
  return {s.sortingLayerIndex(), s.sortingOrder, s.transform()->position().z};
}

SortKey KeyOf(const SpriteRenderer& s) {
  return {s.sortingLayerIndex(), s.sortingOrder, s.transform()->position().z};
}

}  // namespace

// The camera's screen points have y up and SDL's pixels y down, so y is flipped before scaling.
// With a screen height of 720 and scaleY 0.5, a point at y 700 lands at (720 - 700) * 0.5 = 10.
SDL_FPoint ShapeDrawContext::ToPixels(Vec3 world) const {
  Vec3 sp = camera.WorldToScreenPoint(world);
  return {sp.x * scaleX, (float(Screen::height) - sp.y) * scaleY};
}

ShapeRenderer::ShapeRenderer() : sequence_(gNextSequence++) { Live().push_back(this); }

ShapeRenderer::~ShapeRenderer() {
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void ShapeRenderer::SetSortingLayerName(std::string name) {
  // The index is looked up first because the next line may move name away.
  sortingLayerIndex_ = SortingLayers::IndexOf(name);
  sortingLayer_ = SortingLayers::Exists(name) ? std::move(name) : "Default";
}

// The enabled flag is not looked at, so a disabled shape in an active hierarchy still draws.
bool ShapeRenderer::Visible() const {
  return !IsDestroyed() && gameObject() && !gameObject()->IsDestroyed() && gameObject()->activeInHierarchy();
}

std::vector<const ShapeRenderer*> ShapeRenderer::DrawList() {
  std::vector<std::pair<SortKey, const ShapeRenderer*>> keyed;
  for (const ShapeRenderer* s : Live())
    if (s->Visible()) keyed.push_back({KeyOf(*s), s});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (Before(a.first, b.first)) return true;
    if (Before(b.first, a.first)) return false;
    // std::sort does not keep ties in order, so the creation number settles them.
    return a.second->sequence() < b.second->sequence();
  });
  std::vector<const ShapeRenderer*> out;
  out.reserve(keyed.size());
  for (auto& k : keyed) out.push_back(k.second);
  return out;
}

void ShapeRenderer::DrawWithSprites(Renderer& r, const Camera& cam, const std::vector<SpriteRenderer*>& sprites,
                                    const std::function<void(SpriteRenderer*)>& drawSprite) {
  std::vector<const ShapeRenderer*> shapes = DrawList();
  if (shapes.empty()) {
    for (SpriteRenderer* sr : sprites) drawSprite(sr);
    return;
  }
  ShapeDrawContext ctx{r, cam};
  int w = r.width(), h = r.height();
  if (w > 0 && Screen::width > 0) ctx.scaleX = float(w) / float(Screen::width);
  if (h > 0 && Screen::height > 0) ctx.scaleY = float(h) / float(Screen::height);
  // Both lists are sorted: merge them.
  size_t i = 0, j = 0;
  while (i < sprites.size() || j < shapes.size()) {
    // A shape goes first only when strictly before the sprite; once one list runs out, the other
    // is drawn to its end.
    bool sprite = j >= shapes.size() || (i < sprites.size() && !Before(KeyOf(*shapes[j]), KeyOf(*sprites[i])));
    if (sprite) drawSprite(sprites[i++]);
    else shapes[j++]->Draw(ctx);
  }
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
  // Two triangles share the 0-2 diagonal, which is why the corners must follow the edge. With 4
  // vertices already there, this adds 4, 5, 6, 4, 6, 7.
  for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

}  // namespace engine
