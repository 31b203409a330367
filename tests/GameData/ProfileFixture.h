#pragma once
// A fresh engine and an empty data folder per test, and a reading of the save files done here from the
// file format (XOR with the device identifier; names as decimal byte values), not through the store.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Storage.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace TestSupport {

class ProfileTest : public EngineTest {
 protected:
  TempDataDir dataDir;
  std::string key;

  void SetUp() override {
    EngineTest::SetUp();
    key = Engine::SystemInfo::deviceUniqueIdentifier();
  }

  GameData* MakeProfile(const char* name = "GameData") {
    return Engine::GameObject::Create(name)->AddComponent<GameData>();
  }

  std::string Xor(std::string data) const {
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(data[i] ^ key[i % key.size()]);
    return data;
  }
  std::string FileOf(const std::string& member) const {
    std::string name;
    for (char c : Xor(member)) name += std::to_string(static_cast<unsigned>(static_cast<uint8_t>(c)));
    return dataDir.File(name + ".dat");
  }
  bool HasFile(const std::string& member) const { return Engine::Storage::Exists(FileOf(member)); }
  // The plain JSON text of a key's file ("" when there is none).
  std::string Stored(const std::string& member) const {
    std::ifstream in(FileOf(member), std::ios::binary);
    return Xor(std::string(std::istreambuf_iterator<char>(in), {}));
  }
  void StoreRaw(const std::string& member, const std::string& plainText) const {
    std::ofstream(FileOf(member), std::ios::binary) << Xor(plainText);
  }
  int DatFileCount() const { return static_cast<int>(Engine::Storage::ListFiles({}, ".dat").size()); }
};

}  // namespace TestSupport
