/*
 * Runs the option parser in-process, without starting the game: accepted argument lists must yield
 * an options object, refused ones an empty result and a one-line message. Scripts are real files
 * in the test temp folder, because parsing opens and reads them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/LaunchOptions.h"

namespace {

std::string ScriptFile(const std::string& name, const std::string& text) {
  const std::string path = ::testing::TempDir() + name;
  // The unnamed stream dies at the end of this statement, which flushes and closes the file before
  // its path reaches the parser.
  std::ofstream(path) << text;
  return path;
}

}  // namespace

TEST(LaunchOptions, ReadsEveryOption) {
  const std::string script = ScriptFile("launch_options_script.txt", "0.5 press right\n1 release right\n");
  std::string error;
  auto o = LaunchOptions::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--screenshot", "a.png",
                                 "--log-scenes", "--seed", "7", "--play-level", "3", "--input", script,
                                 "--log-events", "--log-analytics", "--check-levels"},
                                error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->headless);
  EXPECT_EQ(o->frames, 120);
  EXPECT_EQ(o->dataDir, "/tmp/x");
  EXPECT_EQ(o->screenshot, "a.png");
  EXPECT_TRUE(o->logScenes);
  EXPECT_EQ(o->seed, 7u);
  EXPECT_EQ(o->playLevel, 3);
  EXPECT_EQ(o->inputFile, script);
  // One entry per script line: the press at 0.5 and the release at 1.
  EXPECT_EQ(o->inputScript.size(), 2u);
  EXPECT_TRUE(o->logEvents && o->logAnalytics && o->checkLevels);
  std::filesystem::remove(script);
}

TEST(LaunchOptions, BadOptionsGiveOneLine) {
  const std::string badScript = ScriptFile("launch_options_bad.txt", "1 hold jump\n");
  // Covers missing values, a negative, non-numbers, 99999999999 (more than 32 bits hold), levels
  // on both sides of the range, an unknown flag and a stray word.
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--frames", "99999999999"}, {"--seed", "x"},
      {"--play-level", "0"}, {"--play-level", "111"}, {"--data-dir"}, {"--bogus"}, {"extra"},
      // The script is read while the options are: a directory or a malformed one is a bad value.
      {"--input", ::testing::TempDir()}, {"--input", badScript}, {"--input", "/nonexistent/script.txt"},
  };
  for (const auto& args : bad) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check below.
    std::string error;
    EXPECT_FALSE(LaunchOptions::Parse(args, error)) << args.back();
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
  std::filesystem::remove(badScript);
}

TEST(LaunchOptions, HelpListsEveryOptionOfTheTable) {
  std::string error;
  for (const char* flag : {"--help", "-h"}) {
    auto o = LaunchOptions::Parse({flag}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->help);
  }
  const std::string usage = LaunchOptions::Usage();
  // The search adds two spaces before and one after, so a name must stand as a whole entry, not as
  // part of a longer one.
  for (const char* name : {"--headless", "--frames N", "--data-dir DIR", "--screenshot FILE", "--log-scenes",
                           "--seed N", "--play-level N", "--input FILE", "--log-events", "--log-analytics",
                           "--check-levels", "--help"})
    EXPECT_NE(usage.find(std::string("  ") + name + " "), std::string::npos) << name;
}

TEST(LaunchOptions, DataDirDefaultsToTheXdgFolder) {
  // The environment belongs to the whole process, so the variable is removed again at the end for
  // the tests that follow.
  setenv("XDG_DATA_HOME", "/tmp/xdg-home", 1);
  std::string error;
  auto o = LaunchOptions::Parse({}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->dataDir, "/tmp/xdg-home/tamso");
  unsetenv("XDG_DATA_HOME");
}
