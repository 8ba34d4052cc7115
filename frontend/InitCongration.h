#pragma once
// One reward tile of the congratulation panel: the reward's icon and its
// amount. "DailyReward/ImageCongra" is its template.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class InitCongration : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> imgItem;
  engine::Ref<engine::Text> txtTotal;

  void InitShow(const std::string& sprite, const std::string& text);
};
