/*
 * Writes float frames to a sound file through libsndfile, which converts them for FLAC. Open must
 * succeed before Write has any effect.
 */
#include "Platform/Audio/WavFileWriter.h"

#include <sndfile.h>

#include "Platform/Engine/Log.h"

namespace Engine::Audio {

bool WavFileWriter::Open(const std::filesystem::path& path, int rate, int channels, Kind kind) {
  // Reopening finishes the earlier file first, so its handle is not lost.
  Close();
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = kind == Kind::Flac24 ? SF_FORMAT_FLAC | SF_FORMAT_PCM_24 : SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  file_ = sf_open(path.string().c_str(), SFM_WRITE, &info);
  if (!file_) {
    Log::Error(Log::Format("Audio: cannot write {0}: {1}", path.string(), sf_strerror(nullptr)));
    return false;
  }
  if (kind == Kind::WavFloat) sf_command(file_, SFC_SET_UPDATE_HEADER_AUTO, nullptr, SF_TRUE);
  // Float to integer: clip rather than wrap what lies past full scale.
  if (kind == Kind::Flac24) sf_command(file_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  // Reset here and not in Close, so the count can still be read after closing.
  written_ = 0;
  return true;
}

void WavFileWriter::Write(const float* frames, int64_t count) {
  if (!file_ || count <= 0) return;
  // Counts the frames libsndfile reports as written, which may be fewer than count.
  written_ += sf_writef_float(file_, frames, count);
}

void WavFileWriter::Close() {
  if (file_) sf_close(file_);
  file_ = nullptr;
}

}  // namespace Engine::Audio
