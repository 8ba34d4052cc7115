#pragma once
// Simple particles: emitted at a rate over time and in bursts during a cycle
// of `duration` seconds (repeated when looping), each with a start lifetime,
// speed, size and colour, pulled by gravity times the gravity modifier.
// Random start values come from the engine's seedable random source, so a
// run is repeatable. Systems advance in the frame's animate stage (scaled
// time unless set to real time); headless runs simulate without drawing, a
// window draws each particle as a small quad.
#include <vector>

#include "engine/render/ShapeRenderer.h"

namespace engine {

// A start value picked uniformly between min and max.
struct ValueRange {
  float min = 0, max = 0;
  ValueRange() = default;
  ValueRange(float v) : min(v), max(v) {}
  ValueRange(float lo, float hi) : min(lo), max(hi) {}
  float Pick() const;
};

struct ParticleBurst {
  float time = 0;  // seconds into the cycle
  int count = 1;
};

enum class SimulationSpace {
  Local,  // particles move with the system's transform
  World,  // particles stay where they were emitted
};

struct Particle {
  Vec3 position;  // in the simulation space
  Vec3 velocity;
  float age = 0, lifetime = 1;
  float size = 0.1f;
  Color color;
};

class ParticleSystem : public ShapeRenderer {
 public:
  // The cycle.
  float duration = 1;
  bool loop = true;
  bool playOnAwake = true;  // also plays each time it is enabled again
  // Each particle's start.
  ValueRange startLifetime{1};
  ValueRange startSpeed{2};
  ValueRange startSize{0.1f};
  Color startColor = Color::White();
  bool fadeOut = true;  // alpha falls to 0 over the particle's life
  float gravityModifier = 0;
  int maxParticles = 200;
  SimulationSpace simulationSpace = SimulationSpace::Local;
  bool useUnscaledTime = false;
  // Where particles start: within `radius` of the origin, heading along the
  // local up axis turned by up to `spreadAngle` degrees either way.
  float radius = 0;
  float spreadAngle = 25;

  struct Emission {
    bool enabled = true;
    float rateOverTime = 10;  // particles per second
    std::vector<ParticleBurst> bursts;
  } emission;

  // Starts the cycle from its beginning unless already playing.
  void Play(bool withChildren = true);
  // Emission ends; living particles play out.
  void Stop(bool withChildren = true);
  // Removes every particle; playing or not stays as it was.
  void Clear(bool withChildren = true);
  // Emits count particles now, playing or not.
  void Emit(int count);

  // Playing: started and not stopped; a one-shot cycle stays playing until
  // its last particle dies.
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emitting_ && emission.enabled; }
  int particleCount() const { return int(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return cycleTime_; }
  // A particle's position in world space.
  Vec3 WorldPosition(const Particle& p) const;

  void Advance(float dt);
  static void AdvanceAll();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  ~ParticleSystem() override;
  bool Visible() const override;
  void Draw(const ShapeDrawContext& ctx) const override;

 private:
  void Restart();
  void EmitBursts(float from, float to);

  std::vector<Particle> particles_;
  float cycleTime_ = 0;
  float rateCarry_ = 0;  // fraction of a particle owed by the rate
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace engine
