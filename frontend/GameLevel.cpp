/*
 * Dresses one map button for its level and passes its tap on to the map. InitLevel compares the
 * level with the unlock progress in GameData, picks number or castle, then sets lock and stars.
 * OnClick hands the stored index to MapScroll, which decides whether the level may start, so a
 * locked button still reports its tap. InitLevel belongs once on a fresh button, since each call
 * adds another click listener.
 */
#include "frontend/GameLevel.h"

#include "core/Constants.h"
#include "core/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/MapScroll.h"

using namespace engine;

void GameLevel::InitLevel(int level, MapScroll* scroll) {
  levelIndex = level;
  map = scroll;
  gameObject()->name = "Level" + std::to_string(level);
  const bool isCastle = level % 10 == 0;
  Text* number = txtLevel.get();
  Image* castleImage = castle.get();
  if (castleImage) castleImage->gameObject()->SetActive(isCastle);
  if (number) {
    number->text = std::to_string(level);
    number->gameObject()->SetActive(!isCastle);
  }

  Image* face = GetComponent<Image>();
  if (level <= GameData::GetLevelUnlock()) {
    if (isCastle) {
      if (castleImage) castleImage->SetSprite(unlockCastle);
    } else if (face) {
      face->SetSprite(sprUnlock);
    }
    if (GameObject* lock = objLock.get()) lock->SetActive(false);
  } else {
    // A locked castle keeps the sprite it was built with; only ordinary levels get the locked
    // face.
    if (face && !isCastle) face->SetSprite(sprNotYetUnlock);
    if (number) number->gameObject()->SetActive(false);
    if (GameObject* lock = objLock.get()) lock->SetActive(true);
    // Off the boss theme a locked button hides its stars row as well.
    if (GameData::typeMap != Constants::BOSS_MAP && transform()->childCount() > 3)
      transform()->GetChild(3)->gameObject()->SetActive(false);
    // Castles show no lock.
    if (isCastle)
      if (GameObject* lock = objLock.get()) lock->SetActive(false);
  }

  // -1 hides the whole row, and 1 to 3 light that many stars from the left. With any other value,
  // such as 0, the stars stay as built.
  const int stars = GameData::GetLevelStars(level);
  GameObject* starObjects[] = {gStar1.get(), gStar2.get(), gStar3.get()};
  if (stars == -1) {
    for (GameObject* s : starObjects)
      if (s) s->SetActive(false);
  } else if (stars >= 1 && stars <= 3) {
    for (int i = 0; i < stars; ++i)
      if (starObjects[i])
        if (auto* img = starObjects[i]->GetComponent<Image>()) img->SetSprite(sprStarUnlock);
  }

  if (auto* button = GetComponent<Button>()) {
    // The listener holds a Ref, not a bare pointer, so a tap after this component is gone does
    // nothing.
    Ref<GameLevel> self(this);
    button->onClick.AddListener([self] {
      if (GameLevel* g = self.get()) g->OnClick();
    });
  }
}

void GameLevel::OnClick() {
  if (MapScroll* m = map.get()) m->CallLoadMap(levelIndex);
}
