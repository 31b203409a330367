#pragma once
// NewVersionChecker, NewVersionUpdatePopup — the player is asked to update when the remote configuration
// lists app versions and the running one is not among them.
//
//   NewVersionChecker (scene singleton, kept with the services)
//     Start          waits (a frame at a time) for the remote configuration, then shows
//                    newVersionUpdatePopup if NewVersionAvailable()
//     NewVersionAvailable() / StoreLinkGame()   the ad facade's answers, read from the same StoreConfig
//                    (that folder builds on this one): a non-empty ListVersion without the running
//                    version; the game's store page
//   NewVersionUpdatePopup (the popup, on the start-up overlay canvas)
//     first start    forceUpdate = StoreConfig.ForceUpdate; the "later" button shows only when not forced
//     shown          game time stops (GamePause); hidden: it runs again once no other start-up popup
//                    holds it
//     UpdateClick()  opens the store page through the engine's safe opener (a remote link: anything but
//                    http(s) or a store scheme is refused there); hides the popup unless forced
//     LaterClick()   hides it
#include <string>

#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Routine.h"

namespace Engine::UI {
class Button;
}

class NewVersionUpdatePopup : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Button> updateBtn;
  Engine::Ref<Engine::UI::Button> laterBtn;
  bool forceUpdate = false;
  float currentTimeScale = 1;

  bool IsShowing() const;
  void Show();
  void Hide();
  void UpdateClick();
  void LaterClick();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool timeStopped_ = false;
};

class NewVersionChecker : public SingletonBehaviour<NewVersionChecker> {
 public:
  Engine::Ref<NewVersionUpdatePopup> newVersionUpdatePopup;

  static bool NewVersionAvailable();
  static std::string StoreLinkGame();

  void Start() override;

 private:
  Engine::Routine CheckWhenConfigured();
};
