#pragma once
// Level files into levels. "LevelObject/Level<N>" and "NoelLevel/Level<N>"
// resolve to assets/LevelObject/Level<N>.tmj and assets/NoelLevel/Level<N>.tmj;
// building such a template makes the level's object tree:
//   root (MapLevel from the map properties "typeMap" and "mapHidden")
//     ground    one tilemap renderer, edge chains tagged "TiledPhysic" on layer "Map"
//     platform  the same, tagged and layered "Platform"
//     decor     tiles drawn only
//     <group>   one per object layer, with the component named by its
//               "component" property (other layer properties set its fields),
//               and one child per object: a marker kind or a template,
//               its custom properties setting fields by name.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/TiledMap.h"
#include "engine/core/Resources.h"

namespace engine {
class GameObject;
}
class LevelReport;

class LevelBuilder {
 public:
  // Adds the level files' template provider (once; later calls do nothing).
  static void RegisterProvider();
  // The level file a template path names; empty for paths outside the level folders.
  static std::filesystem::path LevelFile(std::string_view templatePath);
  // The template for a level path: null (and reported once) when the file is
  // missing or malformed. Templates are kept per path.
  static engine::TemplateRef LevelTemplate(std::string_view templatePath);
  // Builds a parsed level into root. Problems go to `report` (and the log).
  static void Build(const engine::TiledMap& map, engine::GameObject& root, LevelReport& report);
  // While set, template builds report into this instead of a report of their own.
  static inline LevelReport* activeReport = nullptr;
  // Whether the provider serves the level files; tests that stand in level
  // templates of their own switch it off.
  static inline bool useLevelFiles = true;
  // Forgets the kept templates and parsed files (tests that rewrite files).
  static void ClearCache();
};
