// The hero's trigger hub: each row of its first-match list, met through a real
// trigger contact, in each hero state that changes what happens.
#include <gtest/gtest.h>

#include <string>

#include "core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "player/TamsoAction.h"
#include "tests/player/hero_test_world.h"

namespace {

using namespace engine;

// Starting states of the hero. Small, Big and Fire are built by the HeroWorld constructor, while
// Shielded and Dead begin as a small hero and are changed afterwards.
enum class Hero { Small, Big, Fire, Shielded, Dead };

// What one contact may leave behind. The fields default to false, and the defaulted operator==
// lets a single EXPECT_EQ check the six together, so a row also fails when the contact does
// something extra.
struct Outcome {
  bool dead = false, big = false, fire = false, shield = false, castle = false, arena = false;
  bool operator==(const Outcome&) const = default;
};

// gtest prints both outcomes through this when a row fails, with each flag as 0 or 1.
std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{dead " << o.dead << ", big " << o.big << ", fire " << o.fire << ", shield " << o.shield
            << ", castle " << o.castle << ", arena " << o.arena << "}";
}

struct Case {
  const char* label;
  const char* name;
  const char* tag;
  Hero hero;
  Outcome expected;
};

// Found by gtest through argument lookup, so a failing row is reported by its label instead of as
// raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.label; }

class TriggerHub : public ::testing::TestWithParam<Case> {};

TEST_P(TriggerHub, FirstMatchingRowActs) {
  const Case& c = GetParam();
  // At most one of the two flags is true: Fire passes (false, true), and Small, Shielded and Dead
  // pass (false, false).
  herotest::HeroWorld w(c.hero == Hero::Big, c.hero == Hero::Fire);
  if (c.hero == Hero::Shielded) {
    // This is the same flag that is read back as Outcome.shield, so SeaBombSparesTheShield shows
    // it still set after the hit.
    GameData::playerHasSheild = true;
    w.hero->ActiveShield();
  }
  // The state is forced directly, so no earlier hit can touch the other outcome fields.
  if (c.hero == Hero::Dead) w.hero->playerState = TamsoPlayerController::DIE;

  // Name and tag are both filled in before the collider exists, so the first contact already sees
  // them. Rows may match on either one: "SpriderWeb" tagged "star" must end in death, not in a
  // shield.
  GameObject* thing = GameObject::Create(c.name);
  thing->tag = c.tag;
  thing->transform()->SetPosition(w.pos());
  thing->AddComponent<RigidBody>()->bodyType = BodyType::Kinematic;  // a resting hero sleeps
  thing->AddComponent<BoxCollider>(Vec2(0.5f, 0.5f))->isTrigger = true;
  w.StepFrames(6);

  TamsoAction* hub = TamsoAction::instance;
  // Stops here when there is no hub, since the next lines read moveCastle and check through it.
  ASSERT_NE(hub, nullptr);
  // A hero that began dead reports dead = false, because IsDead would say nothing about the
  // contact. In ADeadHeroMeetsNothing the proof is castle = false, although the same door opens
  // the dialog for a small hero.
  Outcome got{c.hero != Hero::Dead && w.hero->IsDead(), GameData::playerHasMush, GameData::playerCanShoot,
              GameData::playerHasSheild, hub->moveCastle, hub->check};
  EXPECT_EQ(got, c.expected);
}

// Outcome fields: dead, big, fire, shield, castle, arena.
const Case CASES[] = {
    {"SpiderWebKillsABigHero", "SpriderWeb", "Untagged", Hero::Big, {true, false, false, false, false, false}},
    {"TrapKillsASmallHero", "pit", "Trap", Hero::Small, {true, false, false, false, false, false}},
    {"TrapKillsAShieldedHero", "pit", "Trap", Hero::Shielded, {true, false, false, false, false, false}},
    {"SpiderWebComesBeforeTheStarRow", "SpriderWeb", "star", Hero::Small, {true, false, false, false, false, false}},
    {"CastleDoorOpensTheDialog", "castle_finish", "Untagged", Hero::Small, {false, false, false, false, true, false}},
    {"SeaBombKillsASmallHero", "bomb", "sea_bomb", Hero::Small, {true, false, false, false, false, false}},
    {"SeaBombShrinksABigHero", "bomb", "sea_bomb", Hero::Big, {false, false, false, false, false, false}},
    {"SeaBombTakesFirePower", "bomb", "sea_bomb_red", Hero::Fire, {false, false, false, false, false, false}},
    {"SeaBombSparesTheShield", "bomb", "sea_bomb", Hero::Shielded, {false, false, false, true, false, false}},
    {"BossStoneKillsASmallHero", "stone", "elementBossStone", Hero::Small, {true, false, false, false, false, false}},
    {"FlowerMakesASmallHeroBigWithFire", "BombAnimation", "Untagged", Hero::Small, {false, true, true, false, false, false}},
    {"FlowerGivesABigHeroFire", "BombAnimation", "Untagged", Hero::Big, {false, true, true, false, false, false}},
    {"StarGivesTheShield", "ShieldStar", "star", Hero::Small, {false, false, false, true, false, false}},
    {"CameraBorderOnlyStopsTheRun", "border", "CameraBorder", Hero::Small, {false, false, false, false, false, false}},
    {"ArenaEntryFramesTheBoss", "arena", "EnemiesObstacles", Hero::Small, {false, false, false, false, false, true}},
    {"ADeadHeroMeetsNothing", "castle_finish", "Untagged", Hero::Dead, {false, false, false, false, false, false}},
};

// The label becomes the last part of the test name, so labels must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, TriggerHub, ::testing::ValuesIn(CASES),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.label); });

// Looks at what the table's outcome cannot show: after the hit that costs the big state, the hero
// is immotal and no longer collides with the BOSS_STONE layer.
TEST(TriggerHubProtection, ABigHeroHitBySeaBombIsInvincibleWithTheStonePairOff) {
  herotest::HeroWorld w(true);
  GameObject* bomb = GameObject::Create("bomb");
  bomb->tag = "sea_bomb";
  bomb->transform()->SetPosition(w.pos());
  bomb->AddComponent<RigidBody>()->bodyType = BodyType::Kinematic;
  bomb->AddComponent<BoxCollider>(Vec2(0.5f, 0.5f))->isTrigger = true;
  w.StepFrames(6);
  EXPECT_TRUE(w.hero->immotal);
  EXPECT_FALSE(w.Collide(Layers::HERO, Layers::BOSS_STONE));
  // The pair is switched by a static call and not through w, so it is turned back on for tests
  // that run later in this process. The checks above are EXPECTs, so this line is reached even
  // when they fail.
  engine::Physics::IgnoreLayerCollision(Layers::HERO, Layers::BOSS_STONE, false);
}

}  // namespace
