#pragma once
// The hero's secret-area passages by pipe. Crouching still on an entrance
// pipe sinks him into it behind a fade and drops him into the level's secret
// area (hidden, under-hidden or under-water); crouching on the area's exit
// pipe sinks him again and raises him out of the return pipe in the main
// level. Every step waits in game time, so a pause holds the passage.
//
// Entering, from the crouch:  0 s sink (0.9 s tween), 0.2 s fade shows and
// darkens, 1.1 s the hero is moved and arrives (MoveMap), 2.1 s fade hides.
// Leaving, from the crouch:   0 s sink (1 s tween), 0.5 s fade darkens,
// 1 s camera to the return pipe, 1.5 s rise (1 s), 2 s pipe sound, 3 s done.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class BoxCollider;
class Camera;
class CircleCollider;
class Collider;
class GameObject;
class RigidBody;
}  // namespace engine
class MapBackGround;
class TamsoPlayerController;

class MapHidden : public engine::Behaviour {
 public:
  // The sinking figure's target and speed, and the depth below which a pipe
  // needs no sinking at all.
  static constexpr float SINK_TARGET_Y = -5.45f, SINK_SPEED = 4.5f, DEEP_Y = -5.42f;
  static constexpr float SINK_SMALL = 0.7f, SINK_BIG = 1.0f, SINK_TIME = 0.9f;
  static constexpr float FADE_DELAY = 0.2f, MOVE_DELAY = 1.1f, FADE_HIDE_DELAY = 1.0f;
  static constexpr float WATER_GRAVITY = 0.5f;
  static constexpr float HEAD_BIG = 0.32f, HEAD_SMALL = 0.25f;
  // The exit's timetable.
  static constexpr float EXIT_SINK = 1.0f, EXIT_SINK_TIME = 1.0f, EXIT_FADE_PLAY = 0.5f, EXIT_CAMERA = 1.0f,
                         EXIT_RISE = 1.5f, EXIT_RISE_TIME = 1.0f, EXIT_PIPE_SOUND = 2.0f, EXIT_DONE = 3.0f;
  static constexpr float RISE_BIG_EXTRA = 0.22f;

  bool isMoveMap = false;           // the hero stands on a pipe entrance
  bool isExitMap = false;           // the hero stands on the exit pipe
  bool checkSitSDowmTrunk = false;  // the hero is inside a pipe; shooters hold their fire
  bool check = false;               // an exit runs; the camera holds meanwhile
  bool underWater = false;          // the hero entered an under-water area
  bool exitMapHidden = false;       // the hero has left the secret area in this level
  float posYtrunk = 0;              // the top of the entrance pipe
  float posYplayer = 0;             // the hero's head height over the pipe test
  bool notDieSitDownTrunk = false;  // his head is below the pipe's top: enemy shots miss him

  engine::Ref<engine::Animator> animpanelChangeFade;  // the full-screen fade panel
  engine::Ref<engine::GameObject> imgStarPlayer;      // the shield star around the hero
  engine::Ref<MapBackGround> map;                     // the secret area's backdrop
  engine::Ref<engine::BoxCollider> body;              // the hero's body collider
  engine::Ref<engine::RigidBody> rig2d;
  engine::Ref<engine::BoxCollider> box;
  engine::Ref<engine::CircleCollider> circle;
  float curGravity = 1;
  engine::Ref<engine::Camera> cam;

  void Start() override;
  void FixedUpdate() override;

  // The crouch button: enters a pipe entrance or leaves by the exit pipe
  // when the hero stands still on one.
  void SitDown();
  // Sinking into the entrance pipe.
  void BeforeMoveToHidenMap();
  // The arrival in the secret area.
  void MoveMap();
  // Sinking into the exit pipe.
  void BeforeExitMap();
  // The end of the exit: the hero stands on the return pipe again.
  void ExitsHidenMap();

  // The fade panel: shown, playing its darkening, hidden.
  void ShowFade();
  void PlayFade();
  void HideFade();

  // "hidden", "under_hidden", "under_water", "sky" or the number, for the event log.
  static std::string KindName(int typeUnderMap);

 private:
  TamsoPlayerController* Hero() const;
  bool HeroDead() const;
  void TakeReferences();
  void Enter();
  void Exit();
  // The figures behind the pipe (sinking) or back on the hero's layer.
  void FiguresBehindPipe(bool behind);
  // Hides the hero's loose parts and makes his colliders triggers, or brings
  // both back; gravity 0 or his own.
  void Ghost(bool on);
  void ShowShieldStar();
  bool BigOrShielded() const;

  struct SavedTrigger {
    engine::Ref<engine::Collider> collider;
    bool isTrigger = false;
  };
  std::vector<SavedTrigger> savedTriggers_;
  bool ghost_ = false;
};
