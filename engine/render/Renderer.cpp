/*
 * Draws sprites, rectangles and triangles through SDL and keeps the textures they need. DrawWorld
 * clears the target, records the output size and hands the sorted DrawList to ShapeRenderer, which
 * gets DrawSpriteRenderer as the callback for sprites. Textures are made on first use and cached,
 * by sprite name in one map and by the caller's key in the other. With a null SDL renderer the
 * drawing calls return without effect. The SDL renderer is not destroyed here and must outlive
 * this object, whose destructor still frees textures.
 */
#include <cmath>
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"

namespace engine {

namespace {
SDL_Color ToSdl(Color c) { return SDL_Color{c.R8(), c.G8(), c.B8(), c.A8()}; }
}  // namespace

Renderer::Renderer(SDL_Renderer* sdl) : sdl_(sdl) {}

Renderer::~Renderer() {
  for (auto& [name, t] : textures_)
    if (t.tex) SDL_DestroyTexture(t.tex);
  for (auto& [key, t] : keyed_)
    if (t) SDL_DestroyTexture(t);
}

SDL_Texture* Renderer::KeyedTexture(const std::string& key, const std::function<SDL_Surface*()>& make) {
  if (!sdl_) return nullptr;
  // A null from a failed make is cached as well, so the same key is not tried again until the
  // cache is emptied.
  if (auto it = keyed_.find(key); it != keyed_.end()) return it->second;
  // Emptying destroys textures handed out earlier, so callers should ask again by key for each use
  // and not hold on to the pointer.
  if (keyed_.size() >= 1024) {  // changing texts: start the cache afresh
    for (auto& [k, t] : keyed_)
      if (t) SDL_DestroyTexture(t);
    keyed_.clear();
  }
  SDL_Surface* surf = make();
  SDL_Texture* tex = surf ? SDL_CreateTextureFromSurface(sdl_, surf) : nullptr;
  // The surface from make belongs to this method, and the texture has its own copy of the pixels.
  if (surf) SDL_FreeSurface(surf);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  keyed_[key] = tex;
  return tex;
}

int Renderer::width() const {
  int w = 0, h = 0;
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
  return w;
}

int Renderer::height() const {
  int w = 0, h = 0;
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
  return h;
}

std::vector<SpriteRenderer*> Renderer::DrawList() {
  std::vector<SpriteRenderer*> list;
  for (auto& o : World::Current().Objects()) {
    if (o->IsDestroyed() || !o->activeInHierarchy()) continue;
    for (SpriteRenderer* sr : o->GetComponents<SpriteRenderer>())
      if (sr->enabled() && !sr->sprite().empty()) list.push_back(sr);
  }
  // Sort values are read once per sprite, so comparisons do not go back to the transforms.
  struct Key {
    int layer, order;
    float z;
    unsigned long long seq;
  };
  std::vector<std::pair<Key, SpriteRenderer*>> keyed;
  keyed.reserve(list.size());
  for (SpriteRenderer* sr : list)
    keyed.push_back({{sr->sortingLayerIndex(), sr->sortingOrder, sr->transform()->position().z, sr->sequence()}, sr});
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    const Key &x = a.first, &y = b.first;
    if (x.layer != y.layer) return x.layer < y.layer;
    if (x.order != y.order) return x.order < y.order;
    if (x.z != y.z) return x.z > y.z;  // farther from the camera first
    // std::sort does not keep equal items in place; the sequence settles ties, so overlapping
    // sprites do not swap between frames.
    return x.seq < y.seq;
  });
  for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].second;
  return list;
}

void Renderer::DrawWorld(const Camera* camera) {
  if (!sdl_) return;
  Color bg = camera ? camera->backgroundColor : Color::Black();
  SDL_SetRenderDrawColor(sdl_, bg.R8(), bg.G8(), bg.B8(), 255);
  SDL_RenderClear(sdl_);
  if (!camera) return;
  // DrawSpriteRenderer scales and culls by this size, so it has to be read before the sprites are
  // drawn.
  SDL_GetRendererOutputSize(sdl_, &outW_, &outH_);
  ShapeRenderer::DrawWithSprites(*this, *camera, DrawList(), [&](SpriteRenderer* sr) { DrawSpriteRenderer(*sr, *camera); });
}

void Renderer::DrawSpriteRenderer(const SpriteRenderer& sr, const Camera& cam) {
  const SpriteData* s = sr.spriteData();
  if (!s || s->worldWidth <= 0 || s->worldHeight <= 0) return;
  // The pivot sits at the local origin. A width of 2 with pivotX 0.25 gives edges at -0.5 and 1.5.
  float x0 = -s->pivotX * s->worldWidth, x1 = (1 - s->pivotX) * s->worldWidth;
  float y0 = -s->pivotY * s->worldHeight, y1 = (1 - s->pivotY) * s->worldHeight;
  float u0 = 0, u1 = 1, v0 = 1, v1 = 0;  // texture rows run from the top
  // Mirrors about the pivot, not the middle: edges -0.5 and 1.5 become -1.5 and 0.5. Swapping u as
  // well turns the picture along with its box.
  if (sr.flipX) { std::swap(x0, x1); x0 = -x0; x1 = -x1; std::swap(u0, u1); }
  if (sr.flipY) { std::swap(y0, y1); y0 = -y0; y1 = -y1; std::swap(v0, v1); }
  const Transform* t = sr.transform();
  const Vec3 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
  // Camera points are in Screen units, which can differ from output pixels: a Screen width of 800
  // on an output of 1600 gives 2.
  float sx = outW_ > 0 && Screen::width > 0 ? float(outW_) / float(Screen::width) : 1.0f;
  float sy = outH_ > 0 && Screen::height > 0 ? float(outH_) / float(Screen::height) : 1.0f;
  std::vector<SDL_Vertex> verts(4);
  SDL_Color col = ToSdl(sr.color);
  float minX = 1e30f, maxX = -1e30f, minY = 1e30f, maxY = -1e30f;
  for (int i = 0; i < 4; ++i) {
    Vec3 sp = cam.WorldToScreenPoint(t->TransformPoint(local[i]));
    // Camera points count y upwards and SDL counts it downwards, so y is taken from the Screen
    // height.
    verts[i].position = {sp.x * sx, (float(Screen::height) - sp.y) * sy};
    verts[i].color = col;
    verts[i].tex_coord = {us[i], vs[i]};
    minX = std::min(minX, verts[i].position.x), maxX = std::max(maxX, verts[i].position.x);
    minY = std::min(minY, verts[i].position.y), maxY = std::max(maxY, verts[i].position.y);
  }
  // Comes before the texture lookup, so a sprite that has not been in view yet costs no texture.
  if (maxX < 0 || maxY < 0 || minX > float(outW_) || minY > float(outH_)) return;  // off screen
  SDL_Texture* tex = Texture(*s);
  const auto& p = verts;
  // Corners 0 and 1 must share a row and 1 and 2 a column. A half turn passes this test, while a
  // quarter turn goes to the triangles below.
  bool axisAligned = std::fabs(p[0].position.y - p[1].position.y) < 0.01f &&
                     std::fabs(p[1].position.x - p[2].position.x) < 0.01f;
  if (tex && axisAligned) {
    // Unrotated sprites go through the clipped copy: SDL's software triangle
    // filler tears large quads that reach far past the screen.
    // Edges snap to whole pixels, so neighbouring tiles share their edge and
    // leave no seam between them.
    float left = std::round(minX), right = std::round(maxX);
    float top = std::round(minY), bottom = std::round(maxY);
    SDL_FRect dst{left, top, right - left, bottom - top};
    int flip = SDL_FLIP_NONE;
    // The rectangle has lost the corner order, so mirroring is worked out again here. Reversed
    // corners and reversed texture coordinates cancel out; only one of the two means a flip.
    if ((p[0].position.x > p[1].position.x) != (us[0] > us[1])) flip |= SDL_FLIP_HORIZONTAL;
    if ((p[0].position.y < p[3].position.y) != (vs[0] < vs[3])) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
    SDL_SetTextureAlphaMod(tex, col.a);
    SDL_RenderCopyExF(sdl_, tex, nullptr, &dst, 0, nullptr, SDL_RendererFlip(flip));
    // The tint stays on the cached texture, which sprites of the same name share, so it is set
    // back to neutral.
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    return;
  }
  DrawGeometry(tex, verts, {0, 1, 2, 0, 2, 3});
}

void Renderer::FillRect(const SDL_FRect& r, Color c) {
  if (!sdl_) return;
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(sdl_, c.R8(), c.G8(), c.B8(), c.A8());
  SDL_RenderFillRectF(sdl_, &r);
}

void Renderer::DrawSprite(const SpriteData& s, const SDL_FRect& dst, Color tint, bool grey, const SDL_Rect* src) {
  if (!sdl_) return;
  // Grey needs a texture of its own, because a colour tint only multiplies the channels and cannot
  // remove colour.
  SDL_Texture* tex = Texture(s, grey);
  if (!tex) {
    FillRect(dst, grey ? tint.Greyscale() : tint);
    return;
  }
  SDL_SetTextureColorMod(tex, tint.R8(), tint.G8(), tint.B8());
  SDL_SetTextureAlphaMod(tex, tint.A8());
  SDL_RenderCopyF(sdl_, tex, src, &dst);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
}

void Renderer::DrawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices) {
  if (!sdl_ || verts.empty()) return;
  // This mode governs triangles without a texture; textured ones blend by the mode set on their
  // texture.
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  // Without indices SDL takes the vertices in order, three to a triangle.
  SDL_RenderGeometry(sdl_, tex, verts.data(), int(verts.size()), indices.empty() ? nullptr : indices.data(),
                     int(indices.size()));
}

SDL_Texture* Renderer::Texture(const SpriteData& s, bool grey) {
  if (!sdl_ || !s.rgba || s.pxWidth <= 0 || s.pxHeight <= 0) return nullptr;
  std::string key = grey ? s.name + "\x01grey" : s.name;
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    // New art is recognised by its pixel pointer, not its content: pixels changed in place keep
    // the old texture.
    if (it->second.source == s.rgba) return it->second.tex;
    if (it->second.tex) SDL_DestroyTexture(it->second.tex);  // the art was redrawn
    textures_.erase(it);
  }
  SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, s.pxWidth, s.pxHeight);
  if (!tex) {
    Log::ErrorOnce("cannot make a texture for sprite '" + s.name + "': " + SDL_GetError());
    // The failure is remembered for this pixel pointer, so later frames do not retry; DrawSprite
    // then falls back to a plain rectangle.
    textures_[key] = {nullptr, s.rgba};
    return nullptr;
  }
  if (grey) {
    std::vector<uint32_t> px(s.rgba, s.rgba + size_t(s.pxWidth) * size_t(s.pxHeight));
    for (uint32_t& p : px) {
      uint32_t r = (p >> 24) & 0xff, g = (p >> 16) & 0xff, b = (p >> 8) & 0xff, a = p & 0xff;
      // The weights add up to 1000, so white stays 255 and pure red becomes 76. Alpha is kept as
      // it is.
      uint32_t l = (299 * r + 587 * g + 114 * b) / 1000;
      p = (l << 24) | (l << 16) | (l << 8) | a;
    }
    SDL_UpdateTexture(tex, nullptr, px.data(), s.pxWidth * 4);
  } else {
    SDL_UpdateTexture(tex, nullptr, s.rgba, s.pxWidth * 4);
  }
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  textures_[key] = {tex, s.rgba};
  return tex;
}

}  // namespace engine
