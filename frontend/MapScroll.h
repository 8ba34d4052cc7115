#pragma once
// The level map: pages of level buttons flipped with a back and a forward
// button, the mission table read from the "Mission" resource, and the start
// of a level with the run reset and the power-ups carried into it. The back
// key leaves for the main menu.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Camera;
}  // namespace engine

class MapScroll : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> gMapScroll;  // the pages, in order
  engine::Ref<engine::GameObject> gButtonBack, gButtonForward;
  std::vector<std::string> bgWorld;  // a background sprite per page
  engine::Ref<engine::Image> imgWorld;
  engine::Ref<engine::Text> txtLoading;
  engine::Ref<engine::GameObject> gMapPannel, gButtonBottom;
  engine::Ref<engine::GameObject> gShopCanvas;
  engine::Ref<engine::GameObject> gCamera;
  engine::Ref<engine::GameObject> panelLeaderboard;
  engine::Ref<engine::Text> txtResult, txtShowRewardedFailed;
  engine::Color backColor, forwardColor;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void CallLoadMap(int level);
  void LoadMap(int level);
  // Reads the "Mission" resource into the run state. Returns false (with a
  // report) when the resource is missing or malformed; the map still works.
  static bool ReadMissionFile();
  // Parses mission text: entries read into GameData::dicEnemy, the count
  // into totalLevelMission. A repeated level keeps its first entry.
  static bool ReadMissionText(const std::string& text, std::string* error = nullptr);

  void ButtonBack();
  void ButtonForward();
  void CallBackToMenu();
  void CallShowShop();
  void ShowLeaderboard();
  void CloseLeaderboard();
  void CallShowAchivement() {}
  void ShowRewardedFailed();
  void AddBonusCoins();

  void ShowPage(int index);
  int pageCount() const { return int(gMapScroll.size()); }
};
