#pragma once
// The level scene "MainPlay".

// Starts the level directly in the level scene, skipping the menus
// (`tamso --play-level N`): sets GameData::level and loads "MainPlay".
void StartLevelDirect(int level);
