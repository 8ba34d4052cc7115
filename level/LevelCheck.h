#pragma once
// The level check: loads every shipped level file the way the game does and
// reports, per file, anything missing or malformed.
#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "level/LevelReport.h"

// Checks one level file; templatePath is how the game names it
// ("LevelObject/Level3"). Errors: a malformed file, an unknown object type or
// property, a bad property value, no ground, no left or right limit, no start,
// no finish. Warnings: enemy templates that do not exist yet.
LevelReport CheckLevelFile(const std::filesystem::path& file, std::string_view templatePath);

// Checks every assets/LevelObject/Level<N>.tmj and assets/NoelLevel/Level<N>.tmj
// and writes one block per file and a summary to `out`. Returns 1 when any
// file has an error (or there are no level files), 0 otherwise.
int CheckLevels(std::ostream& out);
