#pragma once

#include <string>

#include "engine/render/Color32.h"


// The colours of one visual theme. Every sprite of a theme takes its colours
// from here, so the themes differ only in palette, not in drawing code.
struct Palette {
  std::string name;
  engine::Color32 skyTop, skyBottom;
  engine::Color32 farHills, nearHills;
  engine::Color32 clouds;
  engine::Color32 ground, groundTop, groundDark;
  engine::Color32 brick, brickMortar;
  engine::Color32 block, blockDark, usedBlock;
  engine::Color32 platform;
  engine::Color32 pipe, pipeDark;
  engine::Color32 accent;
  engine::Color32 decor;
  engine::Color32 outline;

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

