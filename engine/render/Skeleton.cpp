/*
 * Plays named animations on numbered tracks and draws the posed parts as quads. Awake puts the
 * skeleton in a shared list and makes sure the Animate hook exists; AdvanceAll then goes through
 * that list, AdvanceTrack splits the step where a queued entry takes over, and Play fires the
 * events and completions in between. Callbacks run inside Play and may change the tracks, so Play
 * checks after them that its entry is still current. Draw only reads the result: GetPartPose
 * combines the tracks' sampled keys with the rest pose.
 */
#include "engine/render/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Float time steps land a hair short of an animation's end.
constexpr float EPS = 1e-5f;
// Limits how many further loops one step fires events and completions for. Beyond it the entry's
// time still moves on in full, but those loops fire nothing.
constexpr int MAX_LOOPS_PER_STEP = 64;
// Bounds the takeovers in one step, even if callbacks keep queueing very short entries; time left
// over after the last one is dropped.
constexpr int MAX_SWITCHES_PER_STEP = 16;

std::vector<Skeleton*>& Live() {
  static std::vector<Skeleton*> live;
  return live;
}

void InstallHook() {
  static const bool installed = [] {
    World::AddHook(FrameStage::Animate, [] { Skeleton::AdvanceAll(); });
    return true;
  }();
  (void)installed;
}

// Events fire on the way from `from` to `to` (times within EPS count as
// equal, so a time just reached is not passed again); one at the very start
// also fires on the first step out of it.
bool Crossed(float t, float from, float to) { return (from + EPS < t || (t == 0 && from == 0)) && t <= to + EPS; }

// The time an entry's animation is sampled at.
float PoseTime(const TrackEntry& e) {
  float len = e.animationLength();
  if (len <= 0) return 0;
  if (!e.loop) return std::min(e.trackTime(), len);
  return std::fmod(e.trackTime(), len);
}

}  // namespace

WaitUntil WaitForComplete(std::shared_ptr<TrackEntry> entry) {
  return WaitUntil{[entry] { return !entry || entry->isComplete(); }};
}

Skeleton::Skeleton(std::string kind, std::string startingAnimation_, bool startingLoop_)
    : startingAnimation(std::move(startingAnimation_)), startingLoop(startingLoop_) {
  // Find is used rather than SetKind, whose error message needs a game object; Awake retries a
  // kind not found here.
  kindName_ = std::move(kind);
  kind_ = SkeletonLibrary::Find(kindName_);
}

Skeleton::~Skeleton() {
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // Entries may outlive the skeleton in callers' hands, so they are marked as ended.
  for (auto& t : tracks_) {
    if (t.current) t.current->ended_ = true;
    for (auto& q : t.queue) q->ended_ = true;
  }
}

void Skeleton::Awake() {
  InstallHook();
  Live().push_back(this);
  if (!kind_ && !kindName_.empty()) SetKind(kindName_);
  if (!startApplied_ && !startingAnimation.empty() && !GetCurrent(0)) SetAnimation(0, startingAnimation, startingLoop);
  startApplied_ = true;
}

void Skeleton::SetKind(const std::string& kind) {
  kindName_ = kind;
  kind_ = SkeletonLibrary::Find(kind);
  // Entries point into the old kind's animations, so none may stay on a track once that kind is
  // released.
  ClearTracks();
  if (!kind_) Log::ErrorOnce("skeleton on '" + gameObject()->name + "': no skeleton kind '" + kind + "'");
}

bool Skeleton::HasAnimation(const std::string& name) const { return kind_ && kind_->FindAnimation(name); }

float Skeleton::AnimationLength(const std::string& name) const {
  const SkeletonAnimation* a = kind_ ? kind_->FindAnimation(name) : nullptr;
  return a ? a->length : 0;
}

// The index must not be negative; callers get here after MakeEntry has turned such tracks away.
// Growing the vector invalidates references to tracks taken earlier.
Skeleton::Track& Skeleton::TrackAt(int track) {
  if (size_t(track) >= tracks_.size()) tracks_.resize(size_t(track) + 1);
  return tracks_[size_t(track)];
}

std::shared_ptr<TrackEntry> Skeleton::GetCurrent(int track) const {
  if (track < 0 || size_t(track) >= tracks_.size()) return nullptr;
  return tracks_[size_t(track)].current;
}

const std::string& Skeleton::CurrentAnimationName(int track) const {
  static const std::string none;
  auto e = GetCurrent(track);
  return e ? e->name_ : none;
}

std::shared_ptr<TrackEntry> Skeleton::MakeEntry(int track, const std::string& name, bool loop) {
  auto e = std::make_shared<TrackEntry>();
  e->name_ = name;
  e->track_ = track;
  e->loop = loop;
  const SkeletonAnimation* a = kind_ ? kind_->FindAnimation(name) : nullptr;
  if (!a || track < 0) {
    // Never plays; complete so that a routine waiting for it goes on.
    Log::ErrorOnce("skeleton on '" + gameObject()->name + "': kind '" + kindName_ + "' has no animation '" + name +
                   "' (track " + std::to_string(track) + ")");
    e->completions_ = 1;
    e->ended_ = true;
    return e;
  }
  e->animation_ = a;
  e->length_ = a->length;
  return e;
}

void Skeleton::EndEntry(const std::shared_ptr<TrackEntry>& e) {
  if (e) e->ended_ = true;
}

std::shared_ptr<TrackEntry> Skeleton::SetAnimation(int track, const std::string& name, bool loop) {
  if (Track* t = track >= 0 && size_t(track) < tracks_.size() ? &tracks_[size_t(track)] : nullptr;
      t && t->current && t->current->name_ == name) {
    for (auto& q : t->queue) EndEntry(q);
    t->queue.clear();
    t->current->loop = loop;
    return t->current;
  }
  auto e = MakeEntry(track, name, loop);
  if (e->ended_) return e;
  Track& t = TrackAt(track);
  EndEntry(t.current);
  for (auto& q : t.queue) EndEntry(q);
  t.queue.clear();
  t.current = e;
  return e;
}

std::shared_ptr<TrackEntry> Skeleton::AddAnimation(int track, const std::string& name, bool loop, float delay) {
  auto e = MakeEntry(track, name, loop);
  if (e->ended_) return e;
  Track& t = TrackAt(track);
  std::shared_ptr<TrackEntry> last = t.queue.empty() ? t.current : t.queue.back();
  if (!last) {
    e->startDelay_ = std::max(0.0f, delay);
    t.current = e;
    return e;
  }
  if (delay > 0) {
    e->startAfter_ = delay;
  } else {
    // Works out where the entry before ends, in its own track time. A loop of length 2 at time 5
    // ends its present loop at 2 * (1 + 2) = 6, so a delay of -0.5 starts the new entry at 5.5. A
    // one-shot already past its end uses its present time, so with no delay the new entry takes
    // over on the next step.
    float len = last->length_, at = last->time_, end;
    if (len <= 0) end = at;
    else if (last->loop) end = len * (1 + std::floor(at / len));
    else end = std::max(len, at);
    e->startAfter_ = std::max(0.0f, end + delay);
  }
  t.queue.push_back(e);
  return e;
}

void Skeleton::ClearTrack(int track) {
  if (track < 0 || size_t(track) >= tracks_.size()) return;
  Track& t = tracks_[size_t(track)];
  EndEntry(t.current);
  for (auto& q : t.queue) EndEntry(q);
  t.current.reset();
  t.queue.clear();
}

void Skeleton::ClearTracks() {
  for (int i = 0; i < int(tracks_.size()); ++i) ClearTrack(i);
  tracks_.clear();
}

bool Skeleton::StillCurrent(const std::shared_ptr<TrackEntry>& e) const {
  return !e->ended_ && GetCurrent(e->track_) == e && !IsDestroyed();
}

bool Skeleton::Play(const std::shared_ptr<TrackEntry>& e, float to) {
  const float from = e->time_;
  if (to <= from) return true;
  // Written before any callback runs, so trackTime() in a callback is already the end of this
  // stretch, not the event's own time.
  e->time_ = to;
  const SkeletonAnimation* a = e->animation_;
  const float len = e->length_;
  auto event = [&](const std::string& name) {
    if (e->onEvent) {
      auto fn = e->onEvent;  // the callback may replace itself
      fn(*e, name);
      if (!StillCurrent(e)) return false;
    }
    if (onEvent) {
      auto fn = onEvent;
      fn(*e, name);
    }
    return StillCurrent(e);
  };
  auto complete = [&] {
    ++e->completions_;
    if (e->onComplete) {
      auto fn = e->onComplete;
      fn(*e);
      if (!StillCurrent(e)) return false;
    }
    if (onComplete) {
      auto fn = onComplete;
      fn(*e);
    }
    return StillCurrent(e);
  };
  // A zero-length loop goes this way too, since the loop arithmetic below divides by len.
  if (!e->loop || len <= 0) {
    // A one-shot plays its events up to its end, then holds; it completes once.
    for (const auto& ev : a->events)
      if (ev.time <= len + EPS && Crossed(ev.time, from, to) && !event(ev.name)) return false;
    if (e->completions_ == 0 && to >= len - EPS && !complete()) return false;
    return true;
  }
  // Visits each loop the step touches. With length 1, going from 0.9 to 2.1, k runs from 0 to 2:
  // an event at 0.5 fires once, at 1.5, and the ends at 1 and 2 each count as a completion.
  int first = int(std::floor(from / len)), last = int(std::floor((to + EPS) / len));
  last = std::min(last, first + MAX_LOOPS_PER_STEP);
  for (int k = first; k <= last; ++k) {
    for (const auto& ev : a->events) {
      float t = std::fmod(ev.time, len) + float(k) * len;
      if (Crossed(t, from, to) && !event(ev.name)) return false;
    }
    float end = float(k + 1) * len;
    // The first test skips an end that the previous step already reached within EPS, which would
    // otherwise complete twice.
    if (from < end - EPS && end <= to + EPS && !complete()) return false;
  }
  return true;
}

void Skeleton::AdvanceTrack(int track, float dt) {
  std::shared_ptr<TrackEntry> e = GetCurrent(track);
  if (!e) return;
  if (e->startDelay_ > 0) {
    e->startDelay_ -= dt;
    if (e->startDelay_ > EPS) return;
    // Time beyond the delay is played: 0.1 left and a step of 0.25 give 0.15 of animation.
    dt = std::max(0.0f, -e->startDelay_);
    e->startDelay_ = 0;
  }
  float to = e->time_ + dt;
  for (int n = 0; n < MAX_SWITCHES_PER_STEP; ++n) {
    auto& queue = tracks_[size_t(track)].queue;
    std::shared_ptr<TrackEntry> next = queue.empty() ? nullptr : queue.front();
    if (!next || to < next->startAfter_ - EPS) {
      Play(e, to);
      return;
    }
    // The queued entry takes over part-way through the step.
    float at = std::max(next->startAfter_, e->time_);
    // The old entry plays up to the takeover and the new one gets the rest. With startAfter_ 1,
    // time 0.9 and a step of 0.3, the old one plays to 1 and 0.2 is left over.
    if (!Play(e, at)) return;
    float over = std::max(0.0f, to - at);
    Track& t = tracks_[size_t(track)];
    t.queue.pop_front();
    EndEntry(e);
    t.current = next;
    e = next;
    to = over;
  }
}

// A negative or NaN step fails the test below too, so entries never run backwards.
void Skeleton::Advance(float dt) {
  dt *= timeScale;
  if (!(dt > 0)) return;  // at time scale 0 nothing moves, nothing fires
  for (int i = 0; i < int(tracks_.size()); ++i) AdvanceTrack(i, dt);
}

void Skeleton::AdvanceAll() {
  std::vector<Skeleton*> live = Live();  // callbacks may add or remove skeletons
  const float scaled = Time::deltaTime, unscaled = Time::unscaledDeltaTime;
  for (Skeleton* s : live) {
    auto& now = Live();
    // The copy may hold a skeleton that an earlier callback destroyed, so its address is looked up
    // in the current list before it is used.
    if (std::find(now.begin(), now.end(), s) == now.end()) continue;
    if (s->IsDestroyed() || s->gameObject()->IsDestroyed() || !s->isActiveAndEnabled()) continue;
    s->Advance(s->useUnscaledTime ? unscaled : scaled);
  }
}

bool Skeleton::GetPartPose(const std::string& part, PartPose& out) const {
  if (!kind_) return false;
  const SkeletonPart* p = nullptr;
  for (const auto& candidate : kind_->parts)
    if (candidate.name == part) p = &candidate;
  if (!p) return false;
  Vec2 offset;
  float rotation = 0;
  // Higher tracks override the parts they key.
  for (const auto& t : tracks_) {
    if (!t.current || !t.current->animation_ || t.current->startDelay_ > 0) continue;
    Vec2 o;
    float r = 0;
    // Offset and rotation are replaced together, not blended. A finished one-shot stays current,
    // so its last pose goes on covering lower tracks.
    if (SkeletonKind::Sample(*t.current->animation_, part, PoseTime(*t.current), o, r)) offset = o, rotation = r;
  }
  out.position = p->offset + offset;
  out.rotation = p->rotation + rotation;
  return true;
}

// Draw uses kind_ without checking it, so this test must stay.
bool Skeleton::Visible() const { return kind_ && ShapeRenderer::Visible(); }

void Skeleton::Draw(const ShapeDrawContext& ctx) const {
  const Transform* tr = transform();
  for (const SkeletonPart& part : kind_->parts) {
    PartPose pose;
    GetPartPose(part.name, pose);
    float c = std::cos(pose.rotation * DEG2RAD), s = std::sin(pose.rotation * DEG2RAD);
    // Edges are measured from the pivot, so the turn below is about it: a width of 2 with pivot
    // 0.25 runs from -0.5 to 1.5.
    float x0 = -part.pivot.x * part.size.x, x1 = (1 - part.pivot.x) * part.size.x;
    float y0 = -part.pivot.y * part.size.y, y1 = (1 - part.pivot.y) * part.size.y;
    const Vec2 local[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};  // from the top-left, as the image's rows
    Vec3 corners[4];
    for (int k = 0; k < 4; ++k) {
      Vec2 p{local[k].x * c - local[k].y * s, local[k].x * s + local[k].y * c};
      corners[k] = tr->TransformPoint(Vec3(pose.position + p));
    }
    // The generation keeps a re-registered kind from picking up textures cached for the earlier
    // one.
    std::string key = "skeleton:" + kind_->name + ":" + std::to_string(kind_->generation) + ":" + part.name;
    SDL_Texture* tex = ctx.renderer.KeyedTexture(key, [&] { return SkeletonLibrary::PaintPart(part).ToSurface(); });
    Color tint = color;
    // The painted texture already holds the part's colour; a plain quad needs it multiplied in.
    if (!tex) tint = tint * Color::FromBytes(part.color.r, part.color.g, part.color.b, part.color.a);
    const Color colors[4] = {tint, tint, tint, tint};
    std::vector<SDL_Vertex> verts;
    std::vector<int> indices;
    AddQuad(ctx, corners, colors, verts, indices);
    const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) verts[size_t(k)].tex_coord = uv[k];
    ctx.renderer.DrawGeometry(tex, verts, indices);
  }
}

}  // namespace engine
