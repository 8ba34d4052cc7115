#include "level/LevelObjectRegistry.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "level/LevelReport.h"

using engine::TiledProperty;

namespace {

struct Field {
  LevelObjectRegistry::FieldKind kind;
  LevelObjectRegistry::FieldSetter setter;
};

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
std::map<std::string, std::vector<Field>, std::less<>>& Fields() {
  static std::map<std::string, std::vector<Field>, std::less<>> m;
  return m;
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
  Fields()[std::move(name)].push_back({kind, std::move(setter)});
}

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
  for (auto& [name, f] : Types()) out.push_back(name);
  return out;
}

bool LevelObjectRegistry::CheckKind(const TiledProperty& p, FieldKind kind, std::string* error) {
  switch (kind) {
    case FieldKind::Text: return true;  // any value reads as its text
    case FieldKind::Bool: return p.TryBool(error).has_value();
    case FieldKind::Int: {
      if (p.TryInt(nullptr)) return true;
      // A float property holding a whole number is fine too.
      if (auto f = p.TryFloat(nullptr); f && std::floor(*f) == *f) return true;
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
    if (std::find(skip.begin(), skip.end(), p.name) != skip.end()) continue;
    auto it = Fields().find(p.name);
    if (it == Fields().end()) {
      report.Error(where, "unknown property '" + p.name + "'");
      continue;
    }
    bool applied = false, kindOk = false;
    std::string why, badValue;
    for (const Field& f : it->second) {
      std::string err;
      if (!CheckKind(p, f.kind, &err)) {
        if (why.empty()) why = "property '" + p.name + "' must be " + KindName(f.kind) + " (" + err + ")";
        continue;
      }
      kindOk = true;
      FieldResult r = f.setter(object, p);
      if (r == FieldResult::Set) {
        applied = true;
        break;
      }
      if (r == FieldResult::BadValue) {
        badValue = "bad property: '" + p.name + "' cannot be " + p.ToText();
        break;
      }
    }
    if (applied) continue;
    if (!kindOk) report.Error(where, "bad property: " + why);
    else if (!badValue.empty()) report.Error(where, badValue);
    else report.Error(where, "property '" + p.name + "' has nothing to set on this object");
  }
}
