/*
 * Holds the process-wide tables that turn names in level files into factories, template paths and
 * field setters, and applies custom properties through them. Registration calls fill the tables
 * and must come before the look-ups that rely on them, since a property name not yet registered is
 * reported as unknown. ApplyProperties tries the object's own fields first, then the component
 * tables in registration order. For each value CheckKind tests the kind, and only then does the
 * setter run and judge the range. The tables are not locked.
 */
#include "level/LevelObjectRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "level/LevelReport.h"

using engine::TiledProperty;

namespace {

struct Field {
  LevelObjectRegistry::FieldKind kind;
  LevelObjectRegistry::FieldSetter setter;
};

struct ComponentField {
  LevelObjectRegistry::FieldKind kind;
  LevelObjectRegistry::ComponentSetter setter;
};

// One component kind's fields, in the order the kinds registered.
struct ComponentTable {
  std::string component;
  LevelObjectRegistry::ComponentFinder find;
  std::map<std::string, ComponentField, std::less<>> fields;
};

// A function-local static is created on first use, so registration works even from another source
// file's static initialiser. std::less<> lets find take a string_view without building a string.
// Registering a name again replaces its entry.
std::map<std::string, LevelObjectRegistry::Factory, std::less<>>& Types() {
  static std::map<std::string, LevelObjectRegistry::Factory, std::less<>> m;
  return m;
}
std::map<std::string, std::string, std::less<>>& Aliases() {
  static std::map<std::string, std::string, std::less<>> m;
  return m;
}
std::map<std::string, LevelObjectRegistry::GroupFactory, std::less<>>& Groups() {
  static std::map<std::string, LevelObjectRegistry::GroupFactory, std::less<>> m;
  return m;
}
std::map<std::string, Field, std::less<>>& ObjectFields() {
  static std::map<std::string, Field, std::less<>> m;
  return m;
}
// A vector and not a map, because the order of registration decides which kind receives a plain
// property name.
std::vector<ComponentTable>& Components() {
  static std::vector<ComponentTable> v;
  return v;
}

const char* KindName(LevelObjectRegistry::FieldKind k) {
  switch (k) {
    case LevelObjectRegistry::FieldKind::Text: return "text";
    case LevelObjectRegistry::FieldKind::Bool: return "bool";
    case LevelObjectRegistry::FieldKind::Int: return "int";
    case LevelObjectRegistry::FieldKind::Float: return "float";
  }
  return "?";
}

}  // namespace

void LevelObjectRegistry::RegisterType(std::string type, Factory factory) { Types()[std::move(type)] = std::move(factory); }
void LevelObjectRegistry::RegisterAlias(std::string shortName, std::string templatePath) {
  Aliases()[std::move(shortName)] = std::move(templatePath);
}
void LevelObjectRegistry::RegisterGroup(std::string component, GroupFactory factory) {
  Groups()[std::move(component)] = std::move(factory);
}
void LevelObjectRegistry::RegisterField(std::string name, FieldKind kind, FieldSetter setter) {
  ObjectFields()[std::move(name)] = {kind, std::move(setter)};
}
void LevelObjectRegistry::RegisterComponentField(const std::string& component, const ComponentFinder& find,
                                                 std::string name, FieldKind kind, ComponentSetter setter) {
  auto& tables = Components();
  // The first registration of a kind creates its table and fixes its finder; the finder passed by
  // later calls for that kind is ignored.
  auto it = std::find_if(tables.begin(), tables.end(), [&](const ComponentTable& t) { return t.component == component; });
  if (it == tables.end()) it = tables.insert(tables.end(), ComponentTable{component, find, {}});
  it->fields[std::move(name)] = {kind, std::move(setter)};
}

// An integer is returned directly, since a detour through double would lose digits above 2^53.
// Otherwise a float counts when it is whole: 3.0 gives 3, 3.5 gives nothing. The lower bound -2^63
// is itself accepted, as it fits int64_t exactly.
std::optional<int64_t> LevelObjectRegistry::IntValue(const TiledProperty& p) {
  if (auto i = p.TryInt(nullptr)) return i;
  auto f = p.TryFloat(nullptr);
  // Doubles at or beyond 2^63 do not convert.
  if (!f || !std::isfinite(*f) || std::floor(*f) != *f || *f >= 9.2233720368547758e18 || *f < -9.2233720368547758e18)
    return std::nullopt;
  return static_cast<int64_t>(*f);
}

std::optional<float> LevelObjectRegistry::FloatValue(const TiledProperty& p) {
  auto f = p.TryFloat(nullptr);
  // The size is tested before the cast because converting a double beyond float's range is
  // undefined. 1e39 is refused, while 0.1 is merely rounded to a float.
  if (!f || !std::isfinite(*f) || std::fabs(*f) > double(std::numeric_limits<float>::max())) return std::nullopt;
  return static_cast<float>(*f);
}

// The pointer leads into the map, whose nodes stay in place when others are added, so later
// registrations of other names leave it valid. Null means an unknown name.
const LevelObjectRegistry::Factory* LevelObjectRegistry::FindType(std::string_view type) {
  auto it = Types().find(type);
  return it == Types().end() ? nullptr : &it->second;
}
const std::string* LevelObjectRegistry::FindAlias(std::string_view shortName) {
  auto it = Aliases().find(shortName);
  return it == Aliases().end() ? nullptr : &it->second;
}
const LevelObjectRegistry::GroupFactory* LevelObjectRegistry::FindGroup(std::string_view component) {
  auto it = Groups().find(component);
  return it == Groups().end() ? nullptr : &it->second;
}
std::vector<std::string> LevelObjectRegistry::TypeNames() {
  std::vector<std::string> out;
  // Names come out sorted, as the map keeps them. Aliases and groups are not included.
  for (auto& [name, f] : Types()) out.push_back(name);
  return out;
}

// Tests the kind only, not the size: a float of 1e300 passes as Int here and is refused later,
// when a setter calls IntValue.
bool LevelObjectRegistry::CheckKind(const TiledProperty& p, FieldKind kind, std::string* error) {
  switch (kind) {
    case FieldKind::Text: return true;  // any value reads as its text
    case FieldKind::Bool: return p.TryBool(error).has_value();
    case FieldKind::Int: {
      if (p.TryInt(nullptr)) return true;
      // A float property holding a whole number is fine too.
      if (auto f = p.TryFloat(nullptr); f && std::floor(*f) == *f) return true;
      // Repeats the read that failed above, this time to collect the reason in error.
      return p.TryInt(error).has_value();
    }
    case FieldKind::Float: return p.TryFloat(error).has_value();
  }
  return false;
}

void LevelObjectRegistry::ApplyProperties(engine::GameObject& object, const engine::TiledProperties& props,
                                          const std::string& where, LevelReport& report,
                                          const std::vector<std::string_view>& skip) {
  for (const TiledProperty& p : props) {
    // Skipped names are passed over without a report, so the caller has to deal with them.
    if (std::find(skip.begin(), skip.end(), p.name) != skip.end()) continue;
    std::string err;
    // An object field hides a component field of the same plain name; "Kind.field" still reaches
    // the component's.
    if (auto it = ObjectFields().find(p.name); it != ObjectFields().end()) {
      if (!CheckKind(p, it->second.kind, &err))
        report.Error(where, std::string("bad property: property '") + p.name + "' must be " + KindName(it->second.kind) +
                                " (" + err + ")");
      else if (it->second.setter(object, p) == FieldResult::BadValue)
        report.Error(where, "bad property: '" + p.name + "' cannot be " + p.ToText());
      continue;
    }
    // "Kind.field" names the component kind; a plain name goes to the first
    // kind on the object that has it.
    std::string_view kindName, field = p.name;
    // Split at the first dot: "ThreeChain.speed" gives kind "ThreeChain" and field "speed". Both
    // are views into p.name, which outlives them.
    if (auto dot = p.name.find('.'); dot != std::string::npos) {
      kindName = std::string_view(p.name).substr(0, dot);
      field = std::string_view(p.name).substr(dot + 1);
    }
    // Two flags keep two mistakes apart: a name that no table has, and a known name whose
    // component is absent from this object.
    bool known = false, applied = false;
    for (const ComponentTable& t : Components()) {
      if (!kindName.empty() && t.component != kindName) continue;
      auto f = t.fields.find(field);
      if (f == t.fields.end()) continue;
      known = true;
      void* c = t.find(object);
      // This kind has the field but the object lacks the component, so a later kind may still take
      // the property.
      if (!c) continue;
      applied = true;
      if (!CheckKind(p, f->second.kind, &err))
        report.Error(where, std::string("bad property: property '") + p.name + "' must be " + KindName(f->second.kind) +
                                " (" + err + ")");
      else if (!f->second.setter(c, p))
        report.Error(where, "bad property: '" + p.name + "' cannot be " + p.ToText());
      // Stops even after a bad value, so a refused value never falls through to another component
      // that shares the field name.
      break;
    }
    if (!known) report.Error(where, "unknown property '" + p.name + "'");
    else if (!applied) report.Error(where, "property '" + p.name + "' has nothing to set on this object");
  }
}
