#pragma once
// The level's platforms, lifts and launchers: each is a template under
// "Prefabs/Platforms/..." and a level-file object type of the same short name.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace Platforms {

inline constexpr const char* PREFIX = "Prefabs/Platforms/";

// Sizes the templates give their pieces (world units).
inline constexpr engine::Vec2 PLATFORM_SIZE{2, 0.4f};
inline constexpr engine::Vec2 LIFT_SIZE{2, 0.3f};
inline constexpr engine::Vec2 SEAT_SIZE{1.6f, 0.3f};
inline constexpr float WHEEL_RADIUS = 2.5f;
inline constexpr engine::Vec2 TILT_SIZE{3, 0.3f};
inline constexpr engine::Vec2 HINGE_SIZE{3, 0.3f};
// The crumbling block and the trampoline pad have their tops this far above
// their positions, so their short probes upward reach a hero standing there.
inline constexpr float PROBE_TOP = 0.2f;
inline constexpr float ELEVATOR_SPACING = 2.5f;
inline constexpr int ELEVATOR_PLATFORMS = 4;

// A moving platform of the given kind (MovingPlatform::TypePlaform).
void BuildMovingPlatform(engine::GameObject& root, int type);
// An elevator of `count` platforms `spacing` apart, going down from the root
// (type: PlatformMutil::TypeMove), with its "mutil" box at the far end.
void BuildElevator(engine::GameObject& root, int type, int count, float spacing);
void BuildWheel(engine::GameObject& root);
void BuildZigzag(engine::GameObject& root);
void BuildShuttle(engine::GameObject& root);
void BuildBoxLift(engine::GameObject& root);
void BuildTiltPlatform(engine::GameObject& root);
void BuildHingedPlatform(engine::GameObject& root);
void BuildCrumblingBlock(engine::GameObject& root);
void BuildTrampoline(engine::GameObject& root);

}  // namespace Platforms
