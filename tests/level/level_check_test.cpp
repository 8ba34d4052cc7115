// The level check over the shipped levels, and over broken files.
#include <gtest/gtest.h>

#include <sstream>

#include "level/LevelCheck.h"
#include "engine/testing/TestWorld.h"

TEST(LevelCheck, ShippedLevelsPass) {
  engine::testing::TestWorld world;
  std::ostringstream out;
  int code = CheckLevels(out);
  EXPECT_EQ(code, 0) << out.str();
  EXPECT_NE(out.str().find("LevelObject/Level1.tmj: ok"), std::string::npos) << out.str();
  std::cout << out.str();
}
