#pragma once
// Draws the world (and, through the UI module, the canvases) with an SDL
// renderer: the window's, or a software one into a surface for screenshots.
#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Camera;
class Drawable;
class Transform;
struct SpriteData;

class Renderer {
 public:
  // The SDL renderer is not owned; it must outlive this object.
  explicit Renderer(SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  SDL_Renderer* sdl() const { return sdl_; }
  int width() const;
  int height() const;

  // Clears with the camera's background and draws every visible sprite and
  // tile layer in drawing order. Without a camera it clears to black.
  void DrawWorld(const Camera* camera);

  // The active, enabled drawables that have something to draw, in drawing
  // order: sorting layer, order in the layer, z (farther first), creation.
  static std::vector<Drawable*> DrawList();

  // While drawing the world: a sprite's quad with its pivot at `at` in the
  // space of `t`, flipped and tinted. Quads off screen are skipped; unrotated
  // ones snap to whole pixels so that neighbours leave no seam. A null
  // texture draws a plain quad of the tint.
  void DrawSpriteQuad(const SpriteData& s, SDL_Texture* tex, const Transform& t, Vec3 at, bool flipX, bool flipY,
                      Color tint, const Camera& cam);

  // Primitives for other drawing code, in SDL's pixel space (y down).
  void FillRect(const SDL_FRect& r, Color c);
  // Draws a sprite's picture (or a plain quad of the tint when it has no
  // pixels) into dst; src is in texture pixels, null for all of it.
  void DrawSprite(const SpriteData& s, const SDL_FRect& dst, Color tint, bool grey = false,
                  const SDL_Rect* src = nullptr);
  // Triangles with texture coordinates; a null texture draws plain colours.
  void DrawGeometry(SDL_Texture* tex, const std::vector<SDL_Vertex>& verts, const std::vector<int>& indices);
  // The sprite's texture (cached per name), or null when it has no pixels.
  SDL_Texture* Texture(const SpriteData& s, bool grey = false);
  size_t cachedTextureCount() const { return textures_.size(); }
  // A texture made once per key by make() (which returns a surface this call
  // frees), for drawing code such as text. Null when make fails.
  SDL_Texture* KeyedTexture(const std::string& key, const std::function<SDL_Surface*()>& make);

 private:
  struct CachedTexture {
    SDL_Texture* tex = nullptr;
    const uint32_t* source = nullptr;
  };
  SDL_Renderer* sdl_;
  int outW_ = 0, outH_ = 0;  // output size while drawing the world
  std::unordered_map<std::string, CachedTexture> textures_;
  std::unordered_map<std::string, SDL_Texture*> keyed_;
};

}  // namespace engine
