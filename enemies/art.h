#pragma once
// Registers the enemies' own sprites (the walker and the turtle are in the
// game's art). Idempotent; runs at start-up too.
void RegisterEnemyArt();
