/*
 * Connects objects, components and behaviours to the current World, which creates objects, changes
 * their active state, runs routines and carries out removal. The searches here walk the world's
 * object and root lists and return only active objects. Component and Behaviour members are
 * defined here too, since they need the full GameObject and World types.
 */
#include "engine/core/GameObject.h"

#include "engine/core/World.h"

namespace engine {

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return World::Current().CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  size_t slash = nameOrPath.find('/');
  if (slash == std::string_view::npos) {
    for (auto& o : World::Current().Objects())
      if (!o->IsDestroyed() && o->activeInHierarchy() && o->name == nameOrPath) return o.get();
    return nullptr;
  }
  // "a/b/c" splits into the root name "a" and the rest "b/c", which that root's transform
  // resolves. A root without an active match does not end the search, so a later root of the same
  // name is still tried.
  std::string_view first = nameOrPath.substr(0, slash);
  for (GameObject* r : World::Current().Roots()) {
    if (r->name != first || !r->activeInHierarchy()) continue;
    if (Transform* t = r->transform()->Find(nameOrPath.substr(slash + 1)))
      if (t->gameObject()->activeInHierarchy()) return t->gameObject();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (auto& o : World::Current().Objects())
    if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag == tag) return o.get();
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto& o : World::Current().Objects())
    if (!o->IsDestroyed() && o->activeInHierarchy() && o->tag == tag) out.push_back(o.get());
  return out;
}

void GameObject::SetActive(bool on) {
  // The world changes the flag, so it is compared before and after the call: setting the value it
  // already has sends the parent no notice.
  bool was = activeSelf_;
  World::Current().SetObjectActive(this, on);
  if (was != activeSelf_ && transform_->parent()) transform_->parent()->NotifyChildrenChanged();
}

// Only the topmost ancestor's flag counts, so a child follows its root whatever its own flag says.
bool GameObject::keptAlive() const {
  const GameObject* g = this;
  while (g->transform_->parent()) g = g->transform_->parent()->gameObject();
  return g->keptAlive_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // Owner and list entry are set before the world is told, so code it runs on attachment can
  // already reach the object and find this component.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  World::Current().OnComponentAttached(this, raw);
}

void Destroy(GameObject* obj, float delay) {
  if (obj) World::Current().Destroy(obj, delay);
}
void Destroy(Component* c) {
  if (c) World::Current().Destroy(c);
}
void DontDestroyOnLoad(GameObject* obj) {
  if (obj) World::Current().KeepAlive(obj);
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }
const std::string& Component::name() const { return owner_->name; }
const std::string& Component::tag() const { return owner_->tag; }
bool Component::CompareTag(std::string_view t) const { return owner_ && owner_->tag == t; }

Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool on) { World::Current().SetBehaviourEnabled(this, on); }

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Behaviour::StartRoutine(Routine r) { return World::Current().StartRoutine(this, std::move(r)); }
void Behaviour::StopRoutine(const RoutineHandle& h) { World::Current().StopRoutine(h); }
void Behaviour::StopAllRoutines() { World::Current().StopAllRoutines(this); }

namespace {
// Both parameters are taken by value so that the coroutine frame holds them; a reference would
// dangle once Invoke had returned during the wait.
Routine DelayedCall(std::function<void()> fn, float delay) {
  co_await WaitForSeconds{delay};
  fn();
}
}  // namespace

RoutineHandle Behaviour::Invoke(std::function<void()> fn, float delay) {
  return StartRoutine(DelayedCall(std::move(fn), delay));
}

void Behaviour::SetExecutionOrder(int order) {
  if (order == executionOrder_) return;
  executionOrder_ = order;
  World::Current().ResortBehaviour(this);
}

}  // namespace engine
