#pragma once
// UI — the engine's UI toolkit, headless and testable without a window. This header is its index.
//
//   Install()             registers the resource loaders (".png" sprites, ".ttf" fonts) and the engine
//                         systems: input (EarlyUpdate −100), pointer events (EarlyUpdate 0), animators
//                         (Update 50) and the frame's draw list (Render 0). Safe to call more than once.
//
// Layout     RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask / Mask, LayoutGroup (grid,
//            horizontal, vertical), LayoutElement
// Drawing    Graphic (base), Image, Text, Font, Outline / Shadow, Sprite, Texture, DrawList, UIFrame,
//            Camera, WorldRenderer / SpriteRenderer
// Input      Input (keys, back key, pointer queue), EventSystem (RaycastAll, pointer events),
//            EventHandlers, EventTrigger, Button, ScrollRect, Draggable (carry an item, report the drop)
// Animation  AnimationClip, AnimatorController, Animator, AnimationEventReceiver, UITweens
#include "Platform/UI/AnimationEventReceiver.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Camera.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Draggable.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/EventTrigger.h"
#include "Platform/UI/Font.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Input.h"
#include "Platform/UI/LayoutGroup.h"
#include "Platform/UI/RectMask.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIFrame.h"
#include "Platform/UI/UITweens.h"
#include "Platform/UI/WorldRenderer.h"

namespace Engine::UI {
void Install();
}
