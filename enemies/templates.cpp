// The tile-map enemies' templates, "Prefabs/Enemies/<name>" as level markers
// name them: the walker, the shelled turtle whose shell slides, the bird that
// flies, the fish that swims, the spring jumper and the frog.
//
// Every one stands with its position 0.33 above its feet: the probes down
// (0.35 for the feet, 0.5 below) reach the ground from there, and the
// sprites ("enemy_...") are pivoted to match. Children: 0 the inner body,
// then the probe points "groundCheck" (a wall ahead), "checkMoveBack" (the
// ground ahead and below) and, for the jumper, "Foot"; walkers carry the
// head trigger.
#include <memory>
#include <string>
#include <vector>

#include "enemies/templates.h"

#include "core/Layers.h"
#include "enemies/Bird.h"
#include "enemies/CheckMoveBack.h"
#include "enemies/CheckMovement.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyDrive.h"
#include "enemies/Head.h"
#include "enemies/Snail.h"
#include "enemies/art.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using K = Enemy::ENEMY_TYPE;

namespace {

constexpr const char* PREFIX = "Prefabs/Enemies/";

// Masks of the probes.
constexpr int MAP_MASK = (1 << Layers::MAP) | (1 << Layers::PLATFORM) | (1 << Layers::BLOCK);
constexpr int HERO_MASK = 1 << Layers::HERO;
constexpr int ENEMY_MASK = (1 << Layers::ENEMY) | (1 << Layers::AIR_ENEMY);

// The trigger reaches this far past the body box at the sides and the top:
// the hero touching the box is inside it, his narrower foot trigger is not.
// Its bottom stays clear of the ground (the broad phase's margin too), so
// it holds no contact with the ground it walks on.
constexpr float TRIGGER_MARGIN = 0.04f;
constexpr float TRIGGER_LIFT = 0.22f;
constexpr Vec3 GROUND_CHECK{-0.45f, 0, 0};
constexpr Vec3 MOVE_BACK_CHECK{-0.5f, -0.6f, 0};

struct Look {
  const char* prefix;  // "enemy_walker_"
  const char* idle;    // the first pose
};

struct Clip {
  const char* state;
  std::vector<std::string> frames;
  float length;
  bool loop;
};

std::shared_ptr<const AnimatorController> Controller(const std::vector<Clip>& clips, bool jumpParam) {
  auto c = std::make_shared<AnimatorController>();
  for (const Clip& k : clips) c->AddState(k.state, {k.frames, k.length, k.loop});
  if (jumpParam) {
    c->AddParameter("jump", AnimatorParameterType::Bool);
    c->AddTransition(clips[0].state, "jump", {{AnimatorConditionMode::If, "jump"}});
    c->AddTransition("jump", clips[0].state, {{AnimatorConditionMode::IfNot, "jump"}});
  }
  return c;
}

GameObject* Child(GameObject& root, const char* name, Vec3 at) {
  GameObject* g = GameObject::Create(name, root.transform());
  g->transform()->SetLocalPosition(at);
  return g;
}

struct Body {
  Vec2 size;
  Vec2 offset;
  float gravity;
  float friction = 0.4f;
};

// Walkers set their speed every step: no friction takes from it, and a
// stomped shell is stopped by the stomp.
constexpr float WALKER_FRICTION = 0;

// The parts every tile-map enemy has.
Enemy* BuildEnemy(GameObject& root, K kind, const Body& shape, const Look& look,
                  std::shared_ptr<const AnimatorController> controller) {
  RegisterEnemyArt();
  root.tag = Tags::ENEMY;
  root.layer = Layers::ENEMY;
  auto* sprite = root.AddComponent<SpriteRenderer>(std::string(look.prefix) + look.idle);
  sprite->SetSortingLayerName("Enemy");

  auto* body = root.AddComponent<RigidBody>();
  body->gravityScale = shape.gravity;
  body->constraints = RigidbodyConstraints::FreezeRotation;
  auto* box = root.AddComponent<BoxCollider>(shape.size);
  box->offset = shape.offset;
  box->material.friction = shape.friction;
  auto* trigger =
      root.AddComponent<BoxCollider>(shape.size + Vec2{2 * TRIGGER_MARGIN, TRIGGER_MARGIN - TRIGGER_LIFT});
  trigger->offset = shape.offset + Vec2{0, (TRIGGER_MARGIN + TRIGGER_LIFT) / 2};
  trigger->isTrigger = true;

  auto* anim = root.AddComponent<Animator>(std::move(controller));
  anim->renderer = sprite;
  anim->spritePrefix = look.prefix;

  Child(root, "Body", {});
  Child(root, "groundCheck", GROUND_CHECK)->AddComponent<CheckMovement>();
  Child(root, "checkMoveBack", MOVE_BACK_CHECK)->AddComponent<CheckMoveBack>();

  auto* e = root.AddComponent<Enemy>();
  e->enemyType = kind;
  e->lmMap = MAP_MASK;
  e->lmPlayer = HERO_MASK;
  e->lmEnemy = ENEMY_MASK;
  e->lmFishTurnBack = MAP_MASK;
  return e;
}

// The head trigger over a walker's back, on the enemies' part layer so the
// hero's probes and foot trigger pass it by.
void AddHead(GameObject& root, float y) {
  GameObject* head = Child(root, "Head", {0, y, 0});
  head->layer = Layers::ENEMY_PART;
  head->AddComponent<BoxCollider>(Vec2{0.6f, 0.12f})->isTrigger = true;
  head->AddComponent<Head>();
}

void BuildWalker(GameObject& root) {
  static const auto controller = Controller(
      {{"walk", {"walker_walk1", "walker_walk2"}, 0.4f, true}, {"die", {"walker_flat"}, 1, false}}, false);
  BuildEnemy(root, K::WALK, {{0.7f, 0.8f}, {0, 0.07f}, 2, WALKER_FRICTION}, {"enemy_", "walker_walk1"}, controller);
  AddHead(root, 0.45f);
}

void BuildTurtle(GameObject& root) {
  static const auto controller = Controller(
      {{"walk", {"turtle_walk1", "turtle_walk2"}, 0.5f, true}, {"die", {"turtle_shell"}, 1, false}}, false);
  // Narrower than the walker: the shell's low probe ahead (0.4) reaches the
  // hero's round foot when they touch.
  Enemy* e = BuildEnemy(root, K::WALK, {{0.56f, 0.8f}, {0, 0.07f}, 2, WALKER_FRICTION}, {"enemy_", "turtle_walk1"},
                        controller);
  e->isTurtle = true;
  e->haveBoots = Enemy::HAVE_BOOTS::YES;
  e->armorType = Enemy::ARMOR_TYPE::HAVE;
  e->totalHit = 2;
  root.AddComponent<Snail>()->lmPlayer = HERO_MASK;
  AddHead(root, 0.45f);
}

void BuildBird(GameObject& root) {
  static const auto controller =
      Controller({{"fly", {"bird_fly1", "bird_fly2"}, 0.3f, true}, {"die", {"bird_die"}, 1, false}}, false);
  BuildEnemy(root, K::FLY, {{0.7f, 0.6f}, {0, 0.07f}, 0}, {"enemy_", "bird_fly1"}, controller);
  root.AddComponent<Bird>()->moveDir = Bird::UP_DOWN;
}

void BuildFish(GameObject& root) {
  static const auto controller =
      Controller({{"swim", {"fish_swim1", "fish_swim2"}, 0.5f, true}, {"die", {"fish_die"}, 1, false}}, false);
  BuildEnemy(root, K::SWIM, {{0.7f, 0.4f}, {0, -0.03f}, 0}, {"enemy_", "fish_swim1"}, controller);
  root.AddComponent<EnemyDrive>()->mode = EnemyDrive::Mode::Swim;
}

void BuildJumper(GameObject& root) {
  static const auto controller = Controller({{"idle", {"jumper_idle"}, 1, true},
                                             {"die", {"jumper_die"}, 1, false},
                                             {"jump", {"jumper_jump"}, 1, true}},
                                            true);
  BuildEnemy(root, K::JUMP, {{0.6f, 0.8f}, {0, 0.07f}, 2}, {"enemy_", "jumper_idle"}, controller);
  Child(root, "Foot", {0, -0.35f, 0});
  auto* drive = root.AddComponent<EnemyDrive>();
  drive->mode = EnemyDrive::Mode::Hop;
}

void BuildFrog(GameObject& root) {
  static const auto controller = Controller(
      {{"sit", {"frog_sit"}, 1, true}, {"die", {"frog_die"}, 1, false}, {"jump", {"frog_jump"}, 1, true}}, true);
  BuildEnemy(root, K::FROG, {{0.7f, 0.6f}, {0, 0.02f}, 1}, {"enemy_", "frog_sit"}, controller);
}

}  // namespace

void RegisterEnemyTemplates() {
  const std::pair<const char*, void (*)(GameObject&)> all[] = {
      {"walker", BuildWalker}, {"turtle", BuildTurtle}, {"bird", BuildBird},
      {"fish", BuildFish},     {"jumper", BuildJumper}, {"frog", BuildFrog},
  };
  for (const auto& [name, build] : all) Resources::RegisterTemplate(std::string(PREFIX) + name, build);
}

namespace {
const bool registered = (RegisterEnemyTemplates(), true);
}  // namespace
