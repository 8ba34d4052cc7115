// The HUD's star row colours the stars collected so far and never greys one
// again; a self-hiding picture goes after 1.8 s of game time.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "frontend/HudParts.h"

using namespace engine;

namespace {

TEST(HudParts, StarsColourUpToTheCountAndStayColoured) {
  engine::testing::TestWorld w;
  auto* row = GameObject::Create("UIStar")->AddComponent<UIStar>();
  std::vector<Image*> imgs;
  for (int i = 0; i < 3; ++i) {
    Image* img = GameObject::Create("Star")->AddComponent<Image>("ui_star_on");
    img->SetGrey(true);
    row->star.push_back(img);
    imgs.push_back(img);
  }
  row->SetStar(0);
  EXPECT_TRUE(imgs[0]->grey);
  row->SetStar(2);
  EXPECT_FALSE(imgs[0]->grey);
  EXPECT_FALSE(imgs[1]->grey);
  EXPECT_TRUE(imgs[2]->grey);
  row->SetStar(1);
  EXPECT_FALSE(imgs[1]->grey);
  row->SetStar(7);  // more than the row holds
  EXPECT_FALSE(imgs[2]->grey);
  EXPECT_EQ(UIStar::instance, row);
}

TEST(HudParts, AFadeImageHidesAfterItsTime) {
  engine::testing::TestWorld w;
  GameObject* g = GameObject::Create("Fx");
  g->AddComponent<FadeImage>();
  w.StepSeconds(1.7f);
  EXPECT_TRUE(g->activeSelf());
  w.StepSeconds(0.2f);
  EXPECT_FALSE(g->activeSelf());
}

}  // namespace
