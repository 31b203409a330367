#pragma once
// SkeletonJson — reads the skeleton file format (README.md) into a SkeletonData. Internal to the module;
// use SkeletonData::Load or SkeletonData::FromJson.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "Platform/Engine/Math.h"
#include "Platform/Skeleton/SkeletonData.h"

namespace Skeletal {

class SkeletonJson {
 public:
  // Null on failure, with the first problem in `error`.
  static std::shared_ptr<SkeletonData> Parse(const nlohmann::json& json, const std::filesystem::path& folder,
                                             const std::string& resourceFolder, std::string& error);
  static std::optional<Engine::Color> ParseColor(const std::string& text);
};

}  // namespace Skeletal
