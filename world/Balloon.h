#pragma once
// The bonus balloon that carries the hero to the sky secret area. It waits
// in the scene until a block releases it; it then rises out of the block,
// and when the hero touches it, it lifts him until his flight hands over to
// the sky area. It goes away 2 units above where it first started.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class Balloon : public engine::Behaviour {
 public:
  static constexpr float RISE_SPEED = 4;    // out of the block
  static constexpr float RISE_HEIGHT = 2;   // above the block, and its end above its start
  static constexpr float CARRY_GRAVITY = 2;

  bool isMoveStart = false;  // rising out of the block
  bool isMoveUp = false;     // carrying the hero
  engine::Vec3 vCurPos;      // where it first started

  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

  // Risen clear of its block (or never released by one): only then does it take the hero.
  bool OutOfBlock() const;

 private:
  static constexpr float RISEN_SLACK = 0.01f;
  void Catch(engine::Collider* other);

  bool started_ = false;
};
