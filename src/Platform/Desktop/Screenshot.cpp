// Offscreen drawing and PNG files: SDL's software renderer over a plain surface needs no display.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "Platform/Desktop/Desktop.h"
#include "Platform/Desktop/SdlFontBackend.h"
#include "Platform/Desktop/SdlRenderer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/UIFrame.h"

namespace Engine::Desktop {

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  if (!ok) Log::Error(Log::Format("Screenshot: '{0}' could not be written: {1}", path, IMG_GetError()));
  return ok;
}

bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!s) return false;
  width = s->w;
  height = s->h;
  rgba.resize(size_t(width) * size_t(height) * 4);
  SDL_LockSurface(s);
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba.data() + size_t(y) * size_t(width) * 4, static_cast<uint8_t*>(s->pixels) + y * s->pitch, size_t(width) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

bool SaveScreenshot(const std::string& path) {
  SdlFontBackend::Install();
  int w = Screen::width(), h = Screen::height();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!target) {
    Log::Error(Log::Format("Screenshot: no {0}x{1} surface: {2}", w, h, SDL_GetError()));
    return false;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  bool ok = false;
  if (renderer) {
    {
      SdlRenderer draw(renderer);
      draw.Draw(UI::CurrentDrawList(), UI::ClearColor());
      SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    ok = IMG_SavePNG(target, path.c_str()) == 0;
    if (!ok) Log::Error(Log::Format("Screenshot: '{0}' could not be written: {1}", path, IMG_GetError()));
  } else {
    Log::Error(Log::Format("Screenshot: no software renderer: {0}", SDL_GetError()));
  }
  SDL_FreeSurface(target);
  if (ok) Log::Info(Log::Format("Screenshot written to {0}", path));
  return ok;
}

}  // namespace Engine::Desktop
