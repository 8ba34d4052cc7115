#pragma once
// The hidden question block: invisible and passable until the hero jumps into
// it from below. On the first levels it shows itself after five deaths.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine
class BonusBlock;

class HiddenBlock : public engine::Behaviour {
 public:
  enum TypeHiddenBlock { mush = 0, star = 1 };
  static constexpr int AUTO_REVEAL_DEATHS = 5;
  static constexpr int AUTO_REVEAL_LAST_LEVEL = 5;

  int lmPlayer = 0;
  engine::Ref<engine::SpriteRenderer> sprite;
  engine::Ref<engine::BoxCollider> box;
  engine::Ref<BonusBlock> bonusBlock;
  bool canShow = true;
  TypeHiddenBlock type = mush;
  bool isCheckedHidden = false, showedHidden = false;

  void Start() override;
  void FixedUpdate() override;
  // The auto-reveal at the level's start.
  void CheckAutoReveal();

 private:
  bool HeroJumpsIn(float range) const;
  void MakeSolid();
  void Found();
  float Alpha() const;
  void SetAlpha(float a);
};
