#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Writes a tileset image for level files: each named sprite drawn into its own
// tilePx x tilePx cell, left to right and top to bottom, `columns` cells a row.
// Cell i holds spriteNames[i], so tile id i of the tileset is that sprite.
// A sprite that is not square is fitted into its cell keeping its shape.
// An unknown name is reported and its cell gets the placeholder checker.
bool WriteTileset(const std::filesystem::path& png, const std::vector<std::string>& spriteNames, int tilePx = 32,
                  int columns = 8, std::string* error = nullptr);

}  // namespace engine
