// The magnet: each one the hero takes pulls coins for its own 20 s, even when
// a second is taken while the first still counts.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "engine/core/Resources.h"
#include "player/Magnet.h"
#include "player/templates.h"
#include "tests/player/hero_test_world.h"

namespace {

using namespace engine;

GameObject* MagnetAtHero(herotest::HeroWorld& w) {
  return Instantiate(Resources::LoadTemplate(MAGNET_TEMPLATE), w.pos());
}

TEST(Magnet, EachMagnetLastsItsOwnTwentySeconds) {
  herotest::HeroWorld w;
  GameData::hasMagnet = false;
  GameObject* first = MagnetAtHero(w);
  w.StepFrames(3);
  ASSERT_TRUE(GameData::hasMagnet);
  w.StepSeconds(10);

  // A second magnet while the first still counts.
  GameObject* second = MagnetAtHero(w);
  w.StepFrames(3);
  w.StepSeconds(12);  // past the first one's end
  EXPECT_FALSE(first->activeSelf());
  EXPECT_TRUE(GameData::hasMagnet) << "the first magnet's end cut the second one short";
  w.StepSeconds(7.5f);  // 19.5 s after the second pickup
  EXPECT_TRUE(GameData::hasMagnet);
  w.StepSeconds(2);
  EXPECT_FALSE(GameData::hasMagnet);
  EXPECT_FALSE(second->activeSelf());

  // One more after both ended lasts its full time as well.
  MagnetAtHero(w);
  w.StepFrames(3);
  w.StepSeconds(19.5f);
  EXPECT_TRUE(GameData::hasMagnet);
  w.StepSeconds(2);
  EXPECT_FALSE(GameData::hasMagnet);
}

}  // namespace
