#pragma once
// The path traps and timed traps, built into level markers: each builder
// turns the marker into the trap's holder (it stays where it was placed) and
// hangs the trap's parts under it. The level kinds "saw", "trapRectangle",
// "train", "fireJet" and "thornTrap" use them.
#include <vector>

#include "engine/core/Math.h"
#include "world/TrapFire.h"

namespace engine {
class GameObject;
}
class SawBlade;
class TrapMoveRectangle;
class TrapTrainParent;
class TrapThorn;

// The names the hero's death line gives each trap.
inline constexpr const char* SAW_NAME = "saw";
inline constexpr const char* TRAP_RECTANGLE_NAME = "trap_rectangle";
inline constexpr const char* FIRE_JET_NAME = "fire_jet";
inline constexpr const char* THORN_TRAP_NAME = "thorn_trap";
// The thorn trap's skeleton kind.
inline constexpr const char* THORN_SKELETON = "thorn_trap";

// Waypoints are world positions. The saw and the rectangle trap start on the
// first; the train's cars line up at the first, heading for the second.
SawBlade* BuildSawBlade(engine::GameObject& holder, const std::vector<engine::Vec3>& waypoints);
TrapMoveRectangle* BuildTrapMoveRectangle(engine::GameObject& holder, const std::vector<engine::Vec3>& waypoints);
TrapTrainParent* BuildTrain(engine::GameObject& holder, const std::vector<engine::Vec3>& waypoints);
// The jet points along the holder's up axis.
TrapFire* BuildFireJet(engine::GameObject& holder, TrapFire::TypeStart type = TrapFire::TypeStart::fire);
// typeStart 1 starts at rest, 2 with the thorns out.
TrapThorn* BuildThornTrap(engine::GameObject& holder, int typeStart = 1);
// Puts a thorn trap in its starting pose (1 at rest, 2 thorns out).
void SetThornStart(TrapThorn& trap, int typeStart);

// The thorn trap's skeleton kind (idempotent; the builders call it).
void RegisterTrapSkeletons();
