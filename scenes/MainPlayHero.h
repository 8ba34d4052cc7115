#pragma once
// The hero of the level scene, named "Player" and tagged "TamsoPlayer"; his
// second child "Figure" carries his picture and animator.
namespace engine {
class GameObject;
}

engine::GameObject* BuildMainPlayHero();
// The touch controls over the level (after the HUD, which takes their
// pressed images) and the debug-log switch.
engine::GameObject* BuildMainPlayControls();
