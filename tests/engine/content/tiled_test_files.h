/*
 * Builds Tiled map JSON in memory and writes it to a folder that lives as long as one TempDir
 * object. Tests compose from the inside out: layers go into Map, which adds one embedded tileset
 * unless the caller passes its own, and the dumped text goes to TempDir::Write, which returns the
 * path to load. The builders return plain json, so a test can add or overwrite keys before
 * dumping.
 */
#pragma once
// Small Tiled files for the level reader's tests, written to a fresh folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace tiledtest {

using nlohmann::json;

// A folder of its own for the running test, removed afterwards.
class TempDir {
 public:
  // Must run inside a test, since the folder name comes from the current test's info. The path
  // depends only on the process and the test, so a second TempDir in the same test would empty the
  // first.
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name) {
      // Parameterized tests have slashes in their names, which would otherwise turn into nested
      // folders.
      if (c == '/') c = '_';
    }
    dir_ = std::filesystem::temp_directory_path() /
           ("tamso_tiled_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
  }
  const std::filesystem::path& Path() const { return dir_; }
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    auto p = dir_ / name;
    // Lets name contain subfolders, such as "maps/a.tmj".
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }

 private:
  std::filesystem::path dir_;
};

// An embedded tileset of `count` tiles from gid `first`.
inline json Tileset(int first = 1, int count = 16) {
  return {{"firstgid", first}, {"name", "ground"},  {"tilewidth", 32},   {"tileheight", 32},
          {"tilecount", count}, {"columns", 4},     {"image", "ground.png"},
          {"imagewidth", 128},  {"imageheight", 128}};
}

inline json TileLayer(const std::string& name, int w, int h, json data) {
  return {{"type", "tilelayer"}, {"name", name}, {"width", w}, {"height", h},
          {"data", std::move(data)}, {"visible", true}, {"opacity", 1}, {"x", 0}, {"y", 0}};
}

inline json ObjectGroup(const std::string& name, json objects) {
  return {{"type", "objectgroup"}, {"name", name}, {"objects", std::move(objects)},
          {"draworder", "topdown"}, {"visible", true}, {"opacity", 1}};
}

inline json Map(int w, int h, json layers, json tilesets = json::array({Tileset()})) {
  return {{"type", "map"},          {"version", "1.8"},     {"tiledversion", "1.8.2"},
          {"orientation", "orthogonal"}, {"renderorder", "right-down"},
          {"width", w},             {"height", h},          {"tilewidth", 32},
          {"tileheight", 32},       {"infinite", false},    {"layers", std::move(layers)},
          {"tilesets", std::move(tilesets)}, {"nextlayerid", 9}, {"nextobjectid", 99}};
}

}  // namespace tiledtest
