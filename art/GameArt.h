#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The game's sprites, drawn by code. RegisterGameArt() adds them all to
// engine::SpriteLibrary under the names below (idempotent: a second call does
// nothing). Sizes are in world units (one tile = one unit); the pivot is the
// centre unless noted.
//
// Per tile theme, suffix S one of "spring", "winter", "desert", "dungeon",
// "castle", "noel" (TileThemeSuffix gives it for a theme number):
//   ground_top_S, ground_fill_S, brick_S, bonus_block_S, used_block_S,
//   hidden_block_S, platform_tile_S, decor_S, pipe_top_left_S,
//   pipe_top_right_S, pipe_body_left_S, pipe_body_right_S      1 x 1 tiles
//   platform_S                                                 2 x 0.5, a moving platform
//   pipe_S                                                     2 x 2, pivot bottom centre
//
// Background layers, key K one of "spring", "winter", "desert", "dungeon",
// "ghost", "wedding", "noel" (BackgroundKey gives it for a theme number). Each
// is BACKGROUND_WIDTH wide, so two copies side by side tile without a seam:
//   bg_sky_K, bg_far_K, bg_near_K    20.4 x 12
//   bg_clouds_K                      20.4 x 4
// Full-screen backdrops: backdrop_boss, backdrop_underwater, backdrop_hidden,
// backdrop_sky (20.4 x 12).
//
// Items: coin (0.6 x 0.8), star, mushroom, fire_flower (0.9 x 0.9),
//   shield_bubble (1.6 x 1.6), magnet (0.8 x 0.8), fireball (0.4 x 0.4).
// Finish: flag_pole (0.3 x 8, pivot bottom centre), flag (1.2 x 0.9, pivot
//   left centre, flies to the right), castle (5 x 5, pivot bottom centre).
// Hero: tamso_<form>_<pose>, form small (0.8 x 0.8), big (0.9 x 1.08) or fire
//   (big in the fire colours, holding a fireball); pose idle, run1, run2, run3,
//   jump, sit, swim1, swim2, die. Drawn facing right.
// Enemies (facing left): walker_walk1, walker_walk2 (0.9 x 0.9), walker_flat
//   (0.9 x 0.45, pivot bottom centre); turtle_walk1, turtle_walk2 (0.9 x 1.3),
//   turtle_shell (0.9 x 0.7).
// UI (64 px per unit): ui_button (4 x 1.25), ui_button_pressed, ui_panel (6 x 4),
//   ui_control_<c> and ui_control_<c>_pressed for c = left, right, down, jump,
//   shoot, pause (1.5 x 1.5, round), ui_slider_background, ui_slider_fill
//   (4 x 0.4), ui_slider_handle (0.6 x 0.6), ui_logo_mainMenu (8 x 3),
//   ui_loading_background (20 x 11.25).
void RegisterGameArt();
// Adds a subsystem's sprite section (see art/ArtKit.h), drawn by the next
// RegisterGameArt() that has not run yet: sections register at start-up.
void RegisterArtSection(void (*registerSprites)());

constexpr float BACKGROUND_WIDTH = 20.4f;

// Tile order of every tileset image (tile id = index).
enum GameTile {
  TILE_GROUND_TOP = 0,
  TILE_GROUND_FILL = 1,
  TILE_BRICK = 2,
  TILE_BONUS_BLOCK = 3,
  TILE_USED_BLOCK = 4,
  TILE_PLATFORM = 5,
  TILE_PIPE = 6,
  TILE_DECOR = 7,
  TILE_HIDDEN_BLOCK = 8,
  TILE_PIPE_TOP_LEFT = 9,
  TILE_PIPE_TOP_RIGHT = 10,
  TILE_PIPE_BODY_LEFT = 11,
  TILE_PIPE_BODY_RIGHT = 12,
  TILE_COUNT = 13
};

// The six tile themes, in a fixed order.
const std::vector<std::string>& TileThemeSuffixes();
// The seven background keys, in a fixed order.
const std::vector<std::string>& BackgroundKeys();
// Theme number of a level to its tile suffix; unknown numbers give "spring".
std::string TileThemeSuffix(int theme);
// Theme number of a level to its background key; unknown numbers (and the
// boss map, which shows a backdrop instead) give "spring".
std::string BackgroundKey(int theme);
// Sprite names of one tileset in tile order, for a suffix of TileThemeSuffixes().
std::vector<std::string> GameTileNames(const std::string& suffix);

// The hero's poses, in animation order.
const std::vector<std::string>& HeroPoses();
// The hero sprite for a power state and pose: "tamso_small_<pose>", "tamso_big_<pose>",
// or with fire power (which always includes big) "tamso_fire_<pose>".
std::string HeroSpriteName(bool big, bool fire, const std::string& pose);

// Writes tiles_<suffix>.png (32 px tiles, 8 a row, in GameTile order) for every
// tile theme into dir, creating it. Registers the art first. On failure
// returns false with the reason in *error.
bool WriteGameTilesets(const std::filesystem::path& dir, std::string* error = nullptr);
