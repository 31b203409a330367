/*
 * Draws a UI draw list through an SDL renderer that the caller owns. Draw converts all vertices to
 * output pixels once, then goes through the commands in order, setting clip and blend mode for
 * each and fetching its texture from a cache. Textured triangles pass through Subdivide first,
 * while untextured ones go to SDL as they are. The frame counter dates each texture's last use,
 * and entries left idle too long are dropped at the end of Draw.
 */
#include "Platform/Desktop/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>

#include "Platform/Engine/Log.h"
#include "Platform/UI/Texture.h"

namespace Engine::Desktop {
namespace {
// About ten seconds at 60 frames a second.
constexpr uint64_t kEvictAfterFrames = 600;

// Clamps, then rounds to nearest: 0.5 gives 127.5 and becomes 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(Engine::Clamp01(v) * 255.0f)); }
}  // namespace

// The SDL renderer must still exist here, so callers end this object's life before they destroy
// it.
SdlRenderer::~SdlRenderer() {
  for (auto& [id, c] : textures_)
    if (c.texture) SDL_DestroyTexture(c.texture);
}

// Returns a texture that the cache owns, or null when it could not be made. Failures also refresh
// lastUsed, so a broken texture in steady use keeps its entry and is not tried or logged again
// every frame.
SDL_Texture* SdlRenderer::TextureFor(const Engine::UI::Texture* t) {
  Cached& c = textures_[t->id()];
  c.lastUsed = frame_;
  if (c.failed) return nullptr;
  if (c.texture && c.version == t->version()) return c.texture;

  // Pixels in memory take precedence over a file name.
  if (!t->pixels().empty()) {
    int w = 0, h = 0;
    // A texture of unchanged size is updated in place, which suits atlas pages that gain glyphs; a
    // new size needs a new texture.
    if (c.texture) SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
    if (!c.texture || w != t->width() || h != t->height()) {
      if (c.texture) SDL_DestroyTexture(c.texture);
      // ABGR8888 is R, G, B, A in memory on little-endian machines: the texture's own byte order.
      c.texture =
          SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, t->width(), t->height());
    }
    if (c.texture) SDL_UpdateTexture(c.texture, nullptr, t->pixels().data(), t->width() * 4);
  } else if (!t->file().empty()) {
    // Reached on first use or after a version change, so the old picture goes before the file is
    // read again.
    if (c.texture) SDL_DestroyTexture(c.texture);
    c.texture = nullptr;
    if (SDL_Surface* s = IMG_Load(t->file().string().c_str())) {
      c.texture = SDL_CreateTextureFromSurface(renderer_, s);
      SDL_FreeSurface(s);
    }
  }
  if (!c.texture) {
    c.failed = true;
    Engine::Log::Error(
        Engine::Log::Format("Renderer: texture '{0}' could not be made: {1}", t->file().string(), SDL_GetError()));
    return nullptr;
  }
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(c.texture, t->smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // Recorded after success, so the early return above trusts only a finished upload.
  c.version = t->version();
  return c.texture;
}

namespace {

// Below this many pixels a textured triangle stays whole.
constexpr float kMaxPieceArea = 128 * 128;

// Halves position, texture coordinate and colour alike, so the pieces show the same picture as the
// whole. The added 1 rounds colours up: 10 and 11 give 11.
SDL_Vertex Mid(const SDL_Vertex& a, const SDL_Vertex& b) {
  SDL_Vertex m;
  m.position = {(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2};
  m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2};
  m.color = {Uint8((a.color.r + b.color.r + 1) / 2), Uint8((a.color.g + b.color.g + 1) / 2),
             Uint8((a.color.b + b.color.b + 1) / 2), Uint8((a.color.a + b.color.a + 1) / 2)};
  return m;
}

}  // namespace

void SdlRenderer::Subdivide(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
  // Half the absolute cross product of two edges, so the winding does not matter.
  float area = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
               2;
  // Each level quarters the area. Half of a 1920 x 1080 picture is 1,036,800 pixels, and three
  // levels bring it to 16,200, under the limit of 16,384, in 64 pieces. The depth limit bounds the
  // recursion for huge triangles.
  if (area <= kMaxPieceArea || depth >= 8) {
    int first = int(pieces_.size());
    pieces_.push_back(a);
    pieces_.push_back(b);
    pieces_.push_back(c);
    pieceIndices_.insert(pieceIndices_.end(), {first, first + 1, first + 2});
    return;
  }
  // Three corner triangles and the middle one cover the original without gaps or overlap.
  SDL_Vertex ab = Mid(a, b), bc = Mid(b, c), ca = Mid(c, a);
  Subdivide(a, ab, ca, depth + 1);
  Subdivide(ab, b, bc, depth + 1);
  Subdivide(ca, bc, c, depth + 1);
  Subdivide(ab, bc, ca, depth + 1);
}

void SdlRenderer::Draw(const Engine::UI::DrawList& list, Engine::Color clear) {
  ++frame_;
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // untextured geometry blends by this

  // The list counts y up from the bottom; SDL counts it down from the top. Scale covers a list built for
  // a screen size that differs from the output (a resize between build and draw).
  float sx = list.screenSize().x > 0 ? outW / list.screenSize().x : 1.0f;
  // A list built 720 high on an output 1080 high gets a scale of 1.5; a zero size falls back to 1
  // and avoids a division by zero.
  float sy = list.screenSize().y > 0 ? outH / list.screenSize().y : 1.0f;
  std::vector<SDL_Vertex> vertices(list.vertices().size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const auto& v = list.vertices()[i];
    // With an output 720 high, y = 100 from the bottom becomes 620 from the top.
    vertices[i].position = {v.position.x * sx, float(outH) - v.position.y * sy};
    vertices[i].color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
    vertices[i].tex_coord = {v.uv.x, v.uv.y};
  }
  for (const auto& cmd : list.commands()) {
    if (cmd.indexCount == 0) continue;
    SDL_Texture* texture = nullptr;
    if (cmd.texture) {
      texture = TextureFor(cmd.texture);
      // Without its texture the command would draw as a solid coloured shape, so it is left out.
      if (!texture) continue;
    }
    if (cmd.clip) {
      const Engine::Rect& r = *cmd.clip;
      // Rounded outward so that partly covered edge pixels are kept.
      int x0 = int(std::floor(r.x * sx)), x1 = int(std::ceil(r.xMax() * sx));
      // The flip swaps the ends: on a 720-high output, y from 100 to 200 becomes 520 to 620.
      int y0 = int(std::floor(outH - r.yMax() * sy)), y1 = int(std::ceil(outH - r.y * sy));
      // An empty clip hides the whole command.
      if (x1 <= x0 || y1 <= y0) continue;
      SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Straight alpha: additive adds colour × alpha to what lies beneath and leaves the beneath's alpha.
    const SDL_BlendMode blend = cmd.blend == Engine::UI::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // Set for every command, because a texture shared by several commands keeps the mode of the
    // last one.
    if (texture)
      SDL_SetTextureBlendMode(texture, blend);
    else
      SDL_SetRenderDrawBlendMode(renderer_, blend);
    indices_.assign(list.indices().begin() + cmd.firstIndex, list.indices().begin() + cmd.firstIndex + cmd.indexCount);
    if (texture) {
      // SDL's software rasteriser overflows on large textured triangles (a full-screen picture crashes
      // it): draw those as smaller pieces of the same triangle.
      pieces_.clear();
      pieceIndices_.clear();
      for (size_t i = 0; i + 2 < indices_.size(); i += 3)
        Subdivide(vertices[size_t(indices_[i])], vertices[size_t(indices_[i + 1])], vertices[size_t(indices_[i + 2])]);
      SDL_RenderGeometry(renderer_, texture, pieces_.data(), int(pieces_.size()), pieceIndices_.data(),
                         int(pieceIndices_.size()));
    } else {
      // The indices count from the start of the whole list, so the full vertex array goes along
      // with each command.
      SDL_RenderGeometry(renderer_, texture, vertices.data(), int(vertices.size()), indices_.data(),
                         int(indices_.size()));
    }
  }
  // Leaves the renderer unclipped and blending normally for whoever draws next.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  for (auto it = textures_.begin(); it != textures_.end();) {
    // Last used in frame 100, a texture is dropped at the end of frame 701. An entry used in this
    // frame has age zero.
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// In a window this has to run before the frame is presented, since the back buffer's content is
// undefined afterwards.
bool SdlRenderer::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  if (width <= 0 || height <= 0) return false;
  rgba.assign(size_t(width) * size_t(height) * 4, 0);
  return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), width * 4) == 0;
}

}  // namespace Engine::Desktop
