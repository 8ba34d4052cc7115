#pragma once
// Names of saved keys used by the progress accessors.

class StringConstant {
 public:
  struct KEY {
    static constexpr const char* COINS = "Coins";
    static constexpr const char* GAME_LEVEL = "GameLevel";
    static constexpr const char* LEVEL_STARS = "level_stars_";
    static constexpr const char* STAR_TOTAL = "StarTotal";
    static constexpr const char* REWARD_SAVED = "reward_saved";
    static constexpr const char* ITEM_POWER = "ITEM-POWER";
    static constexpr const char* ITEM_BOMB = "ITEM_BOMB";
    static constexpr const char* SKIN = "skin";
    static constexpr const char* SKIN_PLAY = "skin_play";
    static constexpr const char* TOTAL_WATCH_SKIN = "total_watch_skin";
    static constexpr const char* ITEM_WATCH_ADS = "item_watch_ads";
    static constexpr const char* ADD_COINS_ADS = "add_coins_ads";
    static constexpr const char* ID_QUEST = "id_quest";
    static constexpr const char* ID_QUEST_COMPLETE = "id_quest_complete";
    static constexpr const char* CURRENT_PROGRESS = "current_progress";
    static constexpr const char* DAY_REWARD = "day_reward";
    static constexpr const char* DAY = "day";
    static constexpr const char* DAY_RECIVE_NOW = "day_recive_now";
    static constexpr const char* TIME = "time";
    static constexpr const char* NEW_PLAYER = "new_player";
    static constexpr const char* MUSIC_LEVEL = "music_level";
    static constexpr const char* SOUND_LEVEL = "sound_level";
  };
  // Keys of the first save version.
  struct OLDKEY {
    static constexpr const char* SOUND_LEVEL = "Kret2.Sound";
    static constexpr const char* MUSIC_LEVEL = "Kret2.Music";
  };
  struct TestDefine {
    static inline bool ENV_PRO = false;
  };
};

// A marker component without fields or behaviour.
#include "engine/core/Behaviour.h"
class CountDownTimer : public engine::Behaviour {};
