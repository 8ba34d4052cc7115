#pragma once
// Registers the tile-map enemies' templates ("Prefabs/Enemies/walker", ...).
// Runs at start-up; calling it again puts them back over any replacement.
void RegisterEnemyTemplates();
