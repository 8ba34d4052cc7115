// Templates of the level map.
//
// "DailyReward/LevelElement": one level button (150 x 120): the button's
//   face with GameLevel; children in order "TxtLevel" (the number), "Castle"
//   (shown on every tenth level), "Lock" and "Stars" (three star images).
// "DailyReward/LevelElementEmpty": an empty place on a short page.
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "frontend/GameLevel.h"
#include "frontend/UiFactory.h"

using namespace engine;

namespace {

constexpr Vec2 BUTTON_SIZE{150, 112};

GameObject* ElementRoot(GameObject& root) {
  auto* rl = root.AddComponent<RectLayout>();
  rl->sizeDelta = BUTTON_SIZE;
  return &root;
}

void BuildLevelElement(GameObject& g) {
  GameObject* root = ElementRoot(g);
  root->AddComponent<Image>("ui_level_locked");
  root->AddComponent<Button>();
  auto* level = root->AddComponent<GameLevel>();
  Text* number = ui::AddText(*root, "TxtLevel", ui::Place::Centre({0, 8}, {140, 70}), "", 52);
  level->txtLevel = number;
  Image* castle = ui::AddImage(*root, "Castle", ui::Place::Centre({0, 10}, {100, 88}), "ui_castle_locked");
  castle->raycastTarget = false;
  level->castle = castle;
  Image* lock = ui::AddImage(*root, "Lock", ui::Place::Centre({0, 10}, {50, 56}), "ui_lock");
  lock->raycastTarget = false;
  level->objLock = lock->gameObject();
  GameObject* stars = ui::Node(*root, "Stars", ui::Place::Centre({0, -44}, {120, 36}));
  Ref<GameObject>* slots[] = {&level->gStar1, &level->gStar2, &level->gStar3};
  for (int i = 0; i < 3; ++i) {
    Image* star = ui::AddImage(*stars, "Star" + std::to_string(i + 1), ui::Place::Centre({float(i - 1) * 38, 0}, {34, 34}),
                               "ui_star_off");
    star->raycastTarget = false;
    *slots[i] = star->gameObject();
  }
}

void BuildLevelElementEmpty(GameObject& g) {
  ElementRoot(g)->AddComponent<Image>("ui_level_empty")->raycastTarget = false;
}

const bool registered = [] {
  Resources::RegisterTemplate("DailyReward/LevelElement", BuildLevelElement);
  Resources::RegisterTemplate("DailyReward/LevelElementEmpty", BuildLevelElementEmpty);
  return true;
}();

}  // namespace
