#pragma once
// The brick's bump sensor (on the brick's child). A small hero bounces a
// plain brick, a big one breaks it; bonus bricks hand out coins one per bump
// or a one-shot bonus.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "world/BlockBounce.h"

class DestroyableBlockParent;

class DestroyableBlock : public engine::Behaviour {
 public:
  enum BonusType { none = 0, coin = 1, mush = 2, star = 3, diamond = 4, balloon = 5 };
  static constexpr float CULL_DISTANCE = 14;

  bool isCanDestroy = false;
  std::string bonusType;   // the marker's bonus name; "---" once spent
  BonusType _bonusType = none;
  int totalHit = 0;        // coins left; -1 exhausted
  bool isCollishAgain = true;
  BlockBounce bounce;
  bool envBlock = false;
  engine::Ref<DestroyableBlockParent> destroyable;

  // The bonus kind a marker's bonus name stands for ("" or unknown: none).
  static BonusType KindOf(const std::string& name);
  static const char* Name(BonusType t);

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  // One bump by the hero, as the sensor sees it.
  void Bump();

 private:
  engine::Transform* Root() const;
  void InitCoin();
  void Debris();
  void Spent();
  void Balloon(bool& started);
};
