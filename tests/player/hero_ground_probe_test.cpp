// The ground probe: three line casts whose pattern mirrors with the facing
// and whose length grows with the big form.
#include <gtest/gtest.h>
#include <ostream>

#include "tests/player/hero_test_world.h"

using namespace engine;
using herotest::HeroWorld;
using herotest::GROUND_Y;
using herotest::LEDGE_X;

namespace {

struct ProbeCase {
  const char* name;
  bool big;
  bool faceRight;
  float dx;      // the hero's x past the ledge
  float height;  // his position above the ground
  bool grounded;
};
// Failure messages name the case.
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class GroundProbe : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(GroundProbe, HitsByTheProbeOffsets) {
  const ProbeCase& c = GetParam();
  HeroWorld w(c.big);
  w.body()->simulated = false;  // held in place: only the probe is under test
  Vec3 s = w.heroObj->transform()->localScale();
  s.x = c.faceRight ? 1 : -1;
  w.heroObj->transform()->SetLocalScale(s);
  w.heroObj->transform()->SetPosition({LEDGE_X + c.dx, GROUND_Y + c.height, 0});
  EXPECT_EQ(w.hero->CheckGrounded(), c.grounded) << c.name;
}

// Probes at x, x + 0.24 s and x - 0.3 s (s the facing), 0.4 long small, 0.52 big.
INSTANTIATE_TEST_SUITE_P(
    Table, GroundProbe,
    ::testing::Values(
        ProbeCase{"small_right_on_ground", false, true, -2, 0.35f, true},
        ProbeCase{"small_left_on_ground", false, false, -2, 0.35f, true},
        ProbeCase{"small_right_behind_probe_only", false, true, 0.28f, 0.35f, true},
        ProbeCase{"small_left_behind_probe_past", false, false, 0.28f, 0.35f, false},
        ProbeCase{"small_left_ahead_probe_only", false, false, 0.2f, 0.35f, true},
        ProbeCase{"small_right_past_ledge", false, true, 0.35f, 0.35f, false},
        ProbeCase{"small_too_high", false, true, -2, 0.45f, false},
        ProbeCase{"big_right_on_ground", true, true, -2, 0.45f, true},
        ProbeCase{"big_left_on_ground", true, false, -2, 0.45f, true},
        ProbeCase{"big_right_behind_probe_only", true, true, 0.28f, 0.45f, true},
        ProbeCase{"big_left_behind_probe_past", true, false, 0.28f, 0.45f, false},
        ProbeCase{"big_left_ahead_probe_only", true, false, 0.2f, 0.45f, true},
        ProbeCase{"big_too_high", true, false, -2, 0.55f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GroundProbeInPlay, StandingIsGroundedAndAJumpIsNot) {
  HeroWorld w;
  EXPECT_TRUE(w.hero->isGrounded());
  w.Hold(TamsoControls::Button::Jump);
  w.StepFrames(5);
  EXPECT_FALSE(w.hero->isGrounded());
}

}  // namespace
