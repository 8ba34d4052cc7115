#pragma once
// The hero of the level scene, named "Player" and tagged "TamsoPlayer"; his
// second child "Figure" carries his picture.
namespace engine {
class GameObject;
}

engine::GameObject* BuildMainPlayHero();
