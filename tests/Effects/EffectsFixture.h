#pragma once
// A scene with what the reward effects stand on: profile, audio and vibration services, the pools (the
// flying icons pre-filled), the effect layer on its overlay canvas with a coin and a diamond counter and
// their spend labels. Fresh engine, data folder, bus and tweens per test.
#include <gtest/gtest.h>

#include "Animation/MixSkinManager.h"
#include "Audio/AudioServices.h"
#include "Effects/AddItemEffectManager.h"
#include "Effects/EffectTemplates.h"
#include "Foundation/EventDispatcher.h"
#include "Foundation/Pooling/PoolingManager.h"
#include "Foundation/Random.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/UI.h"
#include "Support/EngineFixture.h"
#include "Support/TempDataDir.h"

namespace EffectsTest {

using Korvel::ObjectPool::ePoolName;
using Korvel::ObjectPool::PoolingManager;
using Korvel::UIManager::AddItemEffectManager;
using Korvel::UIManager::TypeEffect;

inline constexpr int kPreFill = 10;
inline constexpr Engine::Vec2 kCoinCounter{200, 650};
inline constexpr Engine::Vec2 kDiamondCounter{1080, 650};

class EffectsTest : public TestSupport::EngineTest {
 protected:
  TestSupport::TempDataDir dataDir;

  void SetUp() override {
    EngineTest::SetUp();
    Korvel::EventDispatcher::ClearAllListener();
    Tween::Manager::Reset();
    Engine::Screen::Reset();
    Engine::UI::Install();
    Engine::AudioOutput::Open();
    Korvel::Random::InitState(7);
  }
  void TearDown() override {
    Engine::Runtime::Reset();
    Tween::Manager::Reset();
    Korvel::EventDispatcher::ClearAllListener();
    Engine::AudioOutput::Close();
    EngineTest::TearDown();
  }

  // Everything in one build, so fields are set before anything wakes; one frame runs the start steps.
  // withProfile false: the profile lives elsewhere (on the keep-alive root).
  void BuildEffectsScene(bool withProfile = true) {
    {
      Engine::BuildScope scope;
      Engine::GameObject* services = Engine::GameObject::Create("Services");
      if (withProfile) profile = Engine::GameObject::Create("GameData", services)->AddComponent<GameData>();
      Korvel::Audio::CreateAudioServices(services);
      Engine::GameObject::Create("MixSkinManager", services)->AddComponent<Korvel::SpineAnimation::MixSkinManager>();
      Korvel::UIManager::RegisterEffectTemplates();
      pools = Engine::GameObject::Create("PoolingManager")->AddComponent<PoolingManager>();
      pools->Serializers.poolAsset = {{"ItemShowUI", ePoolName::ItemShowUI, {"Pooling/ItemShowUI"}, kPreFill}};
      effects = Korvel::UIManager::BuildItemEffectLayer();
      Engine::GameObject* layer = effects->gameObject();
      coinCounter = AddCounter(layer, "CoinCounter", kCoinCounter);
      diamondCounter = AddCounter(layer, "DiamondCounter", kDiamondCounter);
      effects->listPosShowItemEffect = {{ItemResourceType::Coin, coinCounter},
                                        {ItemResourceType::Diamond, diamondCounter}};
      coinLabel = Korvel::UIManager::BuildSpendLabel(layer, "CoinSpend", {0, 0}, {kCoinCounter.x, kCoinCounter.y - 80});
      effects->listPosShowItemSpendEffect = {{ItemResourceType::Coin, coinLabel}};
    }
    Frames(1);
    if (!withProfile) profile = GameData::Instance();
  }

  static Engine::UI::RectTransform* AddCounter(Engine::GameObject* parent, const char* name, Engine::Vec2 at) {
    auto* go = Engine::GameObject::Create(name, parent);
    auto* rect = go->AddComponent<Engine::UI::RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetAnchoredPosition(at);
    rect->SetSizeDelta({60, 60});
    return rect;
  }

  // Every icon of the pool that is out flying now.
  int Flying() const { return pools->CopyCount(ePoolName::ItemShowUI) - pools->IdleCount(ePoolName::ItemShowUI); }

  GameData* profile = nullptr;
  PoolingManager* pools = nullptr;
  AddItemEffectManager* effects = nullptr;
  Engine::UI::RectTransform* coinCounter = nullptr;
  Engine::UI::RectTransform* diamondCounter = nullptr;
  Korvel::UIManager::ItemSpendShowUIController* coinLabel = nullptr;
};

}  // namespace EffectsTest
