// The replay of level 1's winning script through the headless executable, from
// the level's start to the castle (55 s of game time, process start included).
// Reported: game seconds played per real second; the target is at least 100.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int FRAMES = 55 * 60;

void BM_ReplayLevel1WinningScript(benchmark::State& state) {
  const std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + TAMSO_BINARY +
                          "' --headless --play-level 1 --seed 3 --log-events --frames " + std::to_string(FRAMES) +
                          " --input '" + TAMSO_SOURCE_DIR + "/tests/solutions/Level1.input' --data-dir /tmp/tamso-bench-replay" +
                          " 2>/dev/null";
  double real = 0;
  for (auto _ : state) {
    std::system("rm -rf /tmp/tamso-bench-replay");
    const auto start = std::chrono::steady_clock::now();
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    char buf[4096];
    size_t n;
    while (p && (n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    if (p) pclose(p);
    real += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (out.find("event level_complete 1") == std::string::npos) {
      state.SkipWithError("the script did not win level 1");
      break;
    }
  }
  const double game = double(FRAMES) / 60 * double(state.iterations());
  state.counters["game_s_per_real_s"] = real > 0 ? game / real : 0;
  state.counters["game_fps"] = real > 0 ? game * 60 / real : 0;
}
BENCHMARK(BM_ReplayLevel1WinningScript)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
