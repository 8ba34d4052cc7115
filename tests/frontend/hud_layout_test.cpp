// The counters along the HUD's top-left edge, each with its icon, never run
// into one another or into the progress bar, even at their widest.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Animator.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "tests/core/level_test_world.h"

using namespace engine;

namespace {

struct Span {
  std::string what;
  float left, right;
};

Rect CanvasRectOf(GameObject* g) { return g->GetComponent<RectLayout>()->CanvasRect(); }

Span Picture(const std::string& what, GameObject* g) {
  const Rect r = CanvasRectOf(g);
  return {what, r.x, r.x + r.width};
}

// Where the glyphs of a text fall, by its alignment.
Span Glyphs(const std::string& what, Text* t) {
  const Rect r = CanvasRectOf(t->gameObject());
  const float w = t->preferredWidth();
  if (t->alignment == TextAnchor::MiddleLeft) return {what, r.x, r.x + w};
  const float mid = r.x + r.width / 2;
  return {what, mid - w / 2, mid + w / 2};
}

class HudLayout : public level_testing::LevelTest {};

TEST_F(HudLayout, TheTopRowKeepsItsPartsApartAtTheirWidest) {
  GameController& gc = StartLevel(2);
  PassBanner();
  UIGameController* hud = gc.ui.get();
  hud->txtCoin.get()->SetText("99999");  // the widest total before "100k"
  hud->txtScore.get()->SetText("999999");
  Transform* fx = hud->objCoinsLose.get()->transform();
  const std::vector<Span> row = {
      Picture("coin icon", GameObject::Find("ImgCoin")),
      Glyphs("coin total", hud->txtCoin.get()),
      Glyphs("coins-lost minus", fx->Find("Minus")->gameObject()->GetComponent<Text>()),
      Picture("coins-lost coin", fx->Find("Coin")->gameObject()),
      Picture("score icon", GameObject::Find("ImgScore")),
      Glyphs("score", hud->txtScore.get()),
      Picture("progress bar", GameObject::Find("Process")),
  };
  for (const Span& s : row) EXPECT_LT(s.left, s.right) << s.what;
  for (size_t i = 1; i < row.size(); ++i)
    EXPECT_LE(row[i - 1].right, row[i].left) << row[i - 1].what << " runs into " << row[i].what;
  // The bar's marker sits at its left end at the start.
  EXPECT_LE(row[5].right, Picture("marker", GameObject::Find("ImgPlayer")).left);
}

}  // namespace
