/*
 * Does the transform arithmetic: local position, Euler angles and scale are stored, and world
 * values are worked out on demand by walking the parent chain. World setters turn their argument
 * into local values through the parent's inverse. Each change goes through Touch, which raises the
 * version and tells the onChange listener. Changing the parent also has World refresh the active
 * state before the old and new parents' behaviours are told.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Mat3 Mat3::operator*(const Mat3& o) const {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
  return r;
}

Mat3 Mat3::Transposed() const {
  Mat3 r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
  return r;
}

namespace {
// Exact values for the right angles that 2D games use all the time, so that a
// y rotation of 180 mirrors without rounding noise.
void SinCos(float deg, float& s, float& c) {
  if (deg == 0) { s = 0; c = 1; return; }  // the axes a 2D game never turns
  float d = std::fmod(deg, 360.0f);
  // fmod keeps the sign of its input, so -90 becomes 270 here and still meets the exact case
  // below.
  if (d < 0) d += 360.0f;
  if (d == 0) { s = 0; c = 1; return; }
  if (d == 90) { s = 1; c = 0; return; }
  if (d == 180) { s = 0; c = -1; return; }
  if (d == 270) { s = -1; c = 0; return; }
  s = std::sin(d * DEG2RAD);
  c = std::cos(d * DEG2RAD);
}
float Wrap360(float d) {
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // Adding 360 to a tiny negative angle can round to 360 itself, which would fall outside [0,
  // 360).
  if (d >= 359.9999f) d = 0;
  return d;
}
// Most transforms are not turned at all: their rotation is the identity, and
// the trigonometry (a level of objects deep asks for it on every position)
// can be skipped.
bool Unturned(Vec3 e) { return e.x == 0 && e.y == 0 && e.z == 0; }
}  // namespace

Mat3 Mat3::FromEuler(Vec3 e) {
  float sx, cx, sy, cy, sz, cz;
  SinCos(e.x, sx, cx);
  SinCos(e.y, sy, cy);
  SinCos(e.z, sz, cz);
  Mat3 r;
  // The product Ry * Rx * Rz written out for column vectors. ToEuler picks single terms out of
  // this layout, so the two must change together.
  r.m[0][0] = cy * cz + sy * sx * sz; r.m[0][1] = -cy * sz + sy * sx * cz; r.m[0][2] = sy * cx;
  r.m[1][0] = cx * sz;                r.m[1][1] = cx * cz;                 r.m[1][2] = -sx;
  r.m[2][0] = -sy * cz + cy * sx * sz; r.m[2][1] = sy * sz + cy * sx * cz; r.m[2][2] = cy * cx;
  return r;
}

Vec3 Mat3::ToEuler() const {
  // Rounding can push the sine a little past 1, and asin would then return NaN.
  float sx = std::clamp(-m[1][2], -1.0f, 1.0f);
  float x = std::asin(sx) * RAD2DEG;
  float y, z;
  // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart. The
  // other branch gives the whole turn to y: angles (90, 30, 10) come back as (90, 20, 0).
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[0][2], m[2][2]) * RAD2DEG;
    z = std::atan2(m[1][0], m[1][1]) * RAD2DEG;
  } else {
    y = std::atan2(-m[2][0], m[0][0]) * RAD2DEG;
    z = 0;
  }
  // Rounding to four decimals takes off the noise of the matrix trip, so 89.99999 reads as 90.
  return {Wrap360(std::round(x * 1e4f) / 1e4f), Wrap360(std::round(y * 1e4f) / 1e4f),
          Wrap360(std::round(z * 1e4f) / 1e4f)};
}

void Transform::SetLocalPosition(Vec3 p) { localPosition_ = p; Touch(); }
void Transform::SetLocalEulerAngles(Vec3 e) { localEuler_ = e; Touch(); }
void Transform::SetLocalScale(Vec3 s) { localScale_ = s; Touch(); }

Mat3 Transform::WorldRotation() const {
  if (Unturned(localEuler_)) return parent_ ? parent_->WorldRotation() : Mat3{};
  Mat3 r = Mat3::FromEuler(localEuler_);
  return parent_ ? parent_->WorldRotation() * r : r;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // The order is scale, rotate, move, then the parent's own mapping; InverseTransformPoint undoes
  // exactly this order backwards.
  Vec3 p = Vec3::Scale(local, localScale_);
  p = (Unturned(localEuler_) ? p : Mat3::FromEuler(localEuler_) * p) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 q = p - localPosition_;
  // The transpose of a pure rotation is its inverse.
  if (!Unturned(localEuler_)) q = Mat3::FromEuler(localEuler_).Transposed() * q;
  // An axis scaled to 0 has no inverse; it maps to 0 instead of dividing by zero.
  auto inv = [](float s) { return s == 0 ? 0.0f : 1.0f / s; };
  return {q.x * inv(localScale_.x), q.y * inv(localScale_.y), q.z * inv(localScale_.z)};
}

Vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
  Touch();
}

Vec3 Transform::eulerAngles() const {
  if (!parent_) {
    // A root returns its stored angles without a matrix trip, so x = 100 stays 100 and does not
    // become the equal turn (80, 180, 180).
    return {Wrap360(localEuler_.x), Wrap360(localEuler_.y), Wrap360(localEuler_.z)};
  }
  bool turned = false;
  // The walk stops at the first turned transform; when there is none, the matrices are skipped
  // altogether.
  for (const Transform* t = this; t && !turned; t = t->parent_) turned = !Unturned(t->localEuler_);
  return turned ? WorldRotation().ToEuler() : Vec3{};
}

void Transform::SetEulerAngles(Vec3 e) {
  if (!parent_) { localEuler_ = e; Touch(); return; }
  // World rotation is parent times local, so the local one is the parent's inverse times the
  // wanted rotation.
  localEuler_ = (parent_->WorldRotation().Transposed() * Mat3::FromEuler(e)).ToEuler();
  Touch();
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // Multiplies axis by axis and leaves rotations between the levels out of account.
  for (Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
  return s;
}

Vec3 Transform::right() const { return WorldRotation() * Vec3{1, 0, 0}; }
Vec3 Transform::up() const { return WorldRotation() * Vec3{0, 1, 0}; }

unsigned long long Transform::WorldVersion() const {
  unsigned long long v = 0;
  // Summing on demand lets a parent change without visiting its descendants to mark them.
  for (const Transform* t = this; t; t = t->parent_) v += t->version_;
  return v;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  if (p == parent_) return;
  for (Transform* a = p; a; a = a->parent_)
    if (a == this) return;  // would make a cycle
  // These three walk the parent chain, so they must be read before parent_ changes.
  Vec3 worldPos = position();
  Vec3 worldEuler = eulerAngles();
  Vec3 worldScale = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  Transform* old = parent_;
  parent_ = p;
  if (p) p->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetEulerAngles(worldEuler);
    Vec3 ps = p ? p->lossyScale() : Vec3::One();
    // World scale 6 under a parent scale of 2 gives local 3. A parent scale of 0 cannot be divided
    // out, so the world value is kept as it is.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  Touch();
  World::Current().OnParentChanged(gameObject());
  if (old) old->NotifyChildrenChanged();
  if (p) p->NotifyChildrenChanged();
}

void Transform::NotifyChildrenChanged() const {
  for (Behaviour* b : gameObject()->GetComponents<Behaviour>()) b->OnTransformChildrenChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= int(children_.size())) return nullptr;
  return children_[i];
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    // For "a/b" this takes "a" and then "b"; without a slash, substr takes all that is left. A
    // trailing slash leaves an empty path, which ends the loop at the child found last.
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (!c->gameObject()->IsDestroyed() && c->gameObject()->name == part) { next = c; break; }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  // An empty path finds nothing, rather than this transform.
  return cur == this ? nullptr : const_cast<Transform*>(cur);
}

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    // Roots have no sibling list; their index is their place among the live roots, and a destroyed
    // root reports 0.
    auto roots = World::Current().Roots();
    auto it = std::find(roots.begin(), roots.end(), gameObject());
    return it == roots.end() ? 0 : int(it - roots.begin());
  }
  auto& sib = parent_->children_;
  return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int i) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // Clamped after the removal, when size() is the last place: of three children two remain, and
  // index 2 or above puts this one at the end.
  i = std::clamp(i, 0, int(sib.size()));
  sib.insert(sib.begin() + i, this);
  parent_->NotifyChildrenChanged();
}

bool Transform::IsChildOf(const Transform* p) const {
  // The walk begins at this transform, so it counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == p) return true;
  return false;
}

}  // namespace engine
