#pragma once
// A fresh engine, screen, input, tweens and event bus for every UI-stack test, with a scene canvas whose
// own screen list names small recording screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "Canvas/BaseUI.h"
#include "Canvas/CanvasManager.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/Manager.h"
#include "Platform/UI/UI.h"
#include "Support/EngineFixture.h"
#include "Support/SourceTree.h"
#include "UI/UIFixture.h"

namespace CanvasTest {

using Korvel::UIManager::BaseUI;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::CanvasPrefAssets;
using Korvel::UIManager::eUIName;
using Korvel::UIManager::eUIType;
using Korvel::UIManager::UIArgs;

// The authored tables, found from this file so the checks run before any content build.
inline const std::filesystem::path kTables = TestSupport::SourceRoot() / "content/tables";

// A screen that remembers every Init and the arguments of the last one.
class RecordingScreen : public BaseUI {
 public:
  int inits = 0;
  UIArgs lastArgs;
  void Init(const UIArgs& args) override {
    ++inits;
    lastArgs = args;
  }
};

inline constexpr const char* kRecordingTemplate = "Test/RecordingScreen";

class CanvasFixture : public UITest::UIFixture {
 protected:
  void SetUp() override {
    UITest::UIFixture::SetUp();
    Engine::Resources::RegisterTemplate(kRecordingTemplate, [](Engine::GameObject& root) {
      root.AddComponent<Engine::UI::RectTransform>()->Stretch();
      root.AddComponent<RecordingScreen>();
    });
  }
  // A canvas with its stack; `items` is the scene's own list (null: none), `start` its start screens.
  static CanvasManager* MakeManager(std::shared_ptr<const CanvasPrefAssets> items, std::vector<eUIName> start = {}) {
    Engine::BuildScope build;
    Engine::GameObject* go = Engine::GameObject::Create("Canvas");
    go->AddComponent<Engine::UI::Canvas>();
    go->AddComponent<Engine::UI::CanvasScaler>();
    auto* manager = go->AddComponent<CanvasManager>();
    manager->Serializers = std::move(items);
    manager->startMenu = std::move(start);
    return manager;
  }

  // The recording screen listed under each given name and layer.
  static std::shared_ptr<CanvasPrefAssets> Recording(std::vector<std::pair<eUIName, eUIType>> names) {
    auto items = std::make_shared<CanvasPrefAssets>();
    for (auto [name, type] : names) items->uiAsset.push_back({"", name, type, kRecordingTemplate});
    return items;
  }

  static RecordingScreen* Rec(BaseUI* ui) { return dynamic_cast<RecordingScreen*>(ui); }
  static bool Shown(BaseUI* ui) { return ui && ui->gameObject()->activeSelf(); }
};

}  // namespace CanvasTest
