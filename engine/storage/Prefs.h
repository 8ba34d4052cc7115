#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/storage/SettingsStore.h"

namespace engine {

// The process-wide settings store that game code reads and writes. Until a
// store is installed an in-memory one answers, so reads never fail. Main
// thread only; a reference from Store() is valid until the next Install.
class Prefs {
public:
    static int GetInt(std::string_view key, int def = 0) { return Store().GetInt(key, def); }
    static void SetInt(std::string_view key, int v) { Store().SetInt(key, v); }
    static float GetFloat(std::string_view key, float def = 0) { return Store().GetFloat(key, def); }
    static void SetFloat(std::string_view key, float v) { Store().SetFloat(key, v); }
    static std::string GetString(std::string_view key, std::string_view def = "") {
        return Store().GetString(key, def);
    }
    static void SetString(std::string_view key, std::string_view v) { Store().SetString(key, v); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static void Save() { Store().Save(); }

    // Replaces the store (the old one is closed); nullptr installs a fresh
    // in-memory store.
    static void Install(std::unique_ptr<SettingsStore> store);
    static SettingsStore& Store();
};

}  // namespace engine
