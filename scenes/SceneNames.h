#pragma once
// The names of the game's scenes.
namespace scenes {
inline constexpr const char* BOOT = "Boot";
inline constexpr const char* MAIN_MENU = "mainMenu";
inline constexpr const char* MAP_MENU = "mapMenu";
inline constexpr const char* MAIN_PLAY = "MainPlay";
inline constexpr const char* NOEL_EVENT = "NoelEvent";
}  // namespace scenes
