#pragma once
// A fresh engine, screen and input for every UI test, with helpers to build a small canvas.
#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/UI.h"
#include "Support/EngineFixture.h"

namespace UITest {

class UIFixture : public TestSupport::EngineTest {
 protected:
  void SetUp() override {
    TestSupport::EngineTest::SetUp();
    Engine::UI::Install();
  }

  // A screen-space canvas at scale 1 that takes pointer hits.
  static Engine::UI::Canvas* MakeCanvas(const char* name = "Canvas") {
    auto* go = Engine::GameObject::Create(name);
    auto* canvas = go->AddComponent<Engine::UI::Canvas>();
    go->AddComponent<Engine::UI::GraphicRaycaster>();
    return canvas;
  }

  // A child rectangle with anchors both at `anchor`, pivot centre, placed at `position` with `size`.
  static Engine::UI::RectTransform* MakeRect(Engine::GameObject* parent, const char* name, Engine::Vec2 position,
                                             Engine::Vec2 size, Engine::Vec2 anchor = {0, 0}) {
    auto* go = Engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<Engine::UI::RectTransform>();
    rt->SetAnchors(anchor, anchor);
    rt->SetAnchoredPosition(position);
    rt->SetSizeDelta(size);
    return rt;
  }

  static Engine::UI::Image* MakeImage(Engine::GameObject* parent, const char* name, Engine::Rect screenRect) {
    auto* rt = MakeRect(parent, name, screenRect.center(), screenRect.size());
    return rt->gameObject()->AddComponent<Engine::UI::Image>();
  }

  static Engine::Rect WorldRect(const Engine::UI::RectTransform& rt) {
    Engine::Vec2 c[4];
    rt.GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (auto& p : c) {
      x0 = std::min(x0, p.x);
      x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
};

}  // namespace UITest
