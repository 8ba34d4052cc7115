/*
 * Runs the lift as a small state machine on two flags and a timer, comparing positions in x and y
 * only while z keeps its current value. The tests for home and far are exact, so each leg must
 * land right on its target.
 */
#include "world/Box.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void Box::Start() { start_ = transform()->position(); }

void Box::Update() {
  Transform* t = transform();
  const Vec3 far{start_.x, start_.y + (dir == UP ? distance : -distance), 0};
  const Vec3 home{start_.x, start_.y, 0};
  auto flat = [](Vec3 v) { return Vec3{v.x, v.y, 0}; };
  const float z = t->position().z;
  auto moveTo = [&](Vec3 target) {
    Vec3 p = Vec3::MoveTowards(flat(t->position()), target, speed * Time::deltaTime);
    t->SetPosition({p.x, p.y, z});
  };
  if (flat(t->position()) == home) {
    time2Change += Time::deltaTime;
    if (time2Change >= WAIT) {
      isDes1 = true;
      isDes2 = false;
      time2Change = 0;
    }
  }
  // Before the first wait ends both flags are true, and the step out is cancelled by the step home
  // below, so the box stays put.
  if (isDes1) moveTo(far);
  if (flat(t->position()) == far) {
    isDes1 = false;
    isDes2 = true;
  }
  if (isDes2) moveTo(home);
}
