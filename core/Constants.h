#pragma once
// Fixed numbers and key names shared by the whole game.

class Constants {
 public:
  // Environments of the hero.
  static constexpr int ENVIRONMENT_NORMAL = 0;
  static constexpr int ENVIRONMENT_WATER = 1;
  static constexpr int ENVIRONMENT_UNDER_HIDDEN_MAP = -1;
  static constexpr int ENVIRONMENT_SKY = -2;

  // Secret-area kinds.
  static constexpr int NONE_MAP = -2;
  static constexpr int UNDER_WATER_MAP = 2;
  static constexpr int UNDER_HIDDEN_MAP = 3;
  static constexpr int SKY_MAP = 4;
  static constexpr int HIDDEN_MAP = 8;

  // Themes.
  static constexpr int MAP_WINTER = 5;
  static constexpr int MAP_SPRING = 6;
  static constexpr int BOSS_MAP = 7;
  static constexpr int MAP_DUNGOEN = 9;
  static constexpr int MAP_DESERT = 10;
  static constexpr int MAP_GHOST_CASTLE = 11;
  static constexpr int MAP_WEDDING_CASTLE = 12;
  static constexpr int MAP_WINTER_NOEL = 13;

  // The two characters.
  static constexpr const char* PLAYER_TAMSO = "tamso";
  static constexpr const char* PLAYER_SULVO = "sulvo";

  // Saved keys owned by the day logic, the lucky wheel and the Christmas countdown.
  struct KEY {
    static constexpr const char* START_DATE = "start_date";
    static constexpr const char* TIME_ONE_DAY = "time_one_day";
    static constexpr const char* DAY_LEFT_NOEL = "day_left_noel";
    static constexpr const char* STOP_TIME_NOEL = "stop_time_noel";
    static constexpr const char* LAST_FREE_SPIN = "last_free_spin";
  };
};
