/*
 * Turns toast events into text on pooled items. An event's arguments become strings and go to
 * Show, which takes an idle item or instantiates one, activates it and starts it. There is no
 * separate busy flag: an item counts as free once its own game object is inactive, so hiding it is
 * what returns it to the pool.
 */
#include "Canvas/ToastMgr.h"

#include <string_view>

#include "Canvas/ToastDisplayItemController.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace {

// The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches the
// exact stored type, so a long or an unsigned value falls through to the empty string.
std::string AsText(const std::any& value) {
  if (const auto* s = std::any_cast<std::string>(&value)) return *s;
  if (const auto* c = std::any_cast<const char*>(&value)) return *c ? *c : "";
  if (const auto* v = std::any_cast<std::string_view>(&value)) return std::string(*v);
  if (const auto* i = std::any_cast<int>(&value)) return std::to_string(*i);
  if (const auto* f = std::any_cast<float>(&value)) return Engine::Log::detail::ToText(*f);
  if (const auto* d = std::any_cast<double>(&value)) return Engine::Log::detail::ToText(*d);
  if (const auto* b = std::any_cast<bool>(&value)) return *b ? "True" : "False";
  return {};
}

}  // namespace

void ToastMgr::Awake() {
  SingletonBehaviour::Awake();
  if (!IsAlive()) return;
  if (!posSpawnToast) posSpawnToast = gameObject();
}

void ToastMgr::OnEnable() {
  Korvel::EventDispatcher::RegisterListener(Korvel::EventID::ShowToast,
                                            Korvel::EventCallback(this, &ToastMgr::OnShowToast));
}

void ToastMgr::OnDisable() {
  Korvel::EventDispatcher::RemoveListener(Korvel::EventID::ShowToast,
                                          Korvel::EventCallback(this, &ToastMgr::OnShowToast));
}

void ToastMgr::OnShowToast(Engine::Component*, const Korvel::EventParams& params) {
  if (params.empty()) return;
  std::vector<std::string> mess;
  mess.reserve(params.size());
  for (const std::any& p : params) mess.push_back(AsText(p));
  Show(mess);
}

void ToastMgr::Show(const std::vector<std::string>& mess) {
  ToastDisplayItemController* item = GetToastDisplayItem();
  if (!item) return;
  // The item is made active before its trigger is set, since a reused one was left inactive by
  // Disable.
  item->gameObject()->SetActive(true);
  item->gameObject()->SetAsLastSibling();
  item->ShowToast(mess);
}

ToastDisplayItemController* ToastMgr::GetToastDisplayItem() {
  for (const auto& item : listToastDisplayItem)
    if (item && !item->gameObject()->activeSelf()) return item.get();
  Engine::GameObject* copy = Engine::Resources::Instantiate(itemTemplate, posSpawnToast.get());
  ToastDisplayItemController* item = copy ? copy->GetComponent<ToastDisplayItemController>() : nullptr;
  if (!item) {
    if (copy) {
      Engine::Log::Error(
          Engine::Log::Format("ToastMgr: template '{0}' has no ToastDisplayItemController", itemTemplate));
      // Without this, every failed request would leave another stray copy under the spawn parent.
      Engine::Destroy(copy);
    }
    return nullptr;
  }
  listToastDisplayItem.emplace_back(item);
  return item;
}
