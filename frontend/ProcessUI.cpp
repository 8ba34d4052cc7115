/*
 * Measures the course once in Start, then in FixedUpdate turns the hero's x into a share t_ of
 * that length and draws it. The length and the share are built from the same legs, so ComputeTotal
 * and ComputePosition must change together. When an update is skipped, t_ and the bar keep their
 * last values.
 */
#include "frontend/ProcessUI.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "player/TamsoAction.h"

using namespace engine;

namespace {
bool UnderKind(int kind) { return kind == Constants::UNDER_WATER_MAP || kind == Constants::UNDER_HIDDEN_MAP; }
}  // namespace

Transform* ProcessUI::Hero() const {
  if (GameController::Instance && GameController::Instance->gPlayer) return GameController::Instance->gPlayer.get();
  GameObject* g = GameObject::FindWithTag("TamsoPlayer");
  return g ? g->transform() : nullptr;
}

// The under kinds are tested first, so they give 2 both inside and outside the secret map; 0 is
// left for a secret map on another kind of course.
int ProcessUI::Environment() const {
  int kind = GameData::typeUnderMap;
  if (UnderKind(kind)) return 2;
  if (!GameData::inSecretMap) return 1;
  return 0;
}

void ProcessUI::ComputeTotal() {
  const float startX = GameData::posStartX;
  if (GameData::typeMap == Constants::BOSS_MAP) {
    GameObject* g = GameObject::FindWithTag("EnemiesObstacles");
    finish = g ? g->transform() : nullptr;
    // Without a target the length is 0, and ComputePosition then leaves t_ alone.
    totatDistance = finish ? finish->position().x - startX : 0;
    return;
  }
  GameObject* g = GameObject::FindWithTag("finish");
  finish = g ? g->transform() : nullptr;
  float finishX = finish ? finish->position().x : startX;
  if (UnderKind(GameData::typeUnderMap))
    totatDistance = (GameData::enterPos.x - startX) + (GameData::exitPos.x - GameData::fallDownPos.x) +
                    (finishX - GameData::spawnPos.x);
  else
    totatDistance = finishX - startX;
}

void ProcessUI::ComputePosition(float heroX) {
  // A course of no length has no progress to show.
  if (totatDistance <= 0) return;
  const float startX = GameData::posStartX;
  switch (Environment()) {
    case 1:
      t_ = (std::max(heroX, startX) - startX) / totatDistance;
      break;
    case 2: {
      float finishX = finish ? finish->position().x : startX;
      float first = GameData::enterPos.x - startX;
      float second = GameData::exitPos.x - GameData::fallDownPos.x;
      // With start 0, enter 50, fall 10, exit 40, spawn 60 and finish 100, the length is 50 + 30 +
      // 40 = 120. A secret-map x of 25 gives (50 + 15) / 120 = 0.54; x 80 after it gives (50 + 30
      // + 20) / 120 = 0.83.
      if (GameData::inSecretMap)
        t_ = (first + (std::min(heroX, GameData::exitPos.x) - GameData::fallDownPos.x)) / totatDistance;
      else if (heroX >= GameData::spawnPos.x && heroX <= finishX)
        t_ = (first + second + (heroX - GameData::spawnPos.x)) / totatDistance;
      else
        t_ = (heroX - startX) / totatDistance;
      break;
    }
    default:
      break;  // keeps the last value
  }
  tempPos = t_;
}

void ProcessUI::Apply() {
  if (imgProcessFill) imgProcessFill->fillAmount = t_;
  if (imgPlayer) imgPlayer->anchoredPosition.x = posStart + t_ * (posEnd - posStart);
}

void ProcessUI::Start() {
  if (GameObject* c = GameObject::FindWithTag("MainCamera")) cam_ = c->transform();
  ComputeTotal();
  if (Transform* hero = Hero()) ComputePosition(hero->position().x);
  if (t_ > 0) Apply();
}

void ProcessUI::FixedUpdate() {
  Transform* hero = Hero();
  if (!hero) return;
  GameController* gc = GameController::Instance;
  if (gc && gc->gameState == GameController::WIN) return;
  // Once the hero reaches the boss arena the bar stays where it is.
  if (TamsoAction::instance && TamsoAction::instance->check) return;
  // A hero left of the camera's x does not move the bar.
  if (cam_ && hero->position().x < cam_->position().x) return;
  ComputePosition(hero->position().x);
  Apply();
}
