/*
 * Holds the single store in a function-local static; installing null, or asking for the store
 * before any install, puts an in-memory one there.
 */
#include "engine/storage/Prefs.h"

#include <utility>

namespace engine {

namespace {

std::unique_ptr<SettingsStore>& Installed() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

void Prefs::Install(std::unique_ptr<SettingsStore> store) {
    Installed() = store ? std::move(store) : SettingsStore::OpenInMemory();
}

SettingsStore& Prefs::Store() {
    auto& store = Installed();
    if (!store) {
        store = SettingsStore::OpenInMemory();
    }
    return *store;
}

}  // namespace engine
