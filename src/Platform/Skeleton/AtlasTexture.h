#pragma once
// AtlasTexture — the renderer's texture for a skeleton data's atlas, made once per data and shared by
// every component drawing it (the PNG is decoded by the renderer when first drawn).
//
//   AtlasTexture(data)   null for null data; valid while the caller holds it
#include <memory>

#include "Platform/Skeleton/SkeletonData.h"
#include "Platform/UI/Texture.h"

namespace Skeletal {

std::shared_ptr<Engine::UI::Texture> AtlasTexture(const std::shared_ptr<const SkeletonData>& data);

}  // namespace Skeletal
