#pragma once
// Paths of the hero's templates.

// The hero, tagged "TamsoPlayer" on layer 8, with every hero component.
inline constexpr const char* HERO_TEMPLATE = "Prefabs/Player/Tamso";
// The level's control layer: a canvas with the hold buttons left, right and
// down and the jump and shoot buttons.
inline constexpr const char* CONTROLS_TEMPLATE = "Prefabs/UI/Controls";

// What the hero picks up: coins and the level's stars (placed by level files),
// and what blocks release.
inline constexpr const char* COIN_TEMPLATE = "Prefabs/Items/Coin";
inline constexpr const char* LEVEL_STAR_TEMPLATE = "Prefabs/Items/Star";
inline constexpr const char* MUSH_TEMPLATE = "Prefabs/Items/Mush";
inline constexpr const char* FLOWER_TEMPLATE = "Prefabs/Items/Flower";
inline constexpr const char* SHIELD_STAR_TEMPLATE = "Prefabs/Items/ShieldStar";
inline constexpr const char* DIAMOND_TEMPLATE = "Prefabs/Items/Diamond";
inline constexpr const char* MAGNET_TEMPLATE = "Prefabs/Items/Magnet";
// The hero's bullets: BULLET_TEMPLATE followed by the skin number.
inline constexpr const char* BULLET_TEMPLATE = "Prefabs/Bullets/Bullet";
inline constexpr int BULLET_SKINS = 5;
