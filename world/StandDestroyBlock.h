#pragma once
// The crumbling block: while the hero stands on it, it cracks (after 0.25 s,
// more after 0.8 s) and at 1.3 s of standing it is gone until it is enabled
// again. Stepping off pauses the count; stepping back on carries it on.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "world/PlatformRide.h"

namespace engine {
class SpriteRenderer;
}

class StandDestroyBlock : public engine::Behaviour {
 public:
  static constexpr float CRACK1 = 0.25f, CRACK2 = 0.8f, GONE = 1.3f;
  static constexpr float PROBE_HEIGHT = 0.35f;
  static constexpr float CULL_DISTANCE = 14;

  std::vector<std::string> sprs;  // the two cracked looks
  int lmPlayer = 0;
  float timeChange = 0;
  std::string sprCur;  // the intact look
  bool check = false;
  bool isCheckMid = false, isCheckR = false, isCheckL = false, isCheckR1 = false, isCheckL1 = false;
  bool envBlock = false;

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

 private:
  void Probe();
  void Show(const std::string& sprite);
  engine::Ref<engine::SpriteRenderer> sprite_;
  PlatformRide::HeroTouch touch_;
};
