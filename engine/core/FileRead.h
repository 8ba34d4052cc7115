#pragma once
// Reading a whole outside file (a level, a tileset, a settings file) without
// trusting it: only a regular file is read, and only up to a size limit, so a
// FIFO, a device or a huge file in its place cannot hang or exhaust a run.
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

constexpr std::size_t MAX_CONTENT_FILE_BYTES = 16u << 20;  // levels, tilesets, text assets
constexpr std::size_t MAX_SETTINGS_FILE_BYTES = 1u << 20;  // settings and scripts

// The file's bytes into text. False, with why (no file name) in error, for a
// missing or unreadable file, anything that is not a regular file, or a file
// larger than maxBytes.
bool ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& error);

}  // namespace engine
