// The path and timed traps kill the hero at once whatever his state: their
// hurting parts are tagged "Trap", which the hero's own trigger hub treats as
// instant death. Neither a shield, nor invincibility after a hit, nor a big
// or fire form saves him (unlike the hazards that run the hurt rule
// themselves). Each trap on every state.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "player/TamsoPlayerController.h"
#include "tests/player/hero_test_world.h"
#include "world/SawBlade.h"
#include "world/TrapFire.h"
#include "world/TrapMoveRectangle.h"
#include "world/TrapThorn.h"
#include "world/templates_traps.h"

namespace {

using namespace engine;

enum class Hero { Small, Big, Fire, Shielded, Invincible };

struct State {
  const char* label;
  Hero hero;
};

struct TrapKind {
  const char* label;
  // Builds the trap on the holder, over the hero standing at `at`.
  std::function<void(GameObject&, Vec3 at)> build;
};

const State STATES[] = {
    {"Small", Hero::Small}, {"Big", Hero::Big}, {"Fire", Hero::Fire},
    {"Shielded", Hero::Shielded}, {"Invincible", Hero::Invincible},
};

const TrapKind TRAPS[] = {
    {"Saw", [](GameObject& g, Vec3 at) { BuildSawBlade(g, {at + Vec3{-0.5f, 0, 0}, at + Vec3{0.5f, 0, 0}}); }},
    {"RectangleTrap", [](GameObject& g, Vec3 at) { BuildTrapMoveRectangle(g, {at, at + Vec3{0, 1, 0}}); }},
    {"BurningFireJet",
     [](GameObject& g, Vec3 at) {
       g.transform()->SetPosition({at.x, herotest::GROUND_Y, 0});
       BuildFireJet(g, TrapFire::TypeStart::fire);
     }},
    {"ThornTrap",
     [](GameObject& g, Vec3 at) {
       g.transform()->SetPosition({at.x, herotest::GROUND_Y, 0});
       BuildThornTrap(g, 1)->timerAttack = 0.3f;  // thorns out about a second in
     }},
};

void PrintTo(const State& s, std::ostream* os) { *os << s.label; }
void PrintTo(const TrapKind& t, std::ostream* os) { *os << t.label; }

class TrapHurts : public ::testing::TestWithParam<std::tuple<TrapKind, State>> {};

TEST_P(TrapHurts, KillAtOnceInEveryState) {
  const auto& [trap, state] = GetParam();
  herotest::HeroWorld w(state.hero == Hero::Big, state.hero == Hero::Fire);
  if (state.hero == Hero::Shielded) {
    GameData::playerHasSheild = true;
    w.hero->ActiveShield();
  }
  if (state.hero == Hero::Invincible) w.hero->immotal = true;
  // The protections hold for longer than the check takes (the shield 15 s,
  // invincibility 2 s).
  GameObject* holder = GameObject::Create("trap");
  trap.build(*holder, w.pos());
  w.StepSeconds(1.5f);
  EXPECT_TRUE(w.hero->IsDead());
}

INSTANTIATE_TEST_SUITE_P(Table, TrapHurts, ::testing::Combine(::testing::ValuesIn(TRAPS), ::testing::ValuesIn(STATES)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) + std::get<1>(info.param).label;
                         });

}  // namespace
