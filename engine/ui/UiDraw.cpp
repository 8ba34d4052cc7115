/*
 * Walks the root canvases and has each graphic draw itself with its screen rectangle and its
 * canvas's scale; without an SDL renderer it does nothing.
 */
#include "engine/ui/UiDraw.h"

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

void DrawCanvases(Renderer& r) {
  if (!r.sdl()) return;
  for (Canvas* c : Canvas::RootCanvases()) {
    float scale = c->scaleFactor();
    for (Graphic* g : EventSystem::GraphicsOf(*c)) g->Draw(r, g->ScreenRect(), scale);
  }
}

}  // namespace engine
