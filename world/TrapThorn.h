#pragma once
// The thorn trap: the first time the hero comes near it starts its cycle of
// rest, warning and thrusting its thorns out, played on its skeleton; the
// thorns' box hurts only while they are out. Once the hero is far away the
// cycle ends at its next turn; left well behind, the trap switches itself off.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class Skeleton;
}  // namespace engine

class TrapThorn : public engine::Behaviour {
 public:
  static constexpr float NEAR = 6;     // the cycle starts within this
  static constexpr float FAR = 10;     // and ends beyond this
  static constexpr float BEHIND = 8;   // left this far behind, the trap switches off
  static constexpr float THRUST = 0.05f;  // into the attack before the thorns hurt
  static constexpr float REST = 1;        // the idle played after the thorns go in

  // Animation names of its skeleton.
  std::string idle = "idle", attack = "attack", waring = "waring";
  engine::Ref<engine::BoxCollider> boxAttack;  // hurts while the thorns are out
  float timerAttack = 1;                       // seconds
  int typeStart = 1;                           // 1 starts at rest, 2 in the attack pose
  bool envTrap = false;                        // lies right of the flag pole, in the secret areas' part
  bool meet = false;
  bool stop = false;

  void Start() override;
  void Update() override;

  void ShowThorns(bool on);
  bool thornsOut() const;
  engine::Skeleton* skeleton() const;

 private:
  void Play(const std::string& name, bool loop);
  engine::Routine Cycle();
};
