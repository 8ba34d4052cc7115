// A scripted run of level 1 through the executable: run right, jump onto the
// first pipe, stomp the first walker, go on into the first pit, decline the
// revive offer, then retry from the game-over panel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/Param.h"
#include "tests/player/event_lines.h"

namespace {

constexpr const char* SCRIPT = R"(# level 1: the pipe, the first walker, then the first pit
0.2 press right
3.9 press jump
4.3 release jump
6.8 press jump
7.0 release jump
7.9 press jump
8.3 release jump
17 tap BtnReviveClose
18 tap BtnRestartOver
)";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(WithoutFrame(l));
  return out;
}

// Whole lines are compared, so a longer line that merely contains the text is not counted.
int Count(const std::vector<std::string>& lines, const std::string& what) {
  int n = 0;
  for (const auto& l : lines) n += l == what;
  return n;
}

// The limits an analytics line of the data folder breaks (empty when none).
std::vector<std::string> LimitsBroken(const std::string& line) {
  // With exceptions switched off, bad JSON gives a discarded value, which is reported as a broken
  // limit and does not end the test.
  const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return {"not a JSON object: " + line};
  // A line has one of two shapes: a user property with its value, or an event with a list of
  // params.
  if (j.contains("user_property"))
    return sdk::CheckUserPropertyLimits(j["user_property"].get<std::string>(), j["value"].get<std::string>());
  std::vector<sdk::Param> params;
  for (const auto& p : j["params"]) {
    const auto& v = p["value"];
    sdk::Param::Value value;
    // Integers are tested before the last branch, so a 3 stays an int64_t and is not checked as
    // the double 3.0.
    if (v.is_string()) value = v.get<std::string>();
    else if (v.is_number_integer()) value = v.get<int64_t>();
    else value = v.get<double>();
    params.push_back({p["name"].get<std::string>(), value});
  }
  return sdk::CheckEventLimits(j["event"].get<std::string>(), params);
}

struct RunOutput {
  int code = -1;
  std::string out;
};

// Seed and frame count are fixed and standard error is dropped, so the standard output of two runs
// can be compared as a whole.
RunOutput Play(const std::filesystem::path& dir, const std::filesystem::path& script) {
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + TAMSO_BINARY +
                    "' --headless --play-level 1 --frames 1500 --seed 3 --log-events --log-scenes --log-analytics"
                    " --input '" + script.string() + "' --data-dir '" + dir.string() + "' 2>/dev/null";
  RunOutput r;
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  size_t n;
  while (p && (n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // Without a pipe the status is -1; its low bits do not mean a normal exit, so the code becomes
  // -1 as well.
  int status = p ? pclose(p) : -1;
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// The recorded end of the run. To re-record it after a change that moves the
// run on purpose: TAMSO_RECORD_FIXTURES=1 ./build/tamso_tests
// --gtest_filter='ScriptedRun.*', then review and commit the file.
const std::filesystem::path END_FIXTURE =
    std::filesystem::path(TAMSO_SOURCE_DIR) / "tests/fixtures/level1_scripted_run.json";

// The "event end ..." line as an object: frame, hero x, y and state, game
// state, score, coins collected and the coin total.
nlohmann::json EndState(const std::vector<std::string>& lines) {
  nlohmann::json end;
  for (const auto& l : lines) {
    if (l.rfind("event end ", 0) != 0) continue;
    std::istringstream in(l.substr(10));
    std::string word;
    while (in >> word) {
      if (word == "hero") {
        float x = 0, y = 0;
        std::string state;
        in >> x >> y >> state;
        end["hero"] = {{"x", x}, {"y", y}, {"state", state}};
      } else if (word == "game_state") {
        in >> word;
        end["game_state"] = word;
      } else {
        long long v = 0;
        in >> v;
        end[word] = v;
      }
    }
  }
  return end;
}

}  // namespace

TEST(ScriptedRun, StompsTheWalkerDiesInThePitOnceAndTheRetryReloadsTheLevel) {
  auto dir = std::filesystem::temp_directory_path() / ("tamso-scripted-run-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto script = dir / "run.txt";
  std::ofstream(script) << SCRIPT;

  RunOutput first = Play(dir / "a", script);
  ASSERT_EQ(first.code, 0) << first.out;
  auto lines = Lines(first.out);
  EXPECT_EQ(Count(lines, "event hero_die trap"), 1) << first.out;
  EXPECT_EQ(Count(lines, "event game_state GAMEOVER"), 1) << first.out;
  EXPECT_EQ(Count(lines, "scene MainPlay"), 2) << first.out;  // the start and the one reload
  EXPECT_EQ(Count(lines, "scene mapMenu"), 0);
  // The stomp kills the first walker once and scores its 100.
  EXPECT_EQ(Count(lines, "event enemy_die walker"), 1) << first.out;
  // The stomp's +100: the last two score totals before the walker's death.
  std::vector<int> scores;
  for (const auto& l : lines) {
    if (l == "event enemy_die walker") break;
    if (l.rfind("event score ", 0) == 0) scores.push_back(std::stoi(l.substr(12)));
  }
  ASSERT_GE(scores.size(), 1u) << first.out;
  EXPECT_EQ(scores.back() - (scores.size() > 1 ? scores[scores.size() - 2] : 0), 100) << first.out;

  // Every analytics event is on standard output as often as in the log file.
  std::ifstream log(dir / "a" / "analytics.jsonl");
  std::vector<std::string> logged;
  for (std::string l; std::getline(log, l);) logged.push_back(l);
  ASSERT_FALSE(logged.empty());
  int deaths = 0;
  for (const auto& l : logged) {
    EXPECT_EQ(Count(lines, l), Count(logged, l)) << l;
    EXPECT_EQ(LimitsBroken(l), std::vector<std::string>{}) << l;
    deaths += l.find("\"event\":\"player_death\"") != std::string::npos;
  }
  EXPECT_EQ(deaths, 1);

  // The same input, seed and frame time give the same run...
  RunOutput second = Play(dir / "b", script);
  EXPECT_EQ(second.out, first.out);

  // ... and it ends where it was recorded.
  const nlohmann::json end = EndState(lines);
  ASSERT_TRUE(end.contains("hero") && end.contains("frame")) << "no end line in:\n" << first.out;
  if (std::getenv("TAMSO_RECORD_FIXTURES")) {
    std::ofstream(END_FIXTURE) << end.dump(2) << "\n";
    GTEST_SKIP() << "recorded " << END_FIXTURE;
  }
  std::ifstream fixtureFile(END_FIXTURE);
  ASSERT_TRUE(fixtureFile) << "missing " << END_FIXTURE;
  const nlohmann::json want = nlohmann::json::parse(fixtureFile, nullptr, false);
  ASSERT_FALSE(want.is_discarded()) << END_FIXTURE << " is not valid JSON";
  EXPECT_NEAR(end["hero"]["x"].get<double>(), want["hero"]["x"].get<double>(), 0.01);
  EXPECT_NEAR(end["hero"]["y"].get<double>(), want["hero"]["y"].get<double>(), 0.01);
  EXPECT_EQ(end["hero"]["state"], want["hero"]["state"]);
  for (const char* field : {"frame", "game_state", "score", "coins", "coin_total"})
    EXPECT_EQ(end[field], want[field]) << field;
  std::filesystem::remove_all(dir);
}

TEST(ScriptedRun, AMalformedScriptLineStopsTheRunWithItsLineNumber) {
  auto dir = std::filesystem::temp_directory_path() / ("tamso-scripted-bad-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  auto script = dir / "bad.txt";
  std::ofstream(script) << "0.5 press right\n1.0 jump\n";
  std::string cmd = std::string("'") + TAMSO_BINARY + "' --headless --play-level 1 --frames 10 --input '" +
                    script.string() + "' --data-dir '" + dir.string() + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  std::array<char, 4096> buf;
  std::string out;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) out.append(buf.data(), n);
  int status = pclose(p);
  EXPECT_EQ(WEXITSTATUS(status), 2);
  EXPECT_NE(out.find("bad.txt:2:"), std::string::npos) << out;
  std::filesystem::remove_all(dir);
}
