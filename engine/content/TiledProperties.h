#pragma once
// Custom properties of a Tiled map, layer, object, tileset or tile.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using TiledValue = std::variant<bool, int64_t, double, std::string>;

// One property as written by Tiled. `type` is the declared type: "string",
// "int", "float", "bool", "color", "file", "object" (an object id) or "class"
// (a custom class; `value` then holds the members as JSON text). `propertyType`
// names the custom class or enum when there is one.
struct TiledProperty {
  std::string name;
  std::string type = "string";
  std::string propertyType;
  TiledValue value = std::string();

  // Lenient reads: the value when it has the asked kind, else `def`.
  // Int values also read as floats.
  std::string AsString(std::string_view def = {}) const;
  int64_t AsInt(int64_t def = 0) const;
  double AsFloat(double def = 0.0) const;
  bool AsBool(bool def = false) const;

  // Strict reads: empty, with a message naming the property and both kinds in
  // `error` (when given), if the value is not of the asked kind.
  std::optional<std::string> TryString(std::string* error = nullptr) const;
  std::optional<int64_t> TryInt(std::string* error = nullptr) const;
  std::optional<double> TryFloat(std::string* error = nullptr) const;
  std::optional<bool> TryBool(std::string* error = nullptr) const;

  // The value as text whatever its kind ("true", "12", "0.5", or the string).
  std::string ToText() const;
};

// Properties in file order. Names are unique; Set replaces in place.
class TiledProperties {
 public:
  const TiledProperty* Get(std::string_view name) const;
  bool Has(std::string_view name) const { return Get(name) != nullptr; }

  std::string GetString(std::string_view name, std::string_view def = {}) const;
  int64_t GetInt(std::string_view name, int64_t def = 0) const;
  double GetFloat(std::string_view name, double def = 0.0) const;
  bool GetBool(std::string_view name, bool def = false) const;

  void Set(TiledProperty property);

  size_t Size() const { return items.size(); }
  bool Empty() const { return items.empty(); }
  const TiledProperty& operator[](size_t i) const { return items[i]; }
  std::vector<TiledProperty>::const_iterator begin() const { return items.begin(); }
  std::vector<TiledProperty>::const_iterator end() const { return items.end(); }

 private:
  std::vector<TiledProperty> items;
};

}  // namespace engine
