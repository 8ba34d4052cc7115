/*
 * Times building the save snapshot from a settings file in a temporary folder. The store is
 * installed behind Prefs and filled through GameData, so DataManager reads it by the same route as
 * in the game. Afterwards the store is replaced and its folder removed.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/DataManager.h"
#include "core/GameData.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SettingsStore.h"

namespace {

// The snapshot built on an application pause, from a file store holding a
// full save: every level won, every quest row in play.
void BM_CollectDataFullSave(benchmark::State& state) {
  // mkdtemp writes the final name over the six X characters in place, so the string has to be a
  // modifiable copy.
  std::string pattern = (std::filesystem::temp_directory_path() / "tamso-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temp folder");
    return;
  }
  std::filesystem::path folder = pattern;
  engine::Prefs::Install(engine::SettingsStore::OpenFile(folder / "settings.db"));
  for (int level = 1; level <= 110; ++level) {
    GameData::SetLevelStars(level, 3);
    GameData::SetSaveReward(1, level);
  }
  for (int row = 0; row < 5; ++row) {
    GameData::SetCurrentIdQuest(row, row * 100 + 4);
    for (int i = 0; i < 5; ++i) GameData::SetCurrentIdQuestComplete(row * 100 + i, 1);
  }
  GameData::AddCoin(1234);
  size_t members = 0;
  for (auto _ : state) {
    nlohmann::json j = DataManager::CollectData();
    members = j["intFields"].size();
    benchmark::DoNotOptimize(members);
  }
  // The setup makes 110 star, 110 reward, 30 quest and one coin write, so a far smaller count
  // means that the timing covered an incomplete snapshot.
  if (members < 245) state.SkipWithError("the snapshot missed stored keys");
  // Uninstalled first, so that Prefs no longer uses the store when its folder goes.
  engine::Prefs::Install(nullptr);
  std::error_code error;
  std::filesystem::remove_all(folder, error);
}
BENCHMARK(BM_CollectDataFullSave)->Unit(benchmark::kMicrosecond);

}  // namespace
