/*
 * Registers a simple stage screen under a game scene's name when that name is still free. The
 * scene manager keeps only a builder, so the screen is put together when the scene is built, from
 * the mode and theme selected by then, and its one button goes home through SceneLoadManager.
 */
#include "Scenes/PlaceholderScenes.h"

#include <string>

#include "Canvas/AndroidBackButton.h"
#include "Canvas/CanvasManager.h"
#include "Canvas/ScreenKit.h"
#include "Flow/ModeSelect.h"
#include "Flow/SceneLoadManager.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Scenes/Templates/SceneCanvas.h"

namespace Thrumbo {
namespace {

using namespace Thrumbo::Kit;

void BuildPlaceholder(const std::string& title) {
  Templates::BuildSceneCamera();
  // The empty list gives the canvas no starting screen; the panel, labels and button below go
  // straight into its SafeArea object, which is looked up by name.
  Korvel::UIManager::CanvasManager* canvas = Templates::BuildSceneCanvas({});
  Engine::GameObject* safe = canvas->gameObject()->Find("SafeArea");
  Panel(safe, {.name = "Backdrop", .color = {0.16f, 0.12f, 0.30f, 1}, .raycast = false, .stretch = true});
  Label(safe, {.name = "Title", .text = title, .size = 64, .at = {0, 160}, .box = {1600, 100}});
  std::string detail = std::string("Mode ") + Engine::EnumName(Flow::SelectedMode()) + ", theme " +
                       Engine::EnumName(GameData::stateSelect) + ": this stage is still being built.";
  Label(safe, {.name = "Detail", .text = detail, .size = 36, .bold = false, .at = {0, 40}, .box = {1600, 80}});
  Engine::UI::Button* home = Button(safe, {.name = "BackHomeBtn",
                                           .text = "Back home",
                                           .art = "Buttons/ButtonGreen",
                                           .fallback = kGreen,
                                           .at = {0, -140},
                                           .box = {420, 130}});
  home->onClick.AddListener([] {
    // The loader is looked up at the click, not when the scene is built. This builder creates no
    // services, so without a loader the click does nothing.
    if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->LoadSceneHome(true);
  });
  home->gameObject()->AddComponent<Korvel::UIManager::AndroidBackButton>();
}

void RegisterIfMissing(const std::string& name, std::string title) {
  // The first registration wins: a name that already has a builder keeps it, which is why the
  // order of calls matters.
  if (Engine::SceneManager::IsRegistered(name)) return;
  // The title is captured by value because the builder runs after this function has returned and
  // its parameter is gone.
  Engine::SceneManager::Register(name, [title](Engine::Scene&) { BuildPlaceholder(title); });
}

}  // namespace

void RegisterPlaceholderScenes() { RegisterIfMissing("GamePlayBeat", "Beat stage"); }

}  // namespace Thrumbo
