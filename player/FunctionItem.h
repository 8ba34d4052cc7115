#pragma once
// The hero's power state: falling back to the small form, and the grow
// routine that makes him big (flickering between the two sizes).
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine
class TamsoPlayerController;

class FunctionItem : public engine::Behaviour {
 public:
  static constexpr float SPEED_SMALL = 3.2f;
  static constexpr float SPEED_BIG = 3.85f;
  static constexpr float BIG_SCALE = 1.5f;  // the big model over the normal one

  engine::Ref<TamsoPlayerController> player;
  engine::Ref<engine::BoxCollider> box, boxCollison;
  engine::Vec3 vScale{1, 1, 1};
  engine::Vec2 start, startColl, sizeStart;
  float wDoEatMush1 = 0.1f;

  void Awake() override;

  // Small form. Invincibility is the caller's to set.
  void SetPlayerNormal();
  // Starts the grow routine; callers set the power flags first.
  void SetPlayerHasMush();
  // The same start, as the level controller calls it.
  void DoEatMush();

 private:
  engine::Routine EatMush();
  engine::Transform* Model() const;
  TamsoPlayerController* Hero() const;
};
