// A canvas of 500 widgets (panels with grid layouts, sliced and filled images, labels, buttons, masks):
// layout and the draw list, hit testing, and a whole frame with pointer movement. Goal: under 1 ms a frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/UI.h"

namespace {
using namespace Engine::UI;
using Engine::Vec2;

// 20 panels × (1 panel image + 1 title + 18 cells, each cell an image with a label on every other one and
// every third one a button) ≈ 500 graphics.
int BuildCanvas() {
  Engine::Runtime::Reset();
  Engine::Screen::SetSize(1920, 1080);
  Engine::UI::Install();
  static auto font = [] {
    auto file = std::filesystem::temp_directory_path() / "thrumbo-bench-font.ttf";
    std::ofstream(file, std::ios::binary).write("\0\1\0\0", 4);
    return Font::FromFile(file);
  }();
  auto panelSprite =
      Sprite::Create(Texture::FromPixels(48, 48, {}), {0, 0, 48, 48}, {0.5f, 0.5f}, 100, {12, 12, 12, 12});
  auto* root = Engine::GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler->referenceResolution = {1280, 720};
  scaler->matchWidthOrHeight = 0.5f;
  root->AddComponent<GraphicRaycaster>();
  int graphics = 0;
  for (int p = 0; p < 20; ++p) {
    auto* panelGo = Engine::GameObject::Create("Panel", root);
    auto* rt = panelGo->AddComponent<RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({70.0f + (p % 5) * 250.0f, 90.0f + (p / 5) * 175.0f});
    rt->SetSizeDelta({240, 165});
    auto* img = panelGo->AddComponent<Image>();
    img->sprite = panelSprite;
    img->type = Image::Type::Sliced;
    if (p % 2) panelGo->AddComponent<RectMask>();
    auto* grid = panelGo->AddComponent<GridLayoutGroup>();
    grid->cellSize = {36, 36};
    grid->spacing = {4, 4};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 6;
    auto* title = Engine::GameObject::Create("Title", panelGo)->AddComponent<Text>();
    title->font = font;
    title->text = "Panel " + std::to_string(p);
    graphics += 2;
    for (int c = 0; c < 18; ++c) {
      auto* cellGo = Engine::GameObject::Create("Cell", panelGo);
      cellGo->AddComponent<RectTransform>();
      auto* cell = cellGo->AddComponent<Image>();
      cell->sprite = panelSprite;
      cell->type = c % 4 == 0 ? Image::Type::Filled : Image::Type::Sliced;
      cell->SetFillAmount(0.3f + 0.04f * c);
      ++graphics;
      if (c % 3 == 0) cellGo->AddComponent<Button>();
      if (c % 2 == 0) {
        auto* labelGo = Engine::GameObject::Create("Label", cellGo);
        labelGo->AddComponent<RectTransform>()->Stretch();
        auto* label = labelGo->AddComponent<Text>();
        label->font = font;
        label->text = std::to_string(c);
        label->raycastTarget = false;
        ++graphics;
      }
    }
  }
  Engine::Runtime::Step(1.0 / 60.0);
  return graphics;
}

void BM_LayoutAndDrawList(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  int graphics = BuildCanvas();
  DrawList list;
  for (auto _ : state) {
    BuildDrawList(list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["graphics"] = graphics;
  state.counters["triangles"] = double(list.triangleCount());
  Engine::Runtime::Reset();
}
BENCHMARK(BM_LayoutAndDrawList)->Unit(benchmark::kMicrosecond);

void BM_RaycastAll(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  BuildCanvas();
  std::vector<RaycastResult> hits;
  int i = 0;
  for (auto _ : state) {
    Vec2 p{float((i * 389) % 1920), float((i * 241) % 1080)};
    ++i;
    EventSystem::current().RaycastAll(p, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_RaycastAll)->Unit(benchmark::kMicrosecond);

// One frame as the window runs it: a pointer move (hover, enter/exit), every component step, the draw list.
void BM_FrameWithPointer(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  BuildCanvas();
  int i = 0;
  for (auto _ : state) {
    Vec2 p{float((i * 389) % 1920), float((i * 241) % 1080)};
    ++i;
    Engine::Input::QueuePointer(Engine::PointerAction::Move, Engine::Input::kMousePointer, p);
    Engine::Runtime::Step(1.0 / 60.0);
  }
  Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWithPointer)->Unit(benchmark::kMicrosecond);

// A frame carrying N pointer events (taps, drags and moves all over the canvas, as a long input script or a
// burst of touches brings): the frame's cost grows in step with N. Goal: linear (the BigO line), 2,000
// events under 0.3 s over 500 graphics (a 2,000-line script frame once took 24 s).
void BM_FrameWithManyEvents(benchmark::State& state) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  BuildCanvas();
  const int n = int(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      Vec2 p{float((i * 389) % 1920), float((i * 241) % 1080)};
      const auto action = i % 4 == 0   ? Engine::PointerAction::Down
                          : i % 4 == 3 ? Engine::PointerAction::Up
                                       : Engine::PointerAction::Move;
      Engine::Input::QueuePointer(action, Engine::Input::kMousePointer, p);
      if (i % 4 == 1) Engine::Input::QueueKey(Engine::KeyCode::Escape, true);
    }
    Engine::Runtime::Step(1.0 / 60.0);
  }
  state.SetComplexityN(n);
  Engine::Runtime::Reset();
}
BENCHMARK(BM_FrameWithManyEvents)->Arg(200)->Arg(2000)->Arg(20000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
