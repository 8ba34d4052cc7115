#pragma once
// The leaderboard panel: a global and a friends tab, a message strip, and the
// rows, each styled by its rank. No score service is connected: the row lists
// start empty and the service calls do nothing.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

class MapScroll;

// The score records a leaderboard service would fill.
struct DataLeaderboard {
  struct Leaderboard {
    std::string name;
    int rank = 0;
    long long score = 0;
    std::string playerId;
    std::string avatarUrl;
  };
  static inline std::vector<Leaderboard> lstLeader;
};

// The score service: no game-centre account, no scores sent.
struct LeaderboardManager {
  static void AuthenticateToGameCenter() {}
  static void ReportScore(long /*score*/, const std::string& /*leaderboardID*/) {}
  static void ShowLeaderboard() {}
};

// The view side of the score service: nothing to do yet.
struct LeaderboardView {
  static void OnLogin(const std::string& /*id*/) {}
  static void OnShowLeaderboard() {}
  static void OnPostScore() {}
};

class ZEPLeaderboard : public engine::Behaviour {
 public:
  struct itemss {
    std::string name;
    int score = 0;
    int rank = 0;
    std::string playerId;
  };

  // How long the message strip stays up.
  static constexpr float MESSAGE_SECONDS = 2.0f;

  static inline ZEPLeaderboard* Instance = nullptr;
  static inline bool getSuccessLeaderboard = false;

  engine::Ref<engine::GameObject> gobalBefore, gobalAfter, friendBefore, friendAfter;
  engine::Ref<engine::GameObject> imgMessage;
  engine::Ref<engine::Text> txtMessage;
  engine::Ref<engine::GameObject> btnFB;
  engine::Ref<engine::Transform> content, contentFriend;
  std::vector<itemss> lst;
  engine::Ref<MapScroll> map;
  bool getSuccessFriend = false, showLeaderBoard = false;
  engine::Ref<engine::GameObject> panelLeaderboard;
  int id = 0;

  void Start() override;
  void OnDestroy() override;

  void GetLoadGobal();
  // The friends tab, the mirror of the global one.
  void GetLoadFriend();
  // The login button: logs in through the social network and reports a
  // success; a refused or failed login leaves the button as it was.
  void LoginFacebook();
  void onLoginFBSuccess();

 private:
  engine::RoutineHandle hideMessage_;
};

// One leaderboard row.
class InitElementLeaderboard : public engine::Behaviour {
 public:
  // How long after a row is shown its picture is fetched.
  static constexpr float PICTURE_DELAY = 0.2f;
  // Longer names are cut to 11 characters and "...".
  static constexpr size_t LONGEST_NAME = 13;

  engine::Ref<engine::Image> imgCup;
  engine::Ref<engine::Text> txtName, txtScore, txtRank;
  engine::Ref<engine::Image> imgAvatar, panelBG;
  std::vector<std::string> cup;     // [0] first place, [1] second place
  std::vector<std::string> border;  // [2] and [3] the row backgrounds
  std::string url;

  void OnEnable() override;
  void Init(const std::string& name, int rank, long long score, const std::string& playerId,
            const std::string& urlImage);

  // The name as a row shows it.
  static std::string ShownName(const std::string& name);
};
