#pragma once
// VisualizerObjectController — one bar of the audio visualizer: its rectangle (the bar's width is its
// horizontal size) and its image (tinted by the visualizer).
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

namespace Korvel::Audio {

class VisualizerObjectController : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::RectTransform> MainRect;
  Engine::Ref<Engine::UI::Image> MainImg;
};

}  // namespace Korvel::Audio
