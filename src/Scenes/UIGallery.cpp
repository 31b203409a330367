/*
 * Installs the UI toolkit, registers its gallery template and adds a scene that builds the gallery
 * when opened.
 */
#include "Scenes/UIGallery.h"

#include "Platform/Engine/Scene.h"
#include "Platform/UI/Gallery.h"
#include "Platform/UI/UI.h"

namespace Thrumbo {

void RegisterUIGallery() {
  Engine::UI::Install();
  Engine::UI::RegisterGalleryTemplate();
  Engine::SceneManager::Register("UIGallery", [](Engine::Scene&) { Engine::UI::BuildGallery(); });
}

}  // namespace Thrumbo
