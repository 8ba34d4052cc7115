#pragma once
namespace engine {

class Renderer;

// Draws every root canvas over what is already drawn: canvases by sorting
// order, each one's graphics parent first, children in order.
void DrawCanvases(Renderer& r);

}  // namespace engine
