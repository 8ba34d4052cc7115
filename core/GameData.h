#pragma once
// The state of the running game, shared by every subsystem through static
// fields. The values survive scene loads; only the class defaults at process
// start and the level flow's explicit resets change them.
#include <map>
#include <optional>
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
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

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
  // Per-level counters, cleared when the level map opens; the coin total
  // when a level was chosen on the map.
  static inline int totalBonus = 0, totalBrick = 0, totalCoin = 0, totalEnemy = 0;
  static inline int countToShowAds = 0;
  static inline int startCoin = 0;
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
  static inline float timeCurrentAfterRevive = 0;  // the level time left when the hero died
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
  // Set by the main menu to 200 minutes before its start.
  static inline engine::DateTime timeShowAds;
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

  // Builds the revive list and returns the point where a hero at the given
  // position comes back; empty when the list is empty.
  static std::optional<RevivePoint> GetClosestPos(const engine::Vec3& position);

  // The reset on the way back to the map; also releases the cached levels
  // that nothing holds any more.
  static void ResetCacheData();

  // Fades the object's sprite to transparent white over aTime seconds, then
  // deactivates it. Callers pass 0 for aValue; the target colour is fixed.
  static void FadeTo(float aValue, float aTime, engine::GameObject* object);
  // The same fade, leaving the object active.
  static void FadeToActive(float aValue, float aTime, engine::GameObject* object);
  // A routine run by the caller: every frame the text's alpha moves linearly
  // from its current value to aValue (t grows by the frame time over aTime);
  // at t = 1 the text is deactivated.
  static engine::Routine FadeText(float aValue, float aTime, engine::Ref<engine::Text> text);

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
  // Every call reads or writes the store at once; there is no separate save.

  // Coins, levels, items and skins.
  static void AddCoin(int n);  // may go below 0
  static int GetCoin();
  static int GetLevelUnlock();
  static void SetLevelUnlock(int n);  // adds n
  static int GetLevelStars(int level);  // -1: never finished
  static void SetLevelStars(int level, int stars);  // keeps the larger
  static int GetTotalStars();
  static void AddStars(int n);
  static int GetSaveReward(int level);
  static void SetSaveReward(int value, int level);
  static int GetTotalItem(bool isBomb);
  static void SetPowerItem(int n, bool isBomb);  // adds n, floor 0
  static int GetSkin(int id);
  static void SetSkin(int id, int value);
  static bool OwnAllBullets();  // skins 1 to 4 all owned
  static int GetSkinPlayer();
  static void SetSkinPlayer(int value);
  static int GetTotalWatchSKin(int id);
  static void SetTotalWatchSKin(int id, int value);
  static int GetItemWatchAdsCount(int id);
  static void SetItemWatchAdsCount(int id, int total);
  static int GetCoinAddReward();
  static void SetCoinAddReward(int n);  // adds n
  static void SetDestroyableBlock(int n);  // adds n
  static int GetDestroyableBlock();

  // Quests: the current quest id of each row (slot n starts at quest id
  // n * perQuest), and the completion flag and progress of each quest id.
  static int GetCurrentIdQuest(int slot);
  static void SetCurrentIdQuest(int slot, int value);
  static int GetCurrentIdQuestComplete(int questId);
  static void SetCurrentIdQuestComplete(int questId, int value);
  static int GetCurrentProgressQuest(int questId);
  static void SetCurrentProgressQuest(int questId, int value);

  // Daily reward.
  static int GetDailyRewardCount();
  static void SetDailyRewardCount(int value);
  static bool IsDailyRewardReceived(int day);
  static void SetDailyRewardReceived(int day, bool received);
  static bool GetIsDailyRewardReceiveNow();
  static void SetIsDailyRewardReceiveNow(bool value);
  static engine::DateTime GetDailyRewardTime();  // minimum date when never claimed
  static void SetDailyRewardTime(const engine::DateTime& value);
  static bool GetIsNewPlayer();  // true until cleared
  static void SetIsNewPlayer(bool value);

  // Free gift, spins and the Christmas pack.
  static int GetFreeGiftReceiveOut();
  static void SetFreeGiftReceiveOut(int value);
  static int GetFreeGiftWatchAdsCount(int id);
  static void SetFreeGiftWatchAdsCount(int id, int value);
  static bool GetIsFreeGiftCheckTime();
  static void SetIsFreeGiftCheckTime(bool value);
  static engine::DateTime GetFreeGiftEndTime();  // minimum date by default
  static void SetFreeGiftEndTime(const engine::DateTime& value);
  static engine::DateTime GetFreeGiftTimer();  // tamper-resistant now by default
  static void SetFreeGiftTimer(const engine::DateTime& value);
  static int GetCoinsSpin();  // 250 by default
  static void SetCoinsSpin(int value);
  static bool GetBuyEvent();
  static void SetBuyEvent(bool value);
  static int GetCountTotalReward();
  static void SetCountTotalReward(int value);

  // Times and the first run.
  static engine::DateTime GetFirstOpenTime();  // minimum date when never written
  // Also marks this run as the first one.
  static void SetFirstOpenTime(const engine::DateTime& value);
  // True when the first-open time was written in this run or was never written.
  static bool IsFirstTime();
  // Whole days from the first-open time to tamper-resistant now (0 when unset).
  static int GetTimeByDay();
  static bool GetIsPlayerStartFirst();  // true until the first main-menu start
  static void SetIsPlayerStartFirst(bool value);
  // Set when this run wrote the first-open time.
  static inline bool firstOpenWrittenThisRun = false;

  // Settings and services. The settings panel stores its sound slider as
  // "music_level" and its music slider as "sound_level".
  static void SaveSound(float sound, float music);
  // volumeSound from "music_level", volumeMusic from "sound_level".
  static void LoadVolumes();
  static float GetSound(bool music);  // true: "music_level", false: "sound_level"
  static bool GetDataV1Migrated();
  static void SetDataV1Migrated(bool value);
  static bool GetIsGameRated();
  static void SetIsGameRated(bool value);
  static int GetCurrentTimezoneOffset();  // 999: no topic yet
  static void SetCurrentTimezoneOffset(int value);
  static std::string GetFcmToken();
  static void SetFcmToken(const std::string& value);
  static bool GetFcmTokenReported();
  static void SetFcmTokenReported(bool value);
  static std::string GetRefferalDynamicLink();
  static void SetRefferalDynamicLink(const std::string& value);
  static bool GetUserLoggedInFacebook();
  static void SetUserLoggedInFacebook(bool value);
  static std::string GetUserFullName();
  static void SetUserFullName(const std::string& value);
  static std::string GetAvatarUrl();
  static void SetAvatarUrl(const std::string& value);
  static engine::DateTime GetLastSaveData();
  static void SetLastSaveData(const engine::DateTime& value);
  static engine::DateTime GetLastSaveDataSuccess();
  static void SetLastSaveDataSuccess(const engine::DateTime& value);
  static bool GetRestoreGameDataSuccess();
  static void SetRestoreGameDataSuccess(bool value);

 private:
  static engine::DateTime GetDateTime(std::string_view key, const engine::DateTime& def);
  static void SetDateTime(std::string_view key, const engine::DateTime& date);
};
