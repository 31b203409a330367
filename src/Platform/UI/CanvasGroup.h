#pragma once
// CanvasGroup — alpha and input switches for a whole subtree.
//
//   alpha              0–1, multiplied into every graphic below (and into nested groups)
//   interactable       false: buttons below act disabled
//   blocksRaycasts     false: nothing below is hit (clicks go through to what lies beneath)
//   ignoreParentGroups this group does not inherit the groups above it
#include "Platform/UI/Behaviour.h"

namespace Engine::UI {

class CanvasGroup : public Behaviour {
 public:
  BehaviourKind kind() const override { return BehaviourKind::CanvasGroup; }
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

}  // namespace Engine::UI
