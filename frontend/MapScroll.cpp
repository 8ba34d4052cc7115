/*
 * Runs the level map: paging between worlds, starting levels, and opening the shop and
 * leaderboard. Start resets the run state kept in GameData, restores the last page and reads the
 * mission table. A tapped level comes in through CallLoadMap, which may show an interstitial
 * first, and goes on to LoadMap, which prepares GameData and loads the scene. Most state lives in
 * GameData's static fields because it has to outlast this scene.
 */
#include "frontend/MapScroll.h"

#include <nlohmann/json.hpp>

#include "core/GameData.h"
#include "engine/app/Input.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LoadingScene.h"
#include "scenes/SceneNames.h"
#include "services/IronsourceController.h"
#include "services/LogEventFireBase.h"
#include "services/UserProperties.h"

using namespace engine;

namespace {

constexpr float DIMMED = 0.2f;

// The loader exists only once its own scene has run; without it the scene is loaded directly, with
// no loading screen.
void LoadThroughLoadingScreen(const std::string& scene) {
  if (LoadingScene* loading = LoadingScene::THIS) loading->LoadSene(scene);
  else SceneManager::LoadScene(scene);
}

Image* ImageOf(const Ref<GameObject>& g) { return g.get() ? g.get()->GetComponent<Image>() : nullptr; }

}  // namespace

void MapScroll::Start() {
  // The time scale is global, so a value left by the previous scene would otherwise carry over
  // into the map.
  Time::timeScale = 1;
  GameData::inSecretMap = false;
  GameData::maxX = GameData::minX = GameData::curMinX = 0;
  GameData::totalBonus = GameData::totalBrick = GameData::totalCoin = GameData::totalEnemy = 0;
  GameData::playerHasSheild = false;
  GameData::shootFireHasRespawn = false;
  // The cached level files nothing holds any more go.
  GameData::ResetCacheData();
  ShowPage(GameData::mapScrollIndex);
  // The buttons' own colours are kept here, before the first Update begins to overwrite them with
  // a changed alpha.
  if (Image* img = ImageOf(gButtonBack)) backColor = img->color;
  if (Image* img = ImageOf(gButtonForward)) forwardColor = img->color;
  if (GameObject* cam = gCamera.get())
    if (auto* music = cam->GetComponent<AudioSource>()) music->volume = GameData::volumeSound;
  ReadMissionFile();
}

void MapScroll::OnEnable() {
  GameData::hasUseRevival = false;
  GameData::countToShowAds = 0;
  GameData::isCheckPoint = false;
  GameData::canShowPopupMission = false;
  if (Text* t = txtLoading.get()) t->gameObject()->SetActive(false);
}

void MapScroll::Update() {
  const int page = GameData::mapScrollIndex;
  if (Image* img = ImageOf(gButtonBack)) {
    Color c = backColor;
    // The back button is dimmed on the first page and the forward button on the last. The full
    // colour is rebuilt from the stored one each frame, so the dimming never builds up.
    c.a = page <= 0 ? DIMMED : 1;
    img->color = c;
    if (gButtonBack.get()->transform()->childCount() > 0)
      if (auto* child = gButtonBack.get()->transform()->GetChild(0)->gameObject()->GetComponent<Graphic>())
        child->color = c;
  }
  if (Image* img = ImageOf(gButtonForward)) {
    Color c = forwardColor;
    c.a = page >= pageCount() - 1 ? DIMMED : 1;
    img->color = c;
  }
  if (Input::GetKeyDown(Key::Escape)) SceneManager::LoadScene(scenes::MAIN_MENU);
}

void MapScroll::ShowPage(int index) {
  if (gMapScroll.empty()) return;
  // A page remembered from elsewhere may not exist here; any index out of range falls back to the
  // first page, and the corrected value is stored.
  if (index < 0 || index >= pageCount()) index = 0;
  GameData::mapScrollIndex = index;
  for (int i = 0; i < pageCount(); ++i)
    if (GameObject* page = gMapScroll[size_t(i)].get()) page->SetActive(i == index);
  if (Image* img = imgWorld.get())
    if (size_t(index) < bgWorld.size()) img->SetSprite(bgWorld[size_t(index)]);
}

void MapScroll::ButtonBack() {
  if (GameData::mapScrollIndex > 0) ShowPage(GameData::mapScrollIndex - 1);
}

void MapScroll::ButtonForward() {
  // The check is needed because ShowPage turns an index past the end into 0, so the last page
  // would jump to the first.
  if (GameData::mapScrollIndex < pageCount() - 1) ShowPage(GameData::mapScrollIndex + 1);
}

void MapScroll::CallLoadMap(int level) {
  IronsourceController* ads = IronsourceController::instance_;
  const bool unlocked = level <= GameData::GetLevelUnlock();
  // An interstitial is offered only for a level that can really start. LoadMap then waits for the
  // ad's callback, and the Ref drops the load if the map has been destroyed meanwhile.
  if (ads && ads->ShouldShowInter() && unlocked) {
    Ref<MapScroll> self(this);
    ads->ShowInter([self, level] {
      if (MapScroll* m = self.get()) m->LoadMap(level);
    });
  } else {
    LoadMap(level);
  }
}

void MapScroll::LoadMap(int level) {
  UserProperties::SetLevelUnlock(level);
  GameData::isNoel = false;
  GameData::eventXMas = "";
  GameData::scores = 0;
  GameData::lose_count = 0;
  GameData::itemBombUse = 0;
  GameData::itemMushUse = 0;
  // The balance at the start of the level, taken before play can change it.
  GameData::startCoin = GameData::GetCoin();

  if (level <= GameData::GetLevelUnlock()) {
    // Decides whether the mush and shots carried over survive. From a paused game they do up to
    // levelComplete, otherwise up to curLevel + 1, and a bought item always keeps them. With
    // curLevel 5, not paused and nothing bought, level 6 keeps them and level 7 loses them.
    bool keep;
    if (GameData::isPauseGame) keep = level <= GameData::levelComplete || GameData::hasBuyItem;
    else keep = level <= GameData::curLevel + 1 || GameData::hasBuyItem;
    if (!keep) GameData::curHaveMush = GameData::curHaveShots = false;

    if (Text* t = txtLoading.get()) t->gameObject()->SetActive(true);
    if (GameObject* g = gMapPannel.get()) g->SetActive(false);
    if (GameObject* g = gButtonBottom.get()) g->SetActive(false);
    GameData::level = level;
    GameData::hasDetectDragon = false;
    GameData::hasDetectDropMush = false;
    LoadThroughLoadingScreen("mainPlay");
    GameData::canShowPopupMission = true;
  }
  GameData::playerHasMush = false;
  GameData::playerCanShoot = false;
  LogEventFireBase::LogEventLevelStart(level);
}

// Replaces the mission table with the one in text. An entry looks like [{"level": 3}, ["name", 5],
// ["name", 2]]. Bad entries are skipped and collected in the error, so a false result can still
// leave the good entries in dicEnemy.
bool MapScroll::ReadMissionText(const std::string& text, std::string* error) {
  GameData::dicEnemy.clear();
  GameData::totalLevelMission = 0;
  // Exceptions are turned off for the parse; broken text comes back as a discarded value and is
  // caught by the next check.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) {
    if (error) *error = "not a JSON array of level entries";
    return false;
  }
  std::string problems;
  auto mission = [](const nlohmann::json& m, std::string& name, int& count) {
    if (!m.is_array() || m.size() != 2 || !m[0].is_string() || !m[1].is_number_integer()) return false;
    // Read as 64 bits and range-checked before narrowing, so a huge number is rejected instead of
    // wrapping into a plausible int.
    const auto n = m[1].get<int64_t>();
    if (n < 0 || n > 100000) return false;
    name = m[0].get<std::string>();
    count = int(n);
    return true;
  };
  for (size_t i = 0; i < doc.size(); ++i) {
    const nlohmann::json& e = doc[i];
    EnemyJSon rec;
    const bool ok = e.is_array() && e.size() == 3 && e[0].is_object() && e[0].contains("level") &&
                    e[0]["level"].is_number_integer() && mission(e[1], rec.nameM1, rec.quantityM1) &&
                    mission(e[2], rec.nameM2, rec.quantityM2);
    if (!ok) {
      problems += " entry " + std::to_string(i) + " is malformed;";
      continue;
    }
    const auto level = e[0]["level"].get<int64_t>();
    if (level < 1 || level > 100000) {
      problems += " entry " + std::to_string(i) + " has no usable level;";
      continue;
    }
    rec.level = int(level);
    // emplace leaves an existing key alone, so the first entry of a level wins and
    // totalLevelMission counts distinct levels.
    if (!GameData::dicEnemy.emplace(rec.level, rec).second) {
      problems += " level " + std::to_string(level) + " appears twice (the first entry holds);";
      continue;
    }
    ++GameData::totalLevelMission;
  }
  if (!problems.empty()) {
    // Every problem begins with a space; substr(1) drops the first one.
    if (error) *error = problems.substr(1);
    return false;
  }
  return true;
}

bool MapScroll::ReadMissionFile() {
  std::optional<std::string> text = Resources::LoadText("Mission");
  if (!text) {
    // Without the file the table is emptied, so missions from an earlier read do not linger.
    GameData::dicEnemy.clear();
    GameData::totalLevelMission = 0;
    Log::ErrorOnce("the mission table \"Mission\" is missing; the levels show no missions");
    return false;
  }
  std::string error;
  if (!ReadMissionText(*text, &error)) {
    Log::ErrorOnce("the mission table \"Mission\": " + error);
    return false;
  }
  return true;
}

void MapScroll::CallBackToMenu() {
  // LoadMap compares against curLevel, so after this an unpaused start keeps carried power-ups
  // only up to level 2 unless an item was bought.
  GameData::curLevel = 1;
  LoadThroughLoadingScreen(scenes::MAIN_MENU);
}

void MapScroll::CallShowShop() {
  if (GameObject* cam = gCamera.get())
    if (auto* music = cam->GetComponent<AudioSource>()) music->volume = 0;
  if (GameObject* shop = gShopCanvas.get()) shop->SetActive(true);
}

void MapScroll::ShowLeaderboard() {
  if (GameObject* p = panelLeaderboard.get()) p->SetActive(true);
}

void MapScroll::CloseLeaderboard() {
  if (GameObject* p = panelLeaderboard.get()) p->SetActive(false);
}

void MapScroll::ShowRewardedFailed() {
  if (Text* t = txtShowRewardedFailed.get()) {
    t->text = "Video is not available\nPlease try again!";
    t->gameObject()->SetActive(true);
  }
}

void MapScroll::AddBonusCoins() {
  // The coins are paid even when there is no result text to show them. The amount also stands in
  // the message below, so the two must change together.
  GameData::AddCoin(50);
  if (Text* t = txtResult.get()) t->text = "Get 50 coins";
}
