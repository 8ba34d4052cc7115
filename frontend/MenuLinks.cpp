/*
 * Loads the menu's link settings on the first Get and lays each accepted address over the struct's
 * defaults, so a rejected entry costs only its own link.
 */
#include "frontend/MenuLinks.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

bool MenuLinks::Parse(const std::string& text, MenuLinks& out) {
  // The false argument turns exceptions off: broken JSON comes back as a discarded value, which
  // the next line tests.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  bool ok = true;
  auto read = [&](const char* key, std::string& field) {
    // An absent key keeps its fallback and does not count as malformed.
    if (!doc.contains(key)) return;
    const auto& v = doc[key];
    // Only web addresses: the desktop opens whatever it is handed.
    if (v.is_string() && (v.get<std::string>().rfind("https://", 0) == 0 || v.get<std::string>().rfind("http://", 0) == 0))
      field = v.get<std::string>();
    else
      ok = false;
  };
  read("terms_of_use", out.termsOfUse);
  read("privacy_policy", out.privacyPolicy);
  read("community", out.community);
  read("store", out.store);
  return ok;
}

const MenuLinks& MenuLinks::Get() {
  static const MenuLinks links = [] {
    MenuLinks l;
    if (auto text = engine::Resources::LoadText("MenuLinks")) {
      if (!Parse(*text, l)) engine::Log::ErrorOnce("MenuLinks: not an object of web addresses; some links keep their fallback");
    }
    return l;
  }();
  return links;
}
