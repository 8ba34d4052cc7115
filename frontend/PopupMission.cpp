/*
 * Fills the popup once, in Start, from the current level's entry in GameData::dicEnemy, borrowing
 * the icon sprites from the HUD; each enable resets which of its two panels is shown.
 */
#include "frontend/PopupMission.h"

#include <string>

#include "core/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/UIGameController.h"

using namespace engine;

namespace {
void Show(const Ref<GameObject>& g, bool on) {
  if (GameObject* o = g.get()) o->SetActive(on);
}
}  // namespace

void PopupMission::OnEnable() {
  Show(gHaveSaleOff, false);
  Show(gMissionOnly, true);
}

void PopupMission::Start() {
  if (Text* t = txtLevel.get()) t->SetText(std::to_string(GameData::level));
  auto it = GameData::dicEnemy.find(GameData::level);
  // Levels past the mission table (or missing from it) show no targets.
  const bool targets = GameData::level <= GameData::totalLevelMission && it != GameData::dicEnemy.end();
  // Null entries are allowed; the uses below test each one.
  Image* icons[] = {imgM1.get(), imgM2.get()};
  Text* texts[] = {txtCoinMission.get(), txtEnemyMission.get()};
  if (!targets) {
    for (Image* i : icons)
      if (i) i->gameObject()->SetActive(false);
    for (Text* t : texts)
      if (t) t->gameObject()->SetActive(false);
  } else {
    const EnemyJSon& m = it->second;
    UIGameController* hud = UIGameController::instance;
    // Without a HUD the icons keep the sprites they had, while the counts are still written.
    if (icons[0] && hud) icons[0]->SetSprite(hud->MissionSprite(m.nameM1));
    if (icons[1] && hud) icons[1]->SetSprite(hud->MissionSprite(m.nameM2));
    if (texts[0]) texts[0]->SetText("x" + std::to_string(m.quantityM1));
    if (texts[1]) texts[1]->SetText("x" + std::to_string(m.quantityM2));
  }
  // Cleared with or without targets, so the request to show the popup is used up either way.
  GameData::canShowPopupMission = false;
}

void PopupMission::Close() { gameObject()->SetActive(false); }
