/*
 * Ties a component to the object that holds it. The owner pointer stays null until
 * GameObject::Attach sets it, and the lookup templates forward to that owner, so their bodies sit
 * in GameObject.h, where the full type is known.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a GameObject. The object owns it.
class Component : public Object {
 public:
  ~Component() override = default;
  GameObject* gameObject() const { return owner_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view t) const;
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  bool isBehaviour() const { return isBehaviour_; }

 protected:
  bool isBehaviour_ = false;  // spares the frame a dynamic_cast per component

 private:
  friend class GameObject;
  friend class World;
  // Not owning. It is still null inside the component's own constructor, because AddComponent
  // attaches only after construction.
  GameObject* owner_ = nullptr;
};

}  // namespace engine
