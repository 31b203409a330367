// Offscreen drawing and PNG files: SDL's software renderer over a plain surface needs no display.
#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "Platform/Desktop/Desktop.h"
#include "Platform/Desktop/SdlFontBackend.h"
#include "Platform/Desktop/SdlRenderer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Screen.h"
#include "Platform/UI/UIFrame.h"

namespace Engine::Desktop {
namespace {

// Counts shots that failed, whichever path took them: SaveScreenshot adds to it directly, and the
// window's SaveRendered adds through CountFailedScreenshot. SavePng and WritePng report failure by
// their result and leave the counting to the caller, so one lost picture counts once.
std::atomic<int> gFailedShots{0};
// The initialiser runs during static initialisation, so the hook is registered before main and an
// engine reset sets the count back to zero.
const int kReset = Runtime::AddResetHook("Screenshot failures", Runtime::kResetEngine, [] { gFailedShots = 0; });

// The PNG is encoded into memory and then written with every step checked: SDL's file writer does not
// report a write that fails once its buffer is handed over (a full disk gave "written" for a lost file).
size_t AppendToVector(SDL_RWops* rw, const void* data, size_t size, size_t count) {
  // The callbacks are plain function pointers and cannot capture, so the target vector travels in
  // the stream's own data pointer.
  auto* out = static_cast<std::vector<uint8_t>*>(rw->hidden.unknown.data1);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size * count);
  // SDL expects the number of objects here, not bytes: 100 objects of 4 bytes append 400 bytes and
  // return 100.
  return count;
}

// Appends the encoded picture to png, which must outlive the call because the stream holds a bare
// pointer to it. The stream can only grow at its end.
bool EncodePng(SDL_Surface* surface, std::vector<uint8_t>& png) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return false;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &png;
  rw->size = [](SDL_RWops* r) -> Sint64 {
    return Sint64(static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1)->size());
  };
  // The requested offset is ignored and the answer is the current end, since each write appends.
  rw->seek = [](SDL_RWops* r, Sint64, int) -> Sint64 {
    return Sint64(static_cast<std::vector<uint8_t>*>(r->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = AppendToVector;
  // Passing 1 to IMG_SavePNG_RW below makes it close the stream, and this callback then frees it;
  // freeing rw again here would be a double free.
  rw->close = [](SDL_RWops* r) -> int {
    SDL_FreeRW(r);
    return 0;
  };
  return IMG_SavePNG_RW(surface, rw, 1) == 0;
}

// On failure, why holds the system's reason; on success it is left untouched.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes, std::string& why) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return why = std::strerror(errno), false;
  size_t done = 0;
  while (done < bytes.size()) {
    // A write may take part of the data. If 65,536 of 100,000 bytes go through, the next turn
    // starts at offset 65,536 with 34,464 left.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal interrupted the call before it wrote anything, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The reason is read before close, which may overwrite errno. A write of zero bytes sets no
      // errno, so it is reported as an I/O error instead of looping forever.
      why = std::strerror(n < 0 ? errno : EIO);
      ::close(fd);
      return false;
    }
    done += size_t(n);
  }
  // Some file systems report a delayed write error at close, so its result decides success too.
  if (::close(fd) != 0) return why = std::strerror(errno), false;
  return true;
}

// Encodes and writes; one error line when the file is not there whole.
bool SavePng(SDL_Surface* surface, const std::string& path) {
  std::vector<uint8_t> png;
  std::string why;
  bool ok = EncodePng(surface, png);
  if (!ok) why = IMG_GetError();
  if (ok) ok = WriteFile(path, png, why);
  if (!ok) Log::Error(Log::Format("Screenshot: '{0}' could not be written: {1}", path, why));
  return ok;
}

}  // namespace

int FailedScreenshots() { return gFailedShots.load(); }
void CountFailedScreenshot() { ++gFailedShots; }

// Takes tightly packed RGBA rows, top row first. A buffer that is too short is refused without a
// log line: 1920 x 1080 needs 8,294,400 bytes. Extra bytes are ignored.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
  if (width <= 0 || height <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return false;
  // The surface borrows the caller's pixels without copying them, so it has to be freed before
  // rgba goes away. SDL takes a mutable pointer, hence the cast.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_ABGR8888);
  if (!s) return false;
  bool ok = SavePng(s, path);
  SDL_FreeSurface(s);
  return ok;
}

// The outputs are changed only once the file is decoded and converted; on failure they keep their
// old values.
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
  // Rows are copied one by one because the surface's pitch may be wider than width * 4, while the
  // result has no padding.
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba.data() + size_t(y) * size_t(width) * 4, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                size_t(width) * 4);
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

// Draws the current draw list again into a surface of the screen's size, so it works with no
// window at all.
bool SaveScreenshot(const std::string& path) {
  SdlFontBackend::Install();
  int w = Screen::width(), h = Screen::height();
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!target) {
    ++gFailedShots;
    Log::Error(Log::Format("Screenshot: no {0}x{1} surface: {2}", w, h, SDL_GetError()));
    return false;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  bool ok = false;
  if (renderer) {
    {
      // The inner scope ends before the renderer is destroyed, because SdlRenderer's destructor
      // frees textures that belong to that renderer.
      SdlRenderer draw(renderer);
      draw.Draw(UI::CurrentDrawList(), UI::ClearColor());
      SDL_RenderPresent(renderer);
    }
    // The pixels live in target, which the software renderer does not own, so they are still there
    // to encode after it is gone.
    SDL_DestroyRenderer(renderer);
    ok = SavePng(target, path);
    if (!ok) ++gFailedShots;
  } else {
    ++gFailedShots;
    Log::Error(Log::Format("Screenshot: no software renderer: {0}", SDL_GetError()));
  }
  SDL_FreeSurface(target);
  if (ok) Log::Info(Log::Format("Screenshot written to {0}", path));
  return ok;
}

}  // namespace Engine::Desktop
