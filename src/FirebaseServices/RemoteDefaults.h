#pragma once
// The shipped default records and the store object the splash scene carries.
//
//   kRemoteDefaultsFolder                 "RemoteDefaults": one "<Record>.json" per key in the resource store
//   LoadRemoteDefaults(store)             fills every ...DF record from its file; a missing or malformed
//                                         file logs one line and leaves a fresh record
//   CreateRemoteStore(parent)             an object "FirebaseRemote" under parent with the store (defaults
//                                         loaded before it wakes) and the messaging listener
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Korvel::FirebaseService {

class FirebaseRemote;

inline constexpr std::string_view kRemoteDefaultsFolder = "RemoteDefaults";

void LoadRemoteDefaults(FirebaseRemote& store);
FirebaseRemote* CreateRemoteStore(Engine::GameObject* parent);

}  // namespace Korvel::FirebaseService
