/*
 * Simulates particles and draws them as quads. Awake puts a system on a shared live list and the
 * destructor takes it off; a single frame hook runs AdvanceAll, which steps the active systems on
 * that list. Advance first ages and moves the old particles, then emits new ones for the stretch
 * of cycle the step covers. Two flags drive this: playing_ spans the whole run, while emitting_
 * ends earlier when a one-shot cycle is over and its particles are still alive.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

// Slack for float rounding, used on times in seconds and on the count of particles due.
constexpr float EPS = 1e-5f;
constexpr float GRAVITY = -9.81f;
constexpr int MAX_CYCLES_PER_STEP = 64;

std::vector<ParticleSystem*>& Live() {
  static std::vector<ParticleSystem*> live;
  return live;
}

void InstallHook() {
  // The static initialiser runs once however many systems awake; a second hook would advance them
  // all twice a frame.
  static const bool installed = [] {
    World::AddHook(FrameStage::Animate, [] { ParticleSystem::AdvanceAll(); });
    return true;
  }();
  (void)installed;
}

}  // namespace

float ValueRange::Pick() const {
  // Always draws, so the sequence of random numbers does not depend on the ranges.
  float v = Random::Value();
  return min + (max - min) * v;
}

ParticleSystem::~ParticleSystem() {
  auto& live = Live();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

void ParticleSystem::Awake() {
  InstallHook();
  Live().push_back(this);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) {
    particles_.clear();
    Restart();
  }
}

void ParticleSystem::OnDisable() {
  playing_ = emitting_ = false;
  particles_.clear();
}

void ParticleSystem::Restart() {
  playing_ = emitting_ = true;
  cycleTime_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
  if (withChildren) {
    // Children get false, so they do not walk their own subtrees again. This branch returns at
    // once, so the list has to include this system too.
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) ps->Play(false);
    return;
  }
  if (!playing_) Restart();
}

void ParticleSystem::Stop(bool withChildren) {
  if (withChildren) {
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) ps->Stop(false);
    return;
  }
  playing_ = emitting_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
  if (withChildren) {
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) ps->Clear(false);
    return;
  }
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  // Particles over the limit are dropped, not owed: the caller has already taken them off
  // rateCarry_. Zero and negative counts end at the next line.
  count = std::min(count, maxParticles - int(particles_.size()));
  if (count <= 0) return;
  const Transform* t = transform();
  const Mat3 rot = t->WorldRotation();
  for (int i = 0; i < count; ++i) {
    // A fixed number of draws per particle keeps runs repeatable.
    float turn = (Random::Value() * 2 - 1) * spreadAngle * DEG2RAD;
    // The square root spreads the starts evenly over the disc: a quarter of the draws fall within
    // half the radius, which holds a quarter of the area. Without it they would crowd the centre.
    float along = std::sqrt(Random::Value()) * radius, around = Random::Value() * 2 * PI;
    Particle p;
    p.lifetime = startLifetime.Pick();
    float speed = startSpeed.Pick();
    p.size = startSize.Pick();
    p.color = startColor;
    Vec3 dir{-std::sin(turn), std::cos(turn)};
    Vec3 at{along * std::cos(around), along * std::sin(around)};
    if (simulationSpace == SimulationSpace::Local) {
      p.position = at;
      p.velocity = dir * speed;
    } else {
      p.position = t->TransformPoint(at);
      p.velocity = rot * dir * speed;
    }
    particles_.push_back(p);
  }
}

void ParticleSystem::EmitBursts(float from, float to) {
  // The window is half open, so a burst on the border of two steps fires in one of them, not both.
  for (const ParticleBurst& b : emission.bursts)
    if (b.time >= from - EPS && b.time < to - EPS && b.time < duration) Emit(b.count);
}

void ParticleSystem::Advance(float dt) {
  // Written this way round, the test also turns away a dt that is not a number.
  if (!(dt > 0)) return;
  // Living particles age and move.
  Vec3 g{0, GRAVITY * gravityModifier, 0};
  // Gravity points down in the world. The transposed rotation is the inverse one and turns it into
  // the system's own axes, in which local velocities are kept.
  if (simulationSpace == SimulationSpace::Local) g = transform()->WorldRotation().Transposed() * g;
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [&](Particle& p) {
                                    p.age += dt;
                                    if (p.age >= p.lifetime - EPS) return true;
                                    p.velocity += g * dt;
                                    p.position += p.velocity * dt;
                                    return false;
                                  }),
                   particles_.end());
  // New ones over the part of the cycle this step covers.
  if (playing_ && emitting_) {
    // With duration 1, rate 10, cycleTime_ 0.9 and dt 0.3, the first pass covers 0.9 to 1 and
    // emits 1; the second covers 0 to 0.2 and emits 2, leaving cycleTime_ at 0.2.
    float from = cycleTime_, to = cycleTime_ + dt;
    for (int n = 0; n < MAX_CYCLES_PER_STEP; ++n) {
      float end = duration > 0 ? std::min(to, duration) : to;
      if (emission.enabled) {
        // At the cycle's end the added slack cancels the one in EmitBursts, so a burst just before
        // the end is not lost when the cycle wraps.
        EmitBursts(from, end + (end >= duration ? EPS : 0));
        rateCarry_ += std::max(0.0f, emission.rateOverTime) * (end - from);
        int due = int(std::floor(rateCarry_ + EPS));
        // The slack can round up: a carry of 0.999995 emits one particle and would leave a small
        // negative debt, hence the floor at 0.
        rateCarry_ = std::max(0.0f, rateCarry_ - float(due));
        Emit(due);
      }
      if (duration <= 0 || to < duration - EPS) {
        cycleTime_ = to;
        break;
      }
      if (!loop) {
        emitting_ = false;
        cycleTime_ = duration;
        break;
      }
      from = 0;
      to = std::max(0.0f, to - duration);
      cycleTime_ = to;
    }
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;  // a one-shot cycle has played out
}

void ParticleSystem::AdvanceAll() {
  // Works on a copy, so the list may change during the pass. Each pointer is looked up in the
  // current list before it is used, as its system may be gone by then.
  std::vector<ParticleSystem*> live = Live();
  const float scaled = Time::deltaTime, unscaled = Time::unscaledDeltaTime;
  for (ParticleSystem* ps : live) {
    auto& now = Live();
    if (std::find(now.begin(), now.end(), ps) == now.end()) continue;
    if (ps->IsDestroyed() || ps->gameObject()->IsDestroyed() || !ps->isActiveAndEnabled()) continue;
    ps->Advance(ps->useUnscaledTime ? unscaled : scaled);
  }
}

Vec3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == SimulationSpace::Local ? transform()->TransformPoint(p.position) : p.position;
}

bool ParticleSystem::Visible() const { return enabled() && !particles_.empty() && ShapeRenderer::Visible(); }

void ParticleSystem::Draw(const ShapeDrawContext& ctx) const {
  std::vector<SDL_Vertex> verts;
  std::vector<int> indices;
  verts.reserve(particles_.size() * 4);
  indices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    Vec3 c = WorldPosition(p);
    float h = p.size * 0.5f;
    const Vec3 corners[4] = {{c.x - h, c.y + h, c.z}, {c.x + h, c.y + h, c.z}, {c.x + h, c.y - h, c.z},
                             {c.x - h, c.y - h, c.z}};
    Color col = p.color;
    // At age 0.5 of a lifetime of 2, alpha is scaled by 0.75.
    if (fadeOut && p.lifetime > 0) col.a *= std::clamp(1 - p.age / p.lifetime, 0.0f, 1.0f);
    const Color colors[4] = {col, col, col, col};
    AddQuad(ctx, corners, colors, verts, indices);
  }
  ctx.renderer.DrawGeometry(nullptr, verts, indices);
}

}  // namespace engine
