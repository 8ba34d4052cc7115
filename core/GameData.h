#pragma once
// The state of the running game, shared by every subsystem through static
// fields. The values survive scene loads; only the class defaults at process
// start and the level flow's explicit resets change them.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/EnemyJSon.h"
#include "core/RevivePoint.h"
#include "engine/clock/DateTime.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class GameData : public engine::Behaviour {
 public:
  // Level identity and flow.
  static inline int level = 0;
  static inline int curLevel = 1;
  static inline int levelComplete = 0;
  static inline int maxLevel = 110;
  static inline int mapScrollIndex = 0;
  static inline bool isNoel = false;
  static inline bool eventNoel = false;
  static inline bool isPauseGame = false;
  static inline bool isReplayClick = false;
  static inline bool isDebugGame = false;
  static inline float totalTime = 360;
  static inline float timePlay = 0;
  static inline int typeMap = 0;
  static inline int typeUnderMap = 0;
  static inline int environment = 0;

  // Score, coins and counts of the attempt.
  static inline float scores = 0;
  static inline float curScore = 0;
  static inline int totalCoinsCollect = 0;
  static inline int coinsBeforeStartLevel = 0;
  static inline int coinsAddWin = 49;
  static inline int levelReward = 0;
  static inline int levelCompleteBonus = 0;
  static inline int shootCount = 0;
  static inline int itemMushUse = 0;
  static inline int itemBombUse = 0;
  static inline int lose_count = 0;
  static inline int perQuest = 100;

  // Hero and power-ups.
  static inline bool playerHasMush = false;
  static inline bool playerCanShoot = false;
  static inline bool playerHasSheild = false;
  static inline bool hasMagnet = false;
  static inline bool curHaveMush = false;
  static inline bool curHaveShots = false;
  static inline bool buyShield = false;
  static inline bool buyShowHidden = false;
  static inline bool hasBuyItem = false;
  static inline bool enablex2Bullet = false;
  static inline float playerSpeed = 3;
  static inline float flySpeed = 1.6f;
  static inline float timeShootAgain = 0.05f;

  // Positions (world units).
  static inline float minX = 0, maxX = 0;
  static inline engine::Ref<engine::Transform> trMaxX;
  static inline float curMinX = 0, curPosMinX = 0;
  static inline float posStartX = 0;
  static inline engine::Vec2 vtFinish;
  static inline engine::Vec3 fallDownPos, spawnPos, enterPos, exitPos;
  static inline engine::Vec3 balloonPos;
  static inline bool isCheckPoint = false;
  static inline engine::Vec3 vCheckPointPos;
  static inline engine::Vec3 vPlayerDie;
  static inline engine::Vec2 posDie;
  static inline bool inSecretMap = false;

  // Revive and one-shot flags of the attempt.
  static inline bool hasUseRevival = false;
  static inline std::vector<RevivePoint> lstRevival;
  static inline bool shootFireHasRespawn = false;
  static inline bool hasDetectDropMush = false;
  static inline bool hasDetectDragon = false;
  static inline bool canShowPopupMission = false;
  static inline bool canShowPrincess = false;

  // Front-end and service values.
  static inline float volumeSound = 0, volumeMusic = 0;
  static inline int coinBuyMush = 0, coinBuyBomb = 0, coinBuyRevive = 0;
  static inline std::map<int, EnemyJSon> dicEnemy;
  static inline int totalLevelMission = 0;
  static inline std::string positionInter;
  static inline std::string sceneName;
  static inline std::string eventXMas;
  static inline engine::DateTime oldTime;
  static inline bool canSuggestPackgeXmas = true;
  static inline bool suggestAllBulletsToday = false;
  static inline bool canSuggestShareFB = false;

  // The key of the all-time destroyed-block count, held in the class defaults.
  static inline std::string keyDestroyableBlock = "Kret-DestroyableBlock";

  // Reads "x2_bullet_enabled" and makes the first bullet skin owned.
  void Awake() override;

  // The reset on the way back to the map.
  static void ResetCacheData();

  // Fades the object's sprite to transparent white over aTime seconds, then
  // deactivates it. Callers pass 0 for aValue; the target colour is fixed.
  static void FadeTo(float aValue, float aTime, engine::GameObject* object);
  // The same fade, leaving the object active.
  static void FadeToActive(float aValue, float aTime, engine::GameObject* object);

  // The short coin text: "k", "m", "b" by integer division from 100000 on.
  static std::string RECoin(long long coins);
  // Whole minutes from the given date to now by the device clock.
  static int GetTime(const engine::DateTime& date);
  // The first sprite whose name contains the given name ("worm" looks for
  // "beetle_run1"); null when none matches.
  template <class SpritePtr>
  static SpritePtr NameByIMG(std::string_view name, const std::vector<SpritePtr>& sprites) {
    std::string_view want = name == "worm" ? std::string_view("beetle_run1") : name;
    for (const SpritePtr& s : sprites)
      if (s && std::string_view(s->name).find(want) != std::string_view::npos) return s;
    return SpritePtr{};
  }

  // --- Saved progress (the settings store) ---------------------------------
};
