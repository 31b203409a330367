#pragma once
// WavFileWriter — streams interleaved float frames into a 32-bit float WAV file (libsndfile).
//
//   Open(path, rate, channels)   false (one log line) when the file cannot be made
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

  bool Open(const std::filesystem::path& path, int rate, int channels);
  void Write(const float* frames, int64_t count);
  void Close();
  bool isOpen() const { return file_ != nullptr; }
  int64_t framesWritten() const { return written_; }

 private:
  SNDFILE* file_ = nullptr;
  int64_t written_ = 0;
};

}  // namespace Engine::Audio
