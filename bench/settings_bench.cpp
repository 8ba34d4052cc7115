#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/SettingsStore.h"

namespace {

// A store in a fresh temp folder, removed afterwards.
class BenchStore {
public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tamso-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder = pattern;
        }
        store = engine::SettingsStore::OpenFile(folder / "settings.db");
    }
    ~BenchStore() {
        store.reset();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::SettingsStore> store;
};

// One committed write of a whole number to the file store.
void BM_SettingsSetInt(benchmark::State& state) {
    BenchStore bench;
    int value = 0;
    for (auto _ : state) {
        bench.store->SetInt("Coins", ++value);
    }
    if (!bench.store->IsPersistent() || bench.store->GetInt("Coins") != value) {
        state.SkipWithError("the store did not keep the writes");
    }
}
BENCHMARK(BM_SettingsSetInt);

// One read of a whole number from the file store.
void BM_SettingsGetInt(benchmark::State& state) {
    BenchStore bench;
    bench.store->SetInt("Coins", 300);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.store->GetInt("Coins"));
    }
}
BENCHMARK(BM_SettingsGetInt);

}  // namespace
