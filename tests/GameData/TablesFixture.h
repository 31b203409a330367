#pragma once
// A fresh profile folder plus a fresh remote store start-up per test, and small character tables and
// remote lists made in code.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "FirebaseServices/Core/FirebaseInstance.h"
#include "FirebaseServices/FirebaseMessaging.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "GameData/CharacterResourceData.h"
#include "GameData/GameConfig.h"
#include "GameData/ProfileFixture.h"
#include "Platform/Vendors/Firebase/Testing.h"

namespace TablesTests {

namespace Firebase = Vendors::Firebase;
using Korvel::FirebaseService::FirebaseRemote;
using GameModeName = AnalyticID::GameModeName;

class TablesTest : public TestSupport::ProfileTest {
 protected:
  // One frame, then whatever the remote store's completion thread was handed has finished.
  static void Frame() {
    Engine::Runtime::Step(1.0 / 60.0);
    Firebase::Testing::WaitForCompletions();
  }
  static bool FramesUntilRemoteData(int maxFrames = 30) {
    for (int i = 0; i < maxFrames && !RemoteDataArrived(); ++i) Frame();
    return RemoteDataArrived();
  }
  static void Serve(const std::string& document) { Firebase::Testing::SetServerDocument(document); }
  static bool RemoteDataArrived() { return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }

  // Characters 0 … count−1, named C<k>, with no pictures.
  static std::shared_ptr<const CharacterResourceData> Characters(int count) {
    auto table = std::make_shared<CharacterResourceData>();
    for (int k = 0; k < count; ++k) {
      CharacterResourceInfo info;
      info.Name = "C" + std::to_string(k);
      table->ListCharacterResourceInfo.Add(k, info);
    }
    return table;
  }
  // (Id, RewardAdCount) pairs.
  static std::vector<ItemBeatCharacter> List(std::initializer_list<std::pair<int, int>> items) {
    std::vector<ItemBeatCharacter> out;
    for (auto [id, count] : items) out.push_back({id, count});
    return out;
  }

  // The profile, a remote store with these default lists, and the content configuration over `characters`.
  struct Services {
    GameData* profile;
    FirebaseRemote* remote;
    GameConfig* config;
  };
  Services MakeServices(std::vector<ItemBeatCharacter> normalDefaults, std::vector<ItemBeatCharacter> horrorDefaults,
                        std::shared_ptr<const CharacterResourceData> characters) {
    Engine::BuildScope build;
    Services s{};
    s.profile = MakeProfile();
    s.remote = Engine::GameObject::Create("FirebaseRemote")->AddComponent<FirebaseRemote>();
    s.remote->itemBeatCharacterConfigDF.listItemBeatCharacter = std::move(normalDefaults);
    s.remote->itemBeatHorrorCharacterConfigDF.listItemBeatCharacter = std::move(horrorDefaults);
    s.config = Engine::GameObject::Create("GameConfig")->AddComponent<GameConfig>();
    s.config->CharacterResourceData = AssetRef<CharacterResourceData>(std::move(characters));
    return s;
  }
};

}  // namespace TablesTests
