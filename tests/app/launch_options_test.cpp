#include <gtest/gtest.h>

#include "app/LaunchOptions.h"

TEST(LaunchOptions, ReadsEveryOption) {
  std::string error;
  auto o = LaunchOptions::Parse({"--headless", "--frames", "120", "--data-dir", "/tmp/x", "--screenshot", "a.png",
                                 "--log-scenes", "--seed", "7", "--play-level", "3", "--input", "s.txt",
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
  EXPECT_EQ(o->inputFile, "s.txt");
  EXPECT_TRUE(o->logEvents && o->logAnalytics && o->checkLevels);
}

TEST(LaunchOptions, BadOptionsGiveOneLine) {
  const std::vector<std::vector<std::string>> bad = {
      {"--frames"}, {"--frames", "-1"}, {"--frames", "ten"}, {"--frames", "99999999999"}, {"--seed", "x"},
      {"--play-level", "0"}, {"--play-level", "111"}, {"--data-dir"}, {"--bogus"}, {"extra"},
  };
  for (const auto& args : bad) {
    std::string error;
    EXPECT_FALSE(LaunchOptions::Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(LaunchOptions, DataDirDefaultsToTheXdgFolder) {
  setenv("XDG_DATA_HOME", "/tmp/xdg-home", 1);
  std::string error;
  auto o = LaunchOptions::Parse({}, error);
  ASSERT_TRUE(o);
  EXPECT_EQ(o->dataDir, "/tmp/xdg-home/tamso");
  unsetenv("XDG_DATA_HOME");
}
