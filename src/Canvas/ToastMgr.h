#pragma once
// ToastMgr — shows short messages that any part of the game asks for over the event bus:
//   PostEvent(EventID::ShowToast, sender, {std::string("Success Reward")})   only the first string shows
//
//   Show(mess)              an idle item (GetToastDisplayItem), made active, ShowToast(mess)
//   GetToastDisplayItem()   the first inactive item; when all are busy, a new one from the item template
//                           under posSpawnToast. Several toasts can be up at once, one per item
//   Listens to ShowToast while enabled; an empty payload shows nothing. Arguments are taken as text:
//   strings as they are, numbers and booleans printed.
// Items are made on demand and reused, never destroyed. A scene singleton.
#include <string>
#include <vector>

#include "Foundation/EventCallback.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/GameObject.h"

class ToastDisplayItemController;

class ToastMgr : public SingletonBehaviour<ToastMgr> {
 public:
  Engine::Ref<Engine::GameObject> posSpawnToast;  // this object when not set
  std::string itemTemplate;                       // the toast item's template name
  std::vector<Engine::Ref<ToastDisplayItemController>> listToastDisplayItem;

  void Show(const std::vector<std::string>& mess);
  ToastDisplayItemController* GetToastDisplayItem();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnShowToast(Engine::Component* sender, const Korvel::EventParams& params);
};
