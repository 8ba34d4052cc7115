#pragma once
#include <string>

// The mission record of one level.
struct EnemyJSon {
  int level = 0;
  std::string nameM1;
  int quantityM1 = 0;
  std::string nameM2;
  int quantityM2 = 0;
};
