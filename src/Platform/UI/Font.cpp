/*
 * Opens font files after checking them, and holds the process-wide backend that measures glyphs.
 * Load goes through the resource store and FromFile goes straight to the disk, but both end in
 * Open, so they reject the same files with the same log lines.
 */
#include "Platform/UI/Font.h"

#include <fstream>
#include <mutex>

#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

namespace Engine::UI {
namespace {

// TrueType, OpenType (CFF) and TrueType collections open with one of these tags.
bool LooksLikeFont(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char tag[4] = {};
  in.read(reinterpret_cast<char*>(tag), 4);
  // Covers files shorter than four bytes and files that did not open, as both read too little.
  if (in.gcount() != 4) return false;
  auto is = [&](unsigned char a, unsigned char b, unsigned char c, unsigned char d) {
    return tag[0] == a && tag[1] == b && tag[2] == c && tag[3] == d;
  };
  return is(0, 1, 0, 0) || is('O', 'T', 'T', 'O') || is('t', 'r', 'u', 'e') || is('t', 't', 'c', 'f');
}

std::shared_ptr<const Font> Open(const std::filesystem::path& file) {
  std::string why;
  if (!Files::CheckRegular(file, Files::kFontCap, &why)) {
    Log::Error(Log::Format("Font: '{0}' cannot be read ({1})", file.string(), why));
    return nullptr;
  }
  if (!LooksLikeFont(file)) {
    Log::Error(Log::Format("Font: '{0}' is not a font file", file.string()));
    return nullptr;
  }
  auto font = std::make_shared<Font>(file);
  font->name = file.stem().string();
  return font;
}

std::mutex gBackendMutex;
std::shared_ptr<FontBackend> gBackend;

}  // namespace

void Font::RegisterLoader() {
  static std::once_flag once;
  std::call_once(once, [] { Resources::RegisterLoader<Font>({".ttf", ".otf"}, Open); });
}

std::shared_ptr<const Font> Font::Load(const std::string& path) {
  // The loader must be known before the store is asked for a font; repeated calls register it
  // once.
  RegisterLoader();
  return Resources::Load<Font>(path);
}

// Bypasses the store, so each successful call makes a new Font.
std::shared_ptr<const Font> Font::FromFile(const std::filesystem::path& file) {
  // With the error code the check does not throw; a failed query counts as not found.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    Log::Error(Log::Format("Font: '{0}' not found", file.string()));
    return nullptr;
  }
  return Open(file);
}

FontMetrics FallbackFontBackend::Metrics(const Font&, int size) {
  return {0.8f * float(size), 0.2f * float(size), 1.17f * float(size)};
}

// At size 20 a letter advances 11 pixels with an 11 x 14 quad, and a space advances 6. The texture
// stays null.
bool FallbackFontBackend::Glyph(const Font&, char32_t cp, int size, GlyphInfo& out) {
  out = {};
  out.advance = (cp == U' ' ? 0.3f : 0.55f) * float(size);
  out.quad = {0, 0, out.advance, 0.7f * float(size)};
  return true;
}

void SetFontBackend(std::shared_ptr<FontBackend> backend) {
  std::lock_guard lock(gBackendMutex);
  gBackend = std::move(backend);
}

// The lock covers only the choice of backend, and the reference does not keep it alive, so do not
// hold it across SetFontBackend.
FontBackend& GetFontBackend() {
  static FallbackFontBackend fallback;
  std::lock_guard lock(gBackendMutex);
  return gBackend ? *gBackend : fallback;
}

}  // namespace Engine::UI
