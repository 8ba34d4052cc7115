#pragma once
// Paths of the hero's templates.

// The hero, tagged "TamsoPlayer" on layer 8, with every hero component.
inline constexpr const char* HERO_TEMPLATE = "Prefabs/Player/Tamso";
// The level's control layer: a canvas with the hold buttons left, right and
// down and the jump and shoot buttons.
inline constexpr const char* CONTROLS_TEMPLATE = "Prefabs/UI/Controls";
