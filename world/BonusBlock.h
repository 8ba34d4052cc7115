#pragma once
// The question block (on child 0 of the block): its first bump from below
// releases its item in the next frame and leaves it spent; later bumps only
// sound. Level building marks the blocks of hidden groups.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "world/BlockBounce.h"

namespace engine {
class BoxCollider;
}

class BonusBlock : public engine::Behaviour {
 public:
  enum bonusType { none = 0, mush = 1, coin = 2, star = 3, diamond = 4, baloon = 5, magnet = 6 };
  static constexpr float CULL_DISTANCE = 9;

  bool isHiddenBlock = false;
  bonusType type = none;
  engine::Ref<engine::BoxCollider> box;  // the root's box
  BlockBounce bounce;
  bool init = false;
  bool envBlock = false;
  // The spent look (the root's sprite once released).
  std::string spentSprite;

  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  // The bump: starts the bounce; the item comes out in the bounce's first frame.
  void Bump();
  static const char* Name(bonusType t);

 private:
  engine::Transform* Root() const;
  void Release();
  long long bumpFrame_ = -1;
};
