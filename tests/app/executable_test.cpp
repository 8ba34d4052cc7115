// Runs the tamso executable the way a player or CI does.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/SettingsStore.h"

namespace {

// The code stays -1 when the program could not be started or was ended by a signal, so it matches
// neither 0 nor 2.
struct RunResult {
  int code = -1;
  std::string out;  // standard output and standard error together
};

// The command goes through the shell and args are pasted in as they are, so callers quote their
// own paths. The dummy audio driver lets the game run without a sound device.
RunResult RunTamso(const std::string& args) {
  std::string cmd = std::string("SDL_AUDIODRIVER=dummy '") + TAMSO_BINARY + "' " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  // The output has been read to its end by now. pclose waits for the program and returns a raw
  // wait status, from which the exit code must be unpacked.
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class ExecutableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // By process too: other checkouts may run the same test at the same time.
    dir = std::filesystem::temp_directory_path() /
          ("tamso-exe-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
           std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::string Data() const { return "--data-dir '" + dir.string() + "'"; }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(ExecutableTest, BootsIntoTheMainMenuHeadless) {
  RunResult r = RunTamso("--headless --frames 120 --log-scenes " + Data());
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("scene mainMenu\n"), std::string::npos) << r.out;
  EXPECT_TRUE(std::filesystem::exists(dir / "settings.db"));
}

TEST_F(ExecutableTest, WritesAScreenshotHeadless) {
  auto png = dir / "out.png";
  RunResult r = RunTamso("--headless --frames 120 --screenshot '" + png.string() + "' " + Data());
  EXPECT_EQ(r.code, 0) << r.out;
  std::ifstream in(png, std::ios::binary);
  // The buffer begins as zeros, so a missing or short file fails the comparison below.
  std::string head(8, '\0');
  in.read(head.data(), 8);
  EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(ExecutableTest, BadOptionsExitWithTwoAndOneLine) {
  // A directory is no input script; --frames keeps a run that takes it short.
  const std::string inputDir = "--headless --frames 5 --input '" + dir.string() + "'";
  for (const std::string& args : {std::string("--frames nine"), std::string("--nonsense"), std::string("--seed"),
                                  std::string("--play-level 0"), inputDir}) {
    RunResult r = RunTamso(args + " " + Data());
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
  }
}

TEST_F(ExecutableTest, ProgressSurvivesARestart) {
  ASSERT_EQ(RunTamso("--headless --frames 30 " + Data()).code, 0);
  std::string firstOpen = engine::SettingsStore::OpenFile(dir / "settings.db")->GetString("first_open_time");
  // Without this check two missing stamps would compare as equal below.
  EXPECT_FALSE(firstOpen.empty());
  ASSERT_EQ(RunTamso("--headless --frames 30 " + Data()).code, 0);
  // The second start found the first one's stamp and kept it.
  EXPECT_EQ(engine::SettingsStore::OpenFile(dir / "settings.db")->GetString("first_open_time"), firstOpen);
}

TEST_F(ExecutableTest, ACorruptSaveIsMovedAsideAndTheGameStarts) {
  {
    std::ofstream bad(dir / "settings.db", std::ios::binary);
    bad << "this is not a database at all, just some bytes that a broken disk left behind";
  }
  RunResult r = RunTamso("--headless --frames 30 --log-scenes " + Data());
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("scene mainMenu"), std::string::npos);
  bool movedAside = false;
  // Just the start of the name is compared, so whatever follows "settings.db.corrupt" is accepted.
  for (auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().find("settings.db.corrupt") == 0) movedAside = true;
  EXPECT_TRUE(movedAside) << r.out;
}

TEST_F(ExecutableTest, ChecksTheShippedLevels) {
  // No frame limit is given, so the check has to end by itself or the test would wait for it.
  RunResult r = RunTamso("--check-levels");
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("0 error(s)"), std::string::npos) << r.out;
}

TEST_F(ExecutableTest, PlaysLevelOneHeadless) {
  RunResult r = RunTamso("--headless --play-level 1 --frames 600 --log-scenes " + Data());
  EXPECT_EQ(r.code, 0) << r.out;
  EXPECT_NE(r.out.find("scene MainPlay\n"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("scene mapMenu"), std::string::npos) << r.out;
}

// The remote settings arrive once the level has started, so their level time
// shows at the retry: run into the first pit, retry, and stand still.
TEST_F(ExecutableTest, RemoteSettingsFileSetsTheLevelTimeOfTheRetry) {
  struct Case {
    const char* name;
    const char* file;  // remote_settings.json, or none
    int gameOvers;     // the pit's, and one more when the retry times out
    bool reported;
  };
  const Case cases[] = {
      {"no file", nullptr, 1, false},
      {"a short level", R"({"level_duration": 3})", 2, false},
      // Beyond what the level clock holds: the default, not a time-out at once.
      {"too long for the clock", R"({"level_duration": 2147483648})", 1, true},
      {"not a number", R"({"level_duration": "soon"})", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.file) std::ofstream(dir / "remote_settings.json") << c.file;
    std::ofstream(dir / "run.txt") << "0.2 press right\n3.9 press jump\n4.3 release jump\n7.9 press jump\n"
                                      "8.3 release jump\n17 tap BtnReviveClose\n18 tap BtnRestartOver\n";
    RunResult r = RunTamso("--headless --play-level 1 --frames 1700 --seed 3 --log-events --input '" +
                           (dir / "run.txt").string() + "' " + Data());
    EXPECT_EQ(r.code, 0) << r.out;
    size_t gameOvers = 0;
    for (size_t at = r.out.find("event game_state GAMEOVER\n"); at != std::string::npos;
         at = r.out.find("event game_state GAMEOVER\n", at + 1))
      ++gameOvers;
    EXPECT_EQ(gameOvers, size_t(c.gameOvers)) << r.out;
    EXPECT_EQ(r.out.find("remote setting \"level_duration\"") != std::string::npos, c.reported) << r.out;
  }
}
