#include "FirebaseServices/RemoteDefaults.h"

#include <string>

#include "FirebaseServices/FirebaseMessaging.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Korvel::FirebaseService {
namespace {

template <class Record>
void LoadDefault(const char* name, Record& out) {
  const std::string path = std::string(kRemoteDefaultsFolder) + "/" + name;
  std::optional<nlohmann::json> json = Engine::Resources::LoadJson(path);
  if (!json) {
    out = Record{};
    return;  // the resource store has logged the missing or malformed file
  }
  std::string error;
  if (!Engine::Json::TryRead(*json, out, &error)) {
    Engine::Log::Error(Engine::Log::Format("Remote default {0} does not read as its record: {1}", path, error));
    out = Record{};
  }
}

}  // namespace

void LoadRemoteDefaults(FirebaseRemote& store) {
#define FIREBASE_REMOTE_LOAD_(Record, live) LoadDefault(#Record, store.live##DF);
  FIREBASE_REMOTE_KEYS(FIREBASE_REMOTE_LOAD_)
#undef FIREBASE_REMOTE_LOAD_
}

FirebaseRemote* CreateRemoteStore(Engine::GameObject* parent) {
  // The store reads its default records when it wakes, so they go in before the build closes.
  Engine::BuildScope build;
  Engine::GameObject* object = Engine::GameObject::Create("FirebaseRemote", parent);
  FirebaseRemote* store = object->AddComponent<FirebaseRemote>();
  LoadRemoteDefaults(*store);
  object->AddComponent<FirebaseMessaging>();
  return store;
}

}  // namespace Korvel::FirebaseService
