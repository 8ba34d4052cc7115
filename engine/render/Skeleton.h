#pragma once
// The skeletal-animation stand-in: a skeleton of one kind (see
// SkeletonLibrary) plays named animations on numbered tracks. Setting an
// animation returns its entry, whose completion a routine can wait for
// (co_await WaitForComplete(entry)) or a callback can hear. Skeletons advance
// in the frame's animate stage, in scaled time unless set to real time; a
// disabled skeleton is frozen but still drawn. A negative x scale of the
// transform mirrors it; the tint's alpha fades it.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SkeletonLibrary.h"

namespace engine {

class Skeleton;

// One animation played (or queued) on a track.
class TrackEntry {
 public:
  const std::string& animationName() const { return name_; }
  // The animation's length in seconds (0 for an unknown animation).
  float animationLength() const { return length_; }
  int trackIndex() const { return track_; }
  bool loop = false;
  // Seconds played since it started (keeps growing after a one-shot ends).
  float trackTime() const { return time_; }
  // Reached its end at least once (a looping one at the end of its first loop).
  bool isComplete() const { return completions_ > 0; }
  int completionCount() const { return completions_; }
  // Replaced, cleared or gone with its skeleton: it will never play on.
  bool isEnded() const { return ended_; }

  // Called each time it reaches its end (every loop when looping, once for
  // a one-shot), after the time's events. Entries live with their skeleton:
  // a callback that reaches another object must guard it (Ref).
  std::function<void(TrackEntry&)> onComplete;
  // Called for each named event its animation passes.
  std::function<void(TrackEntry&, const std::string& event)> onEvent;

 private:
  friend class Skeleton;
  std::string name_;
  const SkeletonAnimation* animation_ = nullptr;
  float length_ = 0;
  int track_ = 0;
  float time_ = 0;
  float startAfter_ = 0;  // queued: starts once the entry before it has played this long
  float startDelay_ = 0;  // queued on an empty track: waits this long first
  int completions_ = 0;
  bool ended_ = false;
};

// Ends when the entry completes; at once for a null or complete entry.
WaitUntil WaitForComplete(std::shared_ptr<TrackEntry> entry);

class Skeleton : public ShapeRenderer {
 public:
  Skeleton() = default;
  explicit Skeleton(std::string kind, std::string startingAnimation = "", bool startingLoop = true);
  ~Skeleton() override;

  // Set on track 0 when the skeleton wakes (a template's starting pose).
  std::string startingAnimation;
  bool startingLoop = true;
  float timeScale = 1;
  bool useUnscaledTime = false;
  Color color = Color::White();  // tint with alpha

  // An unknown kind is reported once; such a skeleton plays nothing.
  void SetKind(const std::string& kind);
  const std::string& kindName() const { return kindName_; }
  const SkeletonKind* kind() const { return kind_.get(); }
  bool HasAnimation(const std::string& name) const;
  // Length in seconds of one of the kind's animations, 0 when unknown.
  float AnimationLength(const std::string& name) const;

  // Plays name on the track now, dropping what was queued there. The name the
  // track already plays is not restarted: its entry is returned, with the new
  // loop flag. An unknown name is reported once and leaves the track as it
  // was; the entry returned then counts as complete and never plays.
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  // Queues name after the track's last entry. A positive delay starts it once
  // the entry before has played that long; zero or less at that entry's end
  // (for a looping one, the end of the loop it is in when queued) plus the
  // delay. On an empty track it starts after the delay.
  std::shared_ptr<TrackEntry> AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
  // Empties the track: nothing plays there and its queue is dropped.
  void ClearTrack(int track);
  void ClearTracks();
  // The track's entry (null when empty); a finished one-shot stays current.
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  // The name of the track's animation, empty when nothing plays there.
  const std::string& CurrentAnimationName(int track = 0) const;
  int trackCount() const { return int(tracks_.size()); }

  // Called for every entry of this skeleton after the entry's own callback.
  std::function<void(TrackEntry&)> onComplete;
  std::function<void(TrackEntry&, const std::string& event)> onEvent;

  // The pose of a part in the skeleton's own space (before the transform).
  struct PartPose {
    Vec2 position;
    float rotation = 0;
  };
  // False for an unknown part.
  bool GetPartPose(const std::string& part, PartPose& out) const;

  // Moves every track on by dt seconds (times the time scale).
  void Advance(float dt);
  static void AdvanceAll();

  void Awake() override;
  bool Visible() const override;
  void Draw(const ShapeDrawContext& ctx) const override;

 private:
  struct Track {
    std::shared_ptr<TrackEntry> current;
    std::deque<std::shared_ptr<TrackEntry>> queue;
  };
  std::shared_ptr<TrackEntry> MakeEntry(int track, const std::string& name, bool loop);
  Track& TrackAt(int track);
  void EndEntry(const std::shared_ptr<TrackEntry>& e);
  // Plays the entry from its time to `to`, firing events and completions;
  // false when a callback replaced or cleared it.
  bool Play(const std::shared_ptr<TrackEntry>& e, float to);
  bool StillCurrent(const std::shared_ptr<TrackEntry>& e) const;
  void AdvanceTrack(int track, float dt);

  std::string kindName_;
  std::shared_ptr<const SkeletonKind> kind_;
  std::vector<Track> tracks_;
  bool startApplied_ = false;
};

}  // namespace engine
