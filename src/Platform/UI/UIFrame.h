#pragma once
// UIFrame — the frame's picture as a draw list, built once per frame in the Render phase.
//
//   BuildDrawList(out)     world renderers through Camera::main(), then every canvas in drawing order
//   CurrentDrawList()      the list built by the last frame (valid until the next frame's Render phase)
//   ClearColor()           the main camera's background colour (black without a camera)
//
// Graphics of zero size or zero alpha add nothing; mask clips travel with each command.
#include "Platform/Engine/Math.h"
#include "Platform/UI/DrawList.h"

namespace Engine::UI {

void BuildDrawList(DrawList& out);
const DrawList& CurrentDrawList();
DrawList& MutableCurrentDrawList();
Color ClearColor();

}  // namespace Engine::UI
