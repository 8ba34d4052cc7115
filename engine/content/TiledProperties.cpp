/*
 * Reads and writes typed custom properties whose value is one of four kinds. Lenient reads fall
 * back to a default, while strict reads return empty and describe the mismatch. Lookups by name
 * share one linear search, then hand over to the lenient reads. Among the typed reads only the
 * float ones convert, accepting an int as well.
 */
#include "engine/content/TiledProperties.h"

#include <cstdio>

namespace engine {

namespace {

// The case numbers follow the order of the alternatives in TiledValue, so reordering that variant
// means changing this switch and the one in ToText.
const char* KindName(const TiledValue& v) {
  switch (v.index()) {
    case 0: return "bool";
    case 1: return "int";
    case 2: return "float";
    default: return "string";
  }
}

// Overwrites error with text such as: property "speed" is string (declared "file"), expected int.
// A null error drops the message.
void WrongKind(const TiledProperty& p, const char* wanted, std::string* error) {
  if (error) {
    *error = "property \"" + p.name + "\" is " + KindName(p.value) + " (declared \"" + p.type +
             "\"), expected " + wanted;
  }
}

}  // namespace

std::string TiledProperty::AsString(std::string_view def) const {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  return std::string(def);
}

// A float is not rounded to fit: a stored 3.0 yields def.
int64_t TiledProperty::AsInt(int64_t def) const {
  if (auto* i = std::get_if<int64_t>(&value)) return *i;
  return def;
}

double TiledProperty::AsFloat(double def) const {
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
  return def;
}

bool TiledProperty::AsBool(bool def) const {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  return def;
}

// On success error keeps its old text, so callers must test the result and not the message.
std::optional<std::string> TiledProperty::TryString(std::string* error) const {
  if (auto* s = std::get_if<std::string>(&value)) return *s;
  WrongKind(*this, "string", error);
  return std::nullopt;
}

std::optional<int64_t> TiledProperty::TryInt(std::string* error) const {
  if (auto* i = std::get_if<int64_t>(&value)) return *i;
  WrongKind(*this, "int", error);
  return std::nullopt;
}

std::optional<double> TiledProperty::TryFloat(std::string* error) const {
  if (auto* d = std::get_if<double>(&value)) return *d;
  if (auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
  WrongKind(*this, "float", error);
  return std::nullopt;
}

std::optional<bool> TiledProperty::TryBool(std::string* error) const {
  if (auto* b = std::get_if<bool>(&value)) return *b;
  WrongKind(*this, "bool", error);
  return std::nullopt;
}

std::string TiledProperty::ToText() const {
  switch (value.index()) {
    case 0: return std::get<bool>(value) ? "true" : "false";
    case 1: return std::to_string(std::get<int64_t>(value));
    case 2: {
      char buf[64];
      // 17 significant digits let a finite double survive the trip through text, so 0.1 comes out
      // as 0.10000000000000001.
      std::snprintf(buf, sizeof buf, "%.17g", std::get<double>(value));
      return buf;
    }
    default: return std::get<std::string>(value);
  }
}

// The pointer refers into items, so a later Set that appends can invalidate it.
const TiledProperty* TiledProperties::Get(std::string_view name) const {
  for (const auto& p : items) {
    if (p.name == name) return &p;
  }
  return nullptr;
}

std::string TiledProperties::GetString(std::string_view name, std::string_view def) const {
  const TiledProperty* p = Get(name);
  return p ? p->AsString(def) : std::string(def);
}

// A missing name and a value of another kind both give def; Get followed by TryInt tells them
// apart.
int64_t TiledProperties::GetInt(std::string_view name, int64_t def) const {
  const TiledProperty* p = Get(name);
  return p ? p->AsInt(def) : def;
}

double TiledProperties::GetFloat(std::string_view name, double def) const {
  const TiledProperty* p = Get(name);
  return p ? p->AsFloat(def) : def;
}

bool TiledProperties::GetBool(std::string_view name, bool def) const {
  const TiledProperty* p = Get(name);
  return p ? p->AsBool(def) : def;
}

void TiledProperties::Set(TiledProperty property) {
  for (auto& p : items) {
    if (p.name == property.name) {
      // The declared type and propertyType are replaced along with the value.
      p = std::move(property);
      return;
    }
  }
  items.push_back(std::move(property));
}

}  // namespace engine
