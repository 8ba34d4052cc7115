#pragma once

#include <string>

#include "engine/render/Color.h"

namespace engine {

// The colours of one visual theme. Every sprite of a theme takes its colours
// from here, so the themes differ only in palette, not in drawing code.
struct Palette {
  std::string name;
  Color skyTop, skyBottom;
  Color farHills, nearHills;
  Color clouds;
  Color ground, groundTop, groundDark;
  Color brick, brickMortar;
  Color block, blockDark, usedBlock;
  Color platform;
  Color pipe, pipeDark;
  Color accent;
  Color decor;
  Color outline;

  // Theme numbers as the game's levels store them.
  static constexpr int THEME_WINTER = 5;
  static constexpr int THEME_SPRING = 6;
  static constexpr int THEME_BOSS_CASTLE = 7;
  static constexpr int THEME_DUNGEON = 9;
  static constexpr int THEME_DESERT = 10;
  static constexpr int THEME_GHOST_CASTLE = 11;
  static constexpr int THEME_WEDDING_CASTLE = 12;
  static constexpr int THEME_CHRISTMAS = 13;

  static const Palette& Spring();
  static const Palette& Winter();
  static const Palette& Desert();
  static const Palette& Dungeon();
  static const Palette& GhostCastle();
  static const Palette& WeddingCastle();
  static const Palette& BossCastle();
  static const Palette& Christmas();

  // The palette of a theme number; an unknown number gives spring.
  static const Palette& ForTheme(int theme);
};

}  // namespace engine
