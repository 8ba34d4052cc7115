#pragma once
// The hazards' templates, "Prefabs/Hazards/<kind>", each also a level-file
// kind of that name.
constexpr const char* HAZARD_PREFIX = "Prefabs/Hazards/";
