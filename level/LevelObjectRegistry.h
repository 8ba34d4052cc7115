#pragma once
// The one table from level-file names to what they build: object types
// (marker kinds and short names for templates), group components named by an
// object layer's "component" property, and the fields that custom properties
// set by name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TiledMap.h"

namespace engine {
class GameObject;
}
class LevelReport;

// What a factory gets besides the object it builds into.
struct LevelObjectContext {
  const engine::TiledMap& map;
  const engine::TiledObject& object;
  const engine::TiledObjectGroup& group;
  LevelReport& report;
  std::string where;  // the object's place, for messages
  int theme = 6;      // the level's typeMap
};

class LevelObjectRegistry {
 public:
  // Builds one object type into the object made for it (already named and placed).
  using Factory = std::function<void(engine::GameObject& object, const LevelObjectContext& ctx)>;
  // Adds a group component to an object layer's object.
  using GroupFactory = std::function<void(engine::GameObject& group)>;
  enum class FieldKind { Text, Bool, Int, Float };
  // Sets a field from a property already checked against its kind.
  enum class FieldResult { Set, NotHere, BadValue };
  using FieldSetter = std::function<FieldResult(engine::GameObject& object, const engine::TiledProperty& value)>;

  static void RegisterType(std::string type, Factory factory);
  // A short name for a template path ("castle" -> "Prefabs/Level/castle").
  static void RegisterAlias(std::string shortName, std::string templatePath);
  static void RegisterGroup(std::string component, GroupFactory factory);
  // Several setters may share a field name (on different components); the
  // first that finds its component takes the value.
  static void RegisterField(std::string name, FieldKind kind, FieldSetter setter);

  static const Factory* FindType(std::string_view type);
  static const std::string* FindAlias(std::string_view shortName);
  static const GroupFactory* FindGroup(std::string_view component);
  static std::vector<std::string> TypeNames();

  // Applies every custom property to the object: each must name a known field
  // of the right kind held by something on the object. Problems are reported
  // at `where`; the other properties still apply.
  static void ApplyProperties(engine::GameObject& object, const engine::TiledProperties& props,
                              const std::string& where, LevelReport& report,
                              const std::vector<std::string_view>& skip = {});

  // Strict reads used for fields and map properties: false (with the reason)
  // when the value is not of the kind.
  static bool CheckKind(const engine::TiledProperty& p, FieldKind kind, std::string* error);
};
