#pragma once
// The addresses the menu opens: settings read from "MenuLinks"
// (assets/MenuLinks.json), with the shipped addresses as the fallback.
#include <string>

struct MenuLinks {
  std::string termsOfUse = "https://tamso.example.org/terms";
  std::string privacyPolicy = "https://tamso.example.org/privacy";
  std::string community = "https://tamso.example.org/community";
  std::string store = "https://tamso.example.org/store";

  // Read once; a malformed file is reported and the fallback holds.
  static const MenuLinks& Get();
  // Parses the settings text over the fallback (false when malformed).
  static bool Parse(const std::string& text, MenuLinks& out);
};
