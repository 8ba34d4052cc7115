#pragma once
// Position, rotation (Euler degrees) and scale, local to the parent.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 operator*(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
  Mat3 operator*(const Mat3& o) const;
  Mat3 Transposed() const;
  static Mat3 FromEuler(Vec3 degrees);  // z, then x, then y
  Vec3 ToEuler() const;                 // degrees in [0, 360)
};

class Transform : public Component {
 public:
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e);
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 position() const;
  void SetPosition(Vec3 p);
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 e);
  Vec3 lossyScale() const;
  void Translate(Vec3 d) { SetPosition(position() + d); }
  void Rotate(Vec3 degrees) { SetLocalEulerAngles(localEuler_ + degrees); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 right() const;
  Vec3 up() const;
  Mat3 WorldRotation() const;

  Transform* parent() const { return parent_; }
  // Keeps the world position unless worldPositionStays is false.
  void SetParent(Transform* p, bool worldPositionStays = true);
  Transform* root();
  int childCount() const { return int(children_.size()); }
  Transform* GetChild(int i) const;
  // A child by name, or by a path "a/b" below this transform.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int i);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  bool IsChildOf(const Transform* p) const;
  const std::vector<Transform*>& children() const { return children_; }
  // Grows by one on any change of this transform or an ancestor's.
  unsigned long long WorldVersion() const;
  // Told of every change of any transform (the physics world follows the
  // bodies that moved rather than looking at every body).
  static inline void (*onChange)(Transform*) = nullptr;

 private:
  friend class GameObject;
  friend class World;
  void Touch() {
    ++version_;
    if (onChange) onChange(this);
  }
  // Tells this transform's behaviours that its children changed.
  void NotifyChildrenChanged() const;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_ = Vec3::One();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  unsigned long long version_ = 0;
};

}  // namespace engine
