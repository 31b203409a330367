#pragma once
// EffectTemplates — the templates the reward effects and the visualizer copy, registered in the resource
// store under the names "PoolingTable" and the scenes use:
//
//   "Pooling/ItemRewardUIShow"   the reward panel (ItemShowUIController on a glowing disc)
//   "Pooling/ItemShowUI"         a flying UI icon (ItemShowUIController)
//   "Pooling/ItemShowSprite"     a world-space icon (ItemShowSpriteController, a sprite renderer)
//   "Effects/VisualizerBar"      one bar of the audio visualizer (VisualizerObjectController)
//   BuildItemEffectLayer()       the manager on its own overlay canvas ("ItemEffect"), with the rectangle the
//                                icons fly in (stretched) and the reward panels' place (the centre); a scene
//                                adds its counters and labels to listPosShowItemEffect / ...SpendEffect
//   BuildSpendLabel(parent, ...) a floating spend/earn label placed by a scene (ItemSpendShowUIController)
//   LoadEffectCurves(manager)    the two flight curves from "Effects/ItemEffectCurves" (missing: linear)
//   LoadVisualizerGradient()     the bars' colours from "Effects/VisualizerGradient" (missing: white)
//
// RegisterEffectTemplates() is safe to call more than once.
#include <string>

#include "Platform/Engine/Gradient.h"
#include "Platform/Engine/Math.h"

namespace Engine {
class GameObject;
}

namespace Korvel::UIManager {

class AddItemEffectManager;
class ItemSpendShowUIController;

inline constexpr const char* kVisualizerBarTemplate = "Effects/VisualizerBar";

void RegisterEffectTemplates();
AddItemEffectManager* BuildItemEffectLayer();
ItemSpendShowUIController* BuildSpendLabel(Engine::GameObject* parent, const std::string& name, Engine::Vec2 anchor,
                                           Engine::Vec2 at);
void LoadEffectCurves(AddItemEffectManager& manager);
Engine::Gradient LoadVisualizerGradient();

}  // namespace Korvel::UIManager
