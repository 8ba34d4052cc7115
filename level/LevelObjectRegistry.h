#pragma once
// The one table from level-file names to what they build: object types
// (marker kinds and short names for templates), group components named by an
// object layer's "component" property, and the fields that custom properties
// set by name.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TiledMap.h"
#include "engine/core/GameObject.h"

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

  // Sets one field of a component found on the object; false when the value
  // is out of the field's range.
  using ComponentSetter = std::function<bool(void* component, const engine::TiledProperty& value)>;
  // The component of a kind on an object, or null.
  using ComponentFinder = std::function<void*(engine::GameObject& object)>;

  static void RegisterType(std::string type, Factory factory);
  // A short name for a template path ("castle" -> "Prefabs/Level/castle").
  static void RegisterAlias(std::string shortName, std::string templatePath);
  static void RegisterGroup(std::string component, GroupFactory factory);
  // A field of the object itself ("tag", "layer"), not of a component.
  static void RegisterField(std::string name, FieldKind kind, FieldSetter setter);
  // One field of a component kind. Each kind has its own table, so kinds may
  // share a field name ("speed"): a property sets the field of the first
  // component on the object, in the order the kinds registered, whose table
  // names it; "Kind.field" names the kind outright.
  static void RegisterComponentField(const std::string& component, const ComponentFinder& find,
                                     std::string name, FieldKind kind, ComponentSetter setter);

  // Builder for a component kind's table:
  //   LevelObjectRegistry::Fields<ThreeChain>("ThreeChain").Float("speed", &ThreeChain::speed);
  template <class C>
  class Fields {
   public:
    explicit Fields(std::string component)
        : component_(std::move(component)), find_([](engine::GameObject& g) -> void* { return g.GetComponent<C>(); }) {}
    Fields& Text(std::string name, std::string C::*member) {
      return Add(std::move(name), FieldKind::Text, [member](C& c, const engine::TiledProperty& p) {
        c.*member = p.ToText();
        return true;
      });
    }
    Fields& Bool(std::string name, bool C::*member) {
      return Add(std::move(name), FieldKind::Bool, [member](C& c, const engine::TiledProperty& p) {
        c.*member = p.AsBool();
        return true;
      });
    }
    // Whole numbers outside [min, max] are refused.
    Fields& Int(std::string name, int C::*member, int64_t min = INT32_MIN, int64_t max = INT32_MAX) {
      return Add(std::move(name), FieldKind::Int, [member, min, max](C& c, const engine::TiledProperty& p) {
        auto v = IntValue(p);
        if (!v || *v < min || *v > max) return false;
        c.*member = static_cast<int>(*v);
        return true;
      });
    }
    // Numbers that are not finite or do not fit a float are refused.
    Fields& Float(std::string name, float C::*member) {
      return Add(std::move(name), FieldKind::Float, [member](C& c, const engine::TiledProperty& p) {
        auto v = FloatValue(p);
        if (!v) return false;
        c.*member = *v;
        return true;
      });
    }
    // Anything else: set(component, property) returns false for a bad value.
    template <class F>
    Fields& Custom(std::string name, FieldKind kind, F set) {
      return Add(std::move(name), kind, std::move(set));
    }

   private:
    template <class F>
    Fields& Add(std::string name, FieldKind kind, F set) {
      RegisterComponentField(component_, find_, std::move(name), kind,
                             [set = std::move(set)](void* c, const engine::TiledProperty& p) {
                               return set(*static_cast<C*>(c), p);
                             });
      return *this;
    }
    std::string component_;
    ComponentFinder find_;
  };

  // A property's value as a whole number (a float holding one counts), or
  // nothing when it is none or beyond 64 bits.
  static std::optional<int64_t> IntValue(const engine::TiledProperty& p);
  // A property's value as a finite float, or nothing.
  static std::optional<float> FloatValue(const engine::TiledProperty& p);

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
