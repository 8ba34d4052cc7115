/*
 * Sets up the loading screen with its hat hidden, and walks an enemy back and forth between two
 * points.
 */
#include "core/CanvasLoading.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void CanvasLoading::Start() {
  GameData::eventNoel = false;
  if (GameObject* hat = objHat.get()) hat->SetActive(false);
  if (Image* bg = imgBG.get()) bg->SetSprite(sptire);
}

void LoadingEnemy::Start() {
  Vec3 local = transform()->localPosition();
  lstPosLeft = {local, Vec3(posX, local.y, transform()->position().z)};
  indexL = 0;
}

void LoadingEnemy::Update() {
  if (lstPosLeft.empty()) return;
  Vec3 target = lstPosLeft[size_t(indexL)];
  curPos_ = Vec3::MoveTowards(transform()->localPosition(), target, SPEED * Time::deltaTime);
  transform()->SetLocalPosition(curPos_);
  if (!(curPos_ == target)) return;
  if (indexL < int(lstPosLeft.size()) - 1) {
    Vec3 s = transform()->localScale();
    transform()->SetLocalScale({-s.x, s.y, s.z});
    ++indexL;
  } else {
    // The point just reached becomes entry 0, so the next Update arrives there at once, flips the
    // picture and heads for the other end.
    std::reverse(lstPosLeft.begin(), lstPosLeft.end());
    indexL = 0;
  }
}
