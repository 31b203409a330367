#pragma once
// ATTPopup — the pre-permission screen of the tracking-permission step (scene singleton). Inert on this
// platform: ATT::IsOSReady() is false, so CheckATTReadly answers false and the screen never shows.
//
//   CheckATTReadly(callback)   false when the system is not ready to ask or the screen was shown before
//                              ("ShowedATT" = 1); otherwise queues callback, shows the screen, answers true
//   NextClick()                the screen's button: hides it and runs the queued callbacks
//   ShowedATT() / SetShowedATT(value)   the integer preference "ShowedATT" (1 once the screen was shown)
#include <functional>
#include <vector>

#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/Object.h"

class ATTPopup : public SingletonBehaviour<ATTPopup> {
 public:
  Engine::Ref<Engine::GameObject> attPreObject;
  std::vector<std::function<void()>> nextAction;

  bool CheckATTReadly(std::function<void()> callback);
  void NextClick();

  static bool ShowedATT();
  static void SetShowedATT(bool value);
};
