#pragma once
// Component — behaviour attached to a scene object. Override the steps you need:
//
//   Awake()        creation: when added to an active object, or when its object first becomes active
//   OnEnable()     after Awake, and whenever the component or its object becomes active again
//   Start()        in the first frame it is active, before its first Update
//   Update() / LateUpdate() / FixedUpdate()   per frame (fixed: per physics step)
//   OnDisable()    when it or its object stops being active (its sequences stop first)
//   OnDestroy()    when destroyed, after OnDisable
//   OnApplicationFocus(bool) / OnApplicationPause(bool) / OnApplicationQuit()
//
// The order is fixed in one place (Runtime.cpp): parents before children, components in the order added.
// An exception that leaves a step is caught by the engine, logged with the object's name, and the frame goes on.
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

namespace Engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const;
  const std::string& name() const override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Timed sequences owned by this component (see Routine.h).
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine coroutine);
  void StopAllCoroutines();
  int RunningCoroutineCount() const;

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Lifecycle steps.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Engine bookkeeping; not for game code.
  struct LifeFlags {
    bool awoken = false;
    bool enabledCalled = false;  // OnEnable ran without a matching OnDisable
    bool started = false;
  };
  LifeFlags& lifeFlags() { return flags_; }
  void AttachTo(GameObject* owner) { gameObject_ = owner; }
  void MarkDestroyed() { MarkDead(); }
  std::vector<uint64_t>& sequenceIds() { return sequences_; }

 private:
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  LifeFlags flags_;
  std::vector<uint64_t> sequences_;
};

}  // namespace Engine

#include "Platform/Engine/GameObject.h"
