/*
 * Feeds tiny generated levels to the "MainPlay" scene and walks a test through the scene's start.
 * A template provider answers level paths while `provideLevels` is on, and `LevelTest` turns that
 * switch, the themes and the static run state on and off around each case. A case may fill
 * `themes` or saved data first, then calls `StartLevel`, which needs two frames: one to load and
 * wake the scene, one to start it. The remaining helpers read back scene loads and logged
 * analytics events.
 */
#pragma once
// A headless world with the level scene: test level templates under
// "LevelObject/Level<N>", a price controller, and a clean run state.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "art/GameContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/GameDataController.h"
#include "core/ItemInfo.h"
#include "level/LevelBuilder.h"
#include "core/MapLevel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestWorld.h"
#include "frontend/UIGameController.h"
#include "player/PlayerDie.h"
#include "player/TamsoPlayerController.h"
#include "sdk/FakeAnalytics.h"
#include "services/LogEventFireBase.h"

namespace level_testing {

// The levels a test may play; missing ones are missing templates.
inline bool provideLevels = false;
// Theme by level number. It is looked up when a template is built, not when its path is resolved,
// so an entry counts if it is set before the level object is made. Levels without an entry are
// MAP_SPRING.
inline std::map<int, MapLevel::TypeMap> themes;

// The static local runs its lambda once per process, so calling this from every SetUp does not
// stack up providers. The provider stays registered between cases and `provideLevels` decides
// whether it answers.
inline void InstallLevelProvider() {
  static const bool installed = [] {
    engine::Resources::AddTemplateProvider([](std::string_view path) -> engine::TemplateRef {
      constexpr std::string_view prefix = "LevelObject/Level";
      if (!provideLevels || path.substr(0, prefix.size()) != prefix) return nullptr;
      int n = 0;
      try {
        // `stoi` throws both when no digits follow the prefix and when the number does not fit an
        // int; either way the path counts as a missing template.
        n = std::stoi(std::string(path.substr(prefix.size())));
      } catch (...) {
        return nullptr;
      }
      // The upper end matches the `maxLevel` that ResetRunState sets: "Level110" resolves,
      // "Level0" and "Level111" do not.
      if (n < 1 || n > 110) return nullptr;
      auto t = std::make_shared<engine::Template>();
      t->path = std::string(path);
      t->name = "Level" + std::to_string(n);
      // The number is captured by value because the build runs after the provider has returned.
      t->build = [n](engine::GameObject& root) {
        auto* m = root.AddComponent<MapLevel>();
        auto it = themes.find(n);
        m->typeMap = it == themes.end() ? MapLevel::MAP_SPRING : it->second;
        engine::GameObject* ground = engine::GameObject::Create("Ground", root.transform());
        ground->transform()->SetPosition({0, -3.5f, 0});
        ground->AddComponent<engine::BoxCollider>(engine::Vec2{400, 1});
      };
      return t;
    });
    return true;
  }();
  (void)installed;
}

// These are statics, so they outlive the world and would carry one case's run into the next. A
// case that changes another static run field needs it reset here too.
inline void ResetRunState() {
  GameData::level = 1;
  GameData::curLevel = 1;
  GameData::levelComplete = 0;
  GameData::maxLevel = 110;
  GameData::isNoel = false;
  GameData::isPauseGame = false;
  GameData::isReplayClick = false;
  GameData::totalTime = 360;
  GameData::timePlay = 0;
  GameData::typeMap = 0;
  GameData::typeUnderMap = 0;
  GameData::environment = 0;
  GameData::scores = 0;
  GameData::curScore = 0;
  GameData::totalCoinsCollect = 0;
  GameData::coinsBeforeStartLevel = 0;
  GameData::levelReward = 0;
  GameData::levelCompleteBonus = 0;
  GameData::coinsAddWin = 49;
  GameData::shootCount = 0;
  GameData::lose_count = 0;
  GameData::playerHasMush = GameData::playerCanShoot = GameData::playerHasSheild = false;
  GameData::curHaveMush = GameData::curHaveShots = false;
  GameData::posStartX = 0;
  GameData::isCheckPoint = false;
  GameData::vCheckPointPos = {};
  GameData::vPlayerDie = {};
  GameData::inSecretMap = false;
  GameData::hasUseRevival = false;
  GameData::lstRevival.clear();
  GameData::shootFireHasRespawn = false;
  GameData::canShowPopupMission = false;
  GameData::mapScrollIndex = 0;
  GameData::eventXMas = "";
  GameController::curStar = 0;
  engine::Time::timeScale = 1;
}

class LevelTest : public ::testing::Test {
 protected:
  // Every case gets a fresh world, store and services.
  void SetUp() override {
    // Dropping the old world first keeps two from overlapping; plain assignment would construct
    // the new one before destroying the old.
    w.reset();
    w = std::make_unique<engine::testing::TestWorld>();
    RegisterGameContent({.pixels = false, .samples = false});
    InstallLevelProvider();
    provideLevels = true;
    LevelBuilder::useLevelFiles = false;  // the stand-in levels above, not the shipped files
    themes.clear();
    ResetRunState();
    // The price controller lives across scenes, as it does after boot.
    engine::GameObject* prices = engine::GameObject::Create("GameDataController");
    auto* info = prices->AddComponent<ItemInfo>();
    ItemInfo::ApplyShippedValues(*info);
    // The price table is attached before the first frame is stepped, so the controller has it from
    // that frame on.
    prices->AddComponent<GameDataController>()->item = info;
    w->StepFrame();
  }
  void TearDown() override {
    provideLevels = false;
    LevelBuilder::useLevelFiles = true;
    themes.clear();
    ResetRunState();
    RegisterGameContent({});
    w.reset();
  }

  // Loads the level scene for the level; `beforeStart` sees the controller
  // after the scene woke and before anything started.
  GameController& StartLevel(int level, const std::function<void(GameController&)>& beforeStart = {}) {
    // LoadScene takes just the scene name, so the level number travels through this static and has
    // to be set before the load.
    GameData::level = level;
    engine::SceneManager::LoadScene("MainPlay");
    w->StepFrame();
    EXPECT_NE(GameController::Instance, nullptr);
    // The default argument is an empty function, which tests false and skips the call.
    if (beforeStart) beforeStart(*GameController::Instance);
    w->StepFrame();
    return *GameController::Instance;
  }
  // The banner holds the level for 1 s of real time, then animates away.
  void PassBanner() { w->StepSeconds(3); }

  int Loads() const { return engine::World::Current().sceneLoadCount(); }
  std::vector<sdk::FakeAnalytics::Event> Events(std::string_view name) const {
    return w->services.analytics->EventsNamed(name);
  }
  // Returns the first parameter with this name as text: a string unchanged, an integer 7 as "7". A
  // parameter of another type, such as a floating-point one, reads as "<missing>", just like an
  // absent one.
  static std::string ParamText(const sdk::FakeAnalytics::Event& e, std::string_view name) {
    for (const sdk::Param& p : e.params)
      if (p.name == name) {
        if (auto* s = std::get_if<std::string>(&p.value)) return *s;
        if (auto* i = std::get_if<int64_t>(&p.value)) return std::to_string(*i);
      }
    return "<missing>";
  }

  std::unique_ptr<engine::testing::TestWorld> w;
};

}  // namespace level_testing
