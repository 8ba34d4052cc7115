#pragma once
// A behaviour that draws into the world (a sprite, a tile layer). The enabled
// ones on active objects are kept in one registry, so the renderer never
// walks the scene: they join on enable and leave on disable or destruction.
// Drawing order: sorting layer, order in the layer, z (farther first), creation.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Camera;
class Renderer;

class Drawable : public Behaviour {
 public:
  Drawable();
  ~Drawable() override;

  int sortingOrder = 0;

  const std::string& sortingLayerName() const { return sortingLayer_; }
  // Unknown names are reported and sort as "Default".
  void SetSortingLayerName(std::string name);
  int sortingLayerIndex() const { return sortingLayerIndex_; }
  // Creation sequence, the last tie-breaker of the drawing order.
  unsigned long long sequence() const { return sequence_; }

  // Whether there is anything to draw (a sprite, a tile).
  virtual bool HasContent() const = 0;
  // Draws through the camera; what lies off screen costs little.
  virtual void Draw(Renderer& renderer, const Camera& camera) const = 0;

  // Subclasses that override these call them.
  void OnEnable() override;
  void OnDisable() override;

  // The registered drawables, in no particular order.
  static const std::vector<Drawable*>& Registered();

 private:
  void Leave();
  std::string sortingLayer_ = "Default";
  int sortingLayerIndex_ = 1;
  unsigned long long sequence_;
  size_t slot_;  // index in the registry, or NOT_REGISTERED
};

}  // namespace engine
