#pragma once
// WavFileWriter — streams interleaved float frames into a 32-bit float WAV file (libsndfile), or a 24-bit
// FLAC file (lossless of everything a 24-bit file can hold; samples past full scale are clipped).
//
//   Open(path, rate, channels, kind)   false (one log line) when the file cannot be made
//   Write(frames, count)         appends; the header is kept valid as the file grows
//   Close()                      also on destruction; framesWritten()
#include <cstdint>
#include <filesystem>

typedef struct sf_private_tag SNDFILE;

namespace Engine::Audio {

class WavFileWriter {
 public:
  WavFileWriter() = default;
  ~WavFileWriter() { Close(); }
  WavFileWriter(const WavFileWriter&) = delete;
  WavFileWriter& operator=(const WavFileWriter&) = delete;

  enum class Kind { WavFloat, Flac24 };
  bool Open(const std::filesystem::path& path, int rate, int channels, Kind kind = Kind::WavFloat);
  void Write(const float* frames, int64_t count);
  void Close();
  bool isOpen() const { return file_ != nullptr; }
  int64_t framesWritten() const { return written_; }

 private:
  SNDFILE* file_ = nullptr;
  int64_t written_ = 0;
};

}  // namespace Engine::Audio
