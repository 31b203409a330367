/*
 * Writes stereo buffers to disk through libsndfile, as Ogg Vorbis or 16-bit WAV. Both public
 * writers go through Write, which creates the folders, interleaves the two channels and hands them
 * over in blocks. For Ogg, the closed file is then read back whole, its pages are patched in
 * memory and the file is overwritten. That second pass has to come after sf_close, since only then
 * are all the pages on disk.
 */
#include "AudioFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Content {
namespace {

// The Ogg page checksum: most significant bit first, starting from 0, with no final inversion. The
// table is filled on the first call and reused afterwards.
uint32_t OggCrc(const unsigned char* data, size_t size) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000U) ? (r << 1) ^ 0x04c11db7U : r << 1;
      table[i] = r;
    }
    ready = true;
  }
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) & 0xff) ^ data[i]];
  return crc;
}

// Rewrites every page's serial number and checksum in place.
void FixOggSerial(const std::string& path, uint32_t serial) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  size_t pos = 0;
  while (pos + 27 <= bytes.size()) {
    if (bytes[pos] != 'O' || bytes[pos + 1] != 'g' || bytes[pos + 2] != 'g' || bytes[pos + 3] != 'S')
      throw std::runtime_error(path + ": not an Ogg page at " + std::to_string(pos));
    // The segment table gives the body length: entries 255, 255 and 10 mean 520 bytes, so that
    // page takes 27 + 3 + 520 = 550.
    const size_t segments = bytes[pos + 26];
    size_t body = 0;
    for (size_t k = 0; k < segments; ++k) body += bytes[pos + 27 + k];
    const size_t size = 27 + segments + body;
    for (int k = 0; k < 4; ++k) bytes[pos + 14 + k] = static_cast<unsigned char>(serial >> (8 * k));
    // The checksum covers the page with its own field zeroed and the new serial already in place,
    // so this order matters.
    for (int k = 0; k < 4; ++k) bytes[pos + 22 + k] = 0;
    const uint32_t crc = OggCrc(&bytes[pos], size);
    for (int k = 0; k < 4; ++k) bytes[pos + 22 + k] = static_cast<unsigned char>(crc >> (8 * k));
    pos += size;
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void Write(const std::string& path, const Stereo& s, int format, double quality) {
  MakeParentDirs(path);
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = 2;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!f) throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
  // The quality must be set before the first samples are written.
  if ((format & SF_FORMAT_SUBMASK) == SF_FORMAT_VORBIS)
    sf_command(f, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  std::vector<float> inter(s.Frames() * 2);
  for (size_t i = 0; i < s.Frames(); ++i) inter[2 * i] = s.l[i], inter[2 * i + 1] = s.r[i];
  // In blocks: the Vorbis encoder takes its analysis buffer from the stack.
  for (size_t at = 0; at < s.Frames(); at += 4096) {
    // The last block may be short: 10000 frames go out as 4096, 4096 and 1808.
    const size_t n = std::min<size_t>(4096, s.Frames() - at);
    sf_writef_float(f, inter.data() + 2 * at, static_cast<sf_count_t>(n));
  }
  sf_close(f);
}

}  // namespace

void MakeParentDirs(const std::string& path) {
  auto parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
}

void WriteOgg(const std::string& path, const Stereo& s, double quality) {
  Write(path, s, SF_FORMAT_OGG | SF_FORMAT_VORBIS, quality);
  FixOggSerial(path, 0x7448524dU);
}

void WriteWav(const std::string& path, const Stereo& s) { Write(path, s, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 0); }

}  // namespace Content
