#pragma once
// The spawner of what blocks release: debris, the mushroom, the fire-power
// item, the shield star, the magnet and the diamond. One per level scene.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

class TamsoPlayerController;

class InitObject : public engine::Behaviour {
 public:
  static inline InitObject* instance = nullptr;
  static constexpr float DEBRIS_LIFE = 1.2f;
  engine::Ref<TamsoPlayerController> tamsoController;
  engine::TemplateRef magent;

  void Awake() override;
  void OnDestroy() override;

  void InitBrokenBlock(engine::Vec3 vPos, int index);
  void InitShield(engine::Vec3 vPos);
  void InitMush(engine::Vec3 vPos);
  void InitMagnet(engine::Vec3 vPos);
  void InitDiamond(engine::Vec3 vPos);
  void InitBomb(engine::Vec3 vPos);

 private:
  TamsoPlayerController* Hero() const;
  bool HeroDead() const;
  engine::GameObject* Spawn(const engine::TemplateRef& t, engine::Vec3 at);
};
