// Every deadly hazard, placed by the small hero, kills him once, and the
// death line names it.
#include <gtest/gtest.h>

#include "tests/world/hazard_world.h"

namespace {

using namespace engine;

struct KillCase {
  const char* kind;
  Vec3 offset;    // from the standing hero
  float seconds;  // long enough for it to reach him, and more
  const char* line;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.kind; }

class HazardKills : public ::testing::TestWithParam<KillCase> {};

TEST_P(HazardKills, OnceWithItsName) {
  const KillCase& c = GetParam();
  hazardtest::HazardWorld w;
  ASSERT_NE(w.Place(c.kind, c.offset), nullptr);
  w.StepSeconds(c.seconds);
  EXPECT_TRUE(w.hero->IsDead());
  EXPECT_EQ(w.Deaths(), std::vector<std::string>{c.line});
}

const KillCase KILLS[] = {
    {"trap", {0, -0.1f, 0}, 0.5f, "event hero_die trap"},
    {"chain", {-1.2f, 0, 0}, 10, "event hero_die chain"},
    {"chain3", {-1.2f, 0, 0}, 7, "event hero_die chain3"},
    {"ball", {0, 3.0f, 0}, 5, "event hero_die ball"},
    {"icicle", {0.3f, 2.5f, 0}, 3, "event hero_die icicle"},
    {"crusher", {0.2f, 2.5f, 0}, 3, "event hero_die crusher"},
    {"rolling", {3, 0.05f, 0}, 2, "event hero_die rolling"},
    {"fire_gun", {0, -1.5f, 0}, 2.5f, "event hero_die fire_gun"},  // UP: blows from below
    {"laser", {0.1f, 3, 0}, 0.5f, "event hero_die laser"},
    {"canon", {4, 0.1f, 0}, 5, "event hero_die canon"},
    {"moving_canon", {4, 1, 0}, 4, "event hero_die moving_canon"},
    {"festive_gun", {3, 0, 0}, 6, "event hero_die festive_gun"},
    {"straight_gun", {3, 0, 0}, 2, "event hero_die straight_gun"},
};

INSTANTIATE_TEST_SUITE_P(Table, HazardKills, ::testing::ValuesIn(KILLS),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
