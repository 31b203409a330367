/*
 * Builds sprites either in code or from a PNG with an optional JSON sidecar. Load registers
 * LoadPng with the resource store and asks the store for the path; LoadPng checks the file and its
 * header size, reads the sidecar over a set of defaults and ends in Create. A bad picture gives
 * null, while a bad sidecar is logged and the sprite keeps its defaults.
 */
#include "Platform/UI/Sprite.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Engine::UI {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<const Texture> texture, Rect rect, Vec2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
  auto s = std::make_shared<Sprite>();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  // Zero and negative scales become 100, which also covers values read from a sidecar.
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s->border_ = border;
  return s;
}

// A rect at (64, 0) of 32x32 in a 128x64 texture gives (0.5, 0) here and (0.75, 0.5) from uvMax.
// Without a usable texture size the pair spans the whole texture, and nothing is divided by zero.
Vec2 Sprite::uvMin() const {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {0, 0};
  return {rect_.x / texture_->width(), rect_.y / texture_->height()};
}

Vec2 Sprite::uvMax() const {
  if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return {1, 1};
  return {rect_.xMax() / texture_->width(), rect_.yMax() / texture_->height()};
}

namespace {
// The renderer decodes a picture whole: its header's size is checked first, so a small file claiming
// 30000x30000 never costs gigabytes. The game's largest pictures are 1920x1080.
constexpr int kMaxSide = 8192;
// Both limits apply: 8192x2048 is exactly this many pixels and passes, 8192x4096 passes the side
// limit but fails here.
constexpr int64_t kMaxPixels = 4096 * 4096;

std::shared_ptr<const Sprite> LoadPng(const std::filesystem::path& file) {
  std::string why;
  if (!Files::CheckRegular(file, Files::kImageCap, &why)) {
    Log::Error(Log::Format("Sprite: '{0}' cannot be read ({1})", file.string(), why));
    return nullptr;
  }
  auto size = Texture::ReadPngSize(file);
  if (!size) {
    Log::Error(Log::Format("Sprite: '{0}' is not a readable PNG", file.string()));
    return nullptr;
  }
  // The cast widens the product to 64 bits before it is compared.
  if (size->first > kMaxSide || size->second > kMaxSide || int64_t(size->first) * size->second > kMaxPixels) {
    Log::Error(Log::Format("Sprite: '{0}' claims {1}x{2} pixels, more than a picture may have ({3} a side, {4} in all)",
                           file.string(), size->first, size->second, kMaxSide, kMaxPixels));
    return nullptr;
  }
  auto texture = Texture::FromFile(file, size->first, size->second);
  Vec2 pivot{0.5f, 0.5f};
  float ppu = 100.0f;
  SpriteBorder border;
  auto sidecar = file;
  // Replaces ".png" whole, so Panel.png looks for Panel.sprite.json beside it.
  sidecar.replace_extension(".sprite.json");
  std::error_code ec;
  // With the error code overload a failed lookup does not throw; it counts as no sidecar.
  if (std::filesystem::exists(sidecar, ec)) {
    std::optional<nlohmann::json> json;
    // A failed read and a failed parse both leave json empty, with the reason in why for the one
    // log line below.
    if (auto text = Files::ReadRegular(sidecar, Files::kAtlasCap, &why)) json = Json::Parse(*text, &why);
    if (!json) Log::Error(Log::Format("Sprite: '{0}' is not valid JSON ({1})", sidecar.string(), why));
    if (json && json->is_object()) {
      // Overwrites only what is valid: a missing key or an array of the wrong length changes
      // nothing, and an entry that is not a number keeps its default. A pivot of [0.2, "a"] gives
      // (0.2, 0.5).
      auto read = [&](const char* key, float* out, size_t n) {
        auto it = json->find(key);
        if (it == json->end() || !it->is_array() || it->size() != n) return;
        for (size_t i = 0; i < n; ++i)
          if ((*it)[i].is_number()) out[i] = (*it)[i].get<float>();
      };
      float b[4] = {0, 0, 0, 0};
      read("border", b, 4);
      border = {b[0], b[1], b[2], b[3]};
      float p[2] = {pivot.x, pivot.y};
      read("pivot", p, 2);
      pivot = {p[0], p[1]};
      if (auto it = json->find("pixelsPerUnit"); it != json->end() && it->is_number()) ppu = it->get<float>();
    }
  }
  auto sprite = Sprite::Create(texture, Rect(0, 0, float(size->first), float(size->second)), pivot, ppu, border);
  sprite->name = file.stem().string();
  return sprite;
}
}  // namespace

void Sprite::RegisterLoader() {
  static std::once_flag once;
  // Load comes through here on every call, so the registration is guarded to happen once, also
  // across threads.
  std::call_once(once, [] { Resources::RegisterLoader<Sprite>({".png"}, LoadPng); });
}

std::shared_ptr<const Sprite> Sprite::Load(const std::string& path) {
  RegisterLoader();
  return Resources::Load<Sprite>(path);
}

}  // namespace Engine::UI
