#pragma once
// Small parts of the HUD: the row of the level's stars, a picture that hides
// itself, and a text that an animation event hides.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Image;
}

// The collected-star row: stars are grey until collected, and never grey again.
class UIStar : public engine::Behaviour {
 public:
  static inline UIStar* instance = nullptr;
  std::vector<engine::Ref<engine::Image>> star;  // left to right
  int curStar = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void SetStar(int count);
};

// Hides its object 1.8 s (game time) after it starts.
class FadeImage : public engine::Behaviour {
 public:
  void Start() override;

 private:
  engine::Routine HideLater();
};

class TextEff : public engine::Behaviour {
 public:
  void HideText();
};
