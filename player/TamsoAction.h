#pragma once
// The hero's trigger hub: what his own colliders touch (instant-death hazards,
// sea bombs and boss stones, the fire flower, the shield star, the camera
// border, the boss arena, the castle door) and the level finish: the flag-pole
// bonus, the slide down the pole, the walk to the castle and the stars.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Collider;
class GameObject;
class Text;
}  // namespace engine
class TamsoPlayerController;

class TamsoAction : public engine::Behaviour {
 public:
  static inline TamsoAction* instance = nullptr;

  // The hero's height above the pole's foot after the slide, big and small.
  static constexpr float SLIDE_END_BIG = 0.7f;
  static constexpr float SLIDE_END_SMALL = 0.45f;
  static constexpr float SLIDE_SECONDS_PER_UNIT = 0.5f;
  // A pole segment whose name is not a number pays this.
  static constexpr int DEFAULT_POLE_BONUS = 100;
  static constexpr int MAX_STARS = 3;
  // How far right of the hero's centre the pole is looked for. Our hero's
  // body box is 0.56 wide and a contact starts a little short of touching, so
  // the probe reaches 0.17 past his side.
  static constexpr float POLE_PROBE = 0.45f;

  engine::Ref<engine::GameObject> particleWin;
  engine::Ref<engine::Text> txtScoreBonus;
  bool moveFinish = false;
  bool moveCastle = false;
  float y = 0;          // the ground at the pole's foot ("posGroundFinish")
  bool check = false;   // the hero has reached the boss arena
  // Raised with 1 for every coin popped from a block.
  std::vector<std::function<void(int)>> evAddCoin;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnCollisionEnter(const engine::Collision& c) override;

  void InitCoinFromBlock(engine::Vec3 vPos);
  void SetStarFinish();
  void Instance_evBuyCoin(int coins);
  void MoveDown();
  void MoveFinish();
  // The slide's length for a hero at heroY: never below zero.
  static float SlideDuration(float heroY, float groundY, bool big);
  // The bonus of a pole segment named by its score.
  static int SegmentBonus(const std::string& name);

 private:
  TamsoPlayerController* Hero() const;
  void SeaBombOrStone(engine::GameObject& g);
  void FireFlower(engine::GameObject& g);
  void ShieldStar(engine::GameObject& g);
  void BossArena(engine::GameObject& g);
  void FlagPole();
  void StoneHit(engine::GameObject& g);
  engine::TweenPtr slide_;
  engine::Ref<engine::GameObject> pole_;
  bool subscribed_ = false;
};
