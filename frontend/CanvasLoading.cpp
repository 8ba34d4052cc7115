/*
 * Sets up the loading screen's picture with the seasonal hat hidden, and walks an enemy between
 * its starting place and posX. Start records both turning points, then Update moves towards the
 * current one each frame through the two position helpers.
 */
#include "frontend/CanvasLoading.h"

#include <algorithm>

#include "core/GameData.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectLayout.h"

using namespace engine;

void CanvasLoading::Start() {
  GameData::eventNoel = false;
  if (GameObject* hat = objHat.get()) hat->SetActive(false);
  if (Image* bg = imgBG.get()) bg->SetSprite(sptire);
}

Vec3 LoadingEnemy::LocalPosition() const {
  Vec3 local = transform()->localPosition();
  if (const auto* rect = GetComponent<RectLayout>()) return {rect->anchoredPosition.x, rect->anchoredPosition.y, local.z};
  return local;
}

void LoadingEnemy::SetLocalPosition(const Vec3& p) {
  if (auto* rect = GetComponent<RectLayout>()) {
    rect->anchoredPosition = {p.x, p.y};
    Vec3 local = transform()->localPosition();
    transform()->SetLocalPosition({local.x, local.y, p.z});
    return;
  }
  transform()->SetLocalPosition(p);
}

void LoadingEnemy::Start() {
  Vec3 local = LocalPosition();
  lstPosLeft = {local, Vec3(posX, local.y, transform()->position().z)};
  indexL = 0;
}

void LoadingEnemy::Update() {
  if (lstPosLeft.empty()) return;
  Vec3 target = lstPosLeft[size_t(indexL)];
  curPos_ = Vec3::MoveTowards(LocalPosition(), target, SPEED * Time::deltaTime);
  SetLocalPosition(curPos_);
  if (!(curPos_ == target)) return;
  if (indexL < int(lstPosLeft.size()) - 1) {
    Vec3 s = transform()->localScale();
    transform()->SetLocalScale({-s.x, s.y, s.z});
    ++indexL;
  } else {
    // Reversing puts the point just reached at index 0, so the next Update arrives there at once,
    // flips the sprite and heads for the other end. With {A, B}, reaching B gives {B, A}, then the
    // walk back to A.
    std::reverse(lstPosLeft.begin(), lstPosLeft.end());
    indexL = 0;
  }
}
