/*
 * Holds the texts under which progress and settings are saved, so that code using them shares one
 * spelling. A value is found again only under the exact text it was saved with: a constant can be
 * renamed freely, but changing its text cuts the game off from what players have already saved.
 * The current keys and those of the first save version are kept in separate structs, next to a
 * run-time flag and a small marker component.
 */
#pragma once
// Names of saved keys used by the progress accessors.

class StringConstant {
 public:
  // No two texts in this struct are equal, and a new key must keep it so, or two values would
  // overwrite each other. Letter case counts too.
  struct KEY {
    static constexpr const char* COINS = "Coins";
    static constexpr const char* GAME_LEVEL = "GameLevel";
    static constexpr const char* LEVEL_STARS = "level_stars_";
    static constexpr const char* STAR_TOTAL = "StarTotal";
    static constexpr const char* REWARD_SAVED = "reward_saved";
    // This text has a hyphen where the constant's name has an underscore, unlike ITEM_BOMB below.
    // Use the constant rather than deriving the text from its name.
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
    // The spelling is part of the saved key, so it has to stay as it is.
    static constexpr const char* DAY_RECIVE_NOW = "day_recive_now";
    static constexpr const char* TIME = "time";
    static constexpr const char* NEW_PLAYER = "new_player";
    static constexpr const char* MUSIC_LEVEL = "music_level";
    static constexpr const char* SOUND_LEVEL = "sound_level";
    static constexpr const char* FREE_GIFT_OUT = "free_gift_out";
    static constexpr const char* COUNT_WATCH_FREE_GIFT = "count_watch_free_gift";
    static constexpr const char* CHECK_TIME_FREEGIFT = "check_time_freegift";
    static constexpr const char* LAST_END_TIME = "last_end_time";
    static constexpr const char* TIMER_FREE_GIFT = "timer_free_gift";
    static constexpr const char* CAN_SHOW_FREE_GIFT = "can_show_free_gift";
    static constexpr const char* COINS_SPIN = "coins_spin";
    static constexpr const char* COUNT_SLOT = "count_slot";
    static constexpr const char* COUNT_SPIN = "count_spin";
    static constexpr const char* BUY_EVENT_XMAS = "buy_event_xmas";
    static constexpr const char* COUNT_REWARD_XMAS = "count_reward_xmas";
    static constexpr const char* FIRST_OPEN_TIME = "first_open_time";
    static constexpr const char* START_FIRST = "start_first";
    static constexpr const char* TIME_SUGGEST_CONNECT_FB = "time_suggest_connect_fb";
    static constexpr const char* CAN_SHOW_HIDDEN = "can_show_hidden";
    static constexpr const char* DATA_V1_MIGRATED = "data_v1_migrated";
    static constexpr const char* RATE_GAME = "rate_game";
    static constexpr const char* CURRENT_TIMEZONE_OFFSET = "current_timezone_offset";
    static constexpr const char* FCM_TOKEN = "fcm_token";
    static constexpr const char* FCM_TOKEN_REPORTED = "fcm_token_reported";
    static constexpr const char* REFERRAL_DYNAMIC_LINK = "referral_dynamic_link";
    static constexpr const char* USER_LOGGED_IN_FACEBOOK = "user_logged_in_facebook";
    static constexpr const char* USER_FULL_NAME = "user_full_name";
    static constexpr const char* USER_AVATAR_URL = "user_avatar_url";
    static constexpr const char* SAVE_DATA_LAST_TIME = "save_data_last_time";
    static constexpr const char* SAVE_DATA_LAST_SUCCESS_TIME = "save_data_last_success_time";
    static constexpr const char* RESTORE_GAME_DATA_SUCCESS = "restore_game_data_success";
  };
  // Keys of the first save version.
  struct OLDKEY {
    // The same constant names exist in KEY with other texts: KEY::SOUND_LEVEL is "sound_level".
    // The struct name therefore decides which save version is addressed.
    static constexpr const char* SOUND_LEVEL = "Kret2.Sound";
    static constexpr const char* MUSIC_LEVEL = "Kret2.Music";
  };
  struct TestDefine {
    // Unlike the constants above, this can be changed while the game runs. Being inline, it is one
    // variable shared by every source file that includes the header.
    static inline bool ENV_PRO = false;
  };
};

// A marker component without fields or behaviour.
#include "engine/core/Behaviour.h"
// Adds nothing to Behaviour, so it serves only as a type to attach and look up.
class CountDownTimer : public engine::Behaviour {};
