#pragma once
// SdlRenderer — draws the UI toolkit's draw list with an SDL renderer (window or software surface).
//
//   SdlRenderer(renderer)         does not own the SDL renderer
//   Draw(list, clearColour)       clears, then every command: textured triangles (SDL geometry), tint and
//                                 alpha from the vertex colours, mask clips as clip rectangles; the list's
//                                 screen size is the renderer's output size in pixels. Textured triangles
//                                 larger than 128 x 128 pixels go to SDL in pieces (its software
//                                 rasteriser overflows on a full-screen picture)
//   textures                      decoded on first use (PNG files through SDL_image, pixel textures
//                                 uploaded), re-uploaded when their version changes, dropped when unused
//                                 for a while; a texture that fails to decode logs once and draws nothing
//   ReadPixels(w, h)              the output as straight RGBA8, top row first (screenshots)
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/UI/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine::Desktop {

class SdlRenderer {
 public:
  explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(const Engine::UI::DrawList& list, Engine::Color clear);
  bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba);
  size_t cachedTextures() const { return textures_.size(); }

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    uint64_t lastUsed = 0;
    bool failed = false;
  };
  SDL_Texture* TextureFor(const Engine::UI::Texture* texture);
  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, Cached> textures_;
  uint64_t frame_ = 0;
  std::vector<int> indices_;
  // Large textured triangles cut into pieces (see Draw).
  void Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth = 0);
  std::vector<SDL_Vertex> pieces_;
  std::vector<int> pieceIndices_;
};

}  // namespace Engine::Desktop
