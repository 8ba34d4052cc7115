#include "engine/ui/UiDraw.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void DrawCanvases(Renderer& r) {
  if (!r.sdl()) return;
  // Screen rectangles are bottom-up in the screen's pixels, as the widgets draw them.
  float h = float(Screen::height);
  for (Canvas* c : Canvas::RootCanvases()) {
    float scale = c->scaleFactor();
    for (const EventSystem::ClippedGraphic& cg : EventSystem::ClippedGraphicsOf(*c)) {
      Rect rect = cg.graphic->ScreenRect();
      if (!cg.clipped) {
        cg.graphic->Draw(r, rect, scale);
        continue;
      }
      // Masked: skip what lies wholly outside, clip the rest (SDL's y is down).
      if (!rect.Overlaps(cg.clip)) continue;
      int x0 = int(std::floor(cg.clip.x)), x1 = int(std::ceil(cg.clip.xMax()));
      int y0 = int(std::floor(h - cg.clip.yMax())), y1 = int(std::ceil(h - cg.clip.y));
      SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderSetClipRect(r.sdl(), &clip);
      cg.graphic->Draw(r, rect, scale);
      SDL_RenderSetClipRect(r.sdl(), nullptr);
    }
  }
}

}  // namespace engine
