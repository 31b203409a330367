#include "Beat/MixRender.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/WavFileWriter.h"

namespace Thrumbo::MixRender {

using Engine::Audio::Mixer;

std::vector<float> RenderBars(Mixer& mixer, const std::vector<Engine::Audio::ResumedVoice>& mains, int64_t start,
                              int64_t barFrames, int bars) {
  if (bars <= 0 || barFrames <= 0) return {};
  // The stage's restart on every bar, the end of the last one too (its look-ahead reaches past it).
  for (int bar = 1; bar <= bars; ++bar)
    for (const auto& main : mains) {
      if (!main.clip) continue;
      const int64_t at = start + bar * barFrames;
      mixer.Stop(main.voice, at);
      mixer.Play(main.voice, main.clip, 0, main.loop, at);
    }
  mixer.Publish();

  const int64_t total = bars * barFrames;
  std::vector<float> out(static_cast<size_t>(total) * 2);
  // The first look-ahead frames out are the output before `start`.
  float lead[2 * Mixer::kLookAheadFrames];
  mixer.Render(lead, Mixer::kLookAheadFrames);
  constexpr int kChunk = 4096;
  for (int64_t done = 0; done < total;) {
    const int n = static_cast<int>(std::min<int64_t>(kChunk, total - done));
    mixer.Render(out.data() + 2 * done, n);
    done += n;
  }
  return out;
}

std::string WriteFiles(const std::filesystem::path& wav, const std::vector<float>& frames) {
  using Engine::Audio::WavFileWriter;
  const int64_t count = static_cast<int64_t>(frames.size() / 2);
  std::filesystem::path flac = wav;
  flac.replace_extension(".flac");
  for (const auto& [path, kind] :
       {std::pair{wav, WavFileWriter::Kind::WavFloat}, {flac, WavFileWriter::Kind::Flac24}}) {
    WavFileWriter writer;
    if (!writer.Open(path, Engine::Audio::kOutputRate, Engine::Audio::kOutputChannels, kind))
      return "cannot write " + path.string();
    writer.Write(frames.data(), count);
    const bool complete = writer.framesWritten() == count;
    writer.Close();
    if (!complete) return "could not write all of " + path.string();
  }
  return "";
}

std::string FileStem(const Engine::DateTime& when, const std::vector<std::string>& names) {
  char date[32];
  std::snprintf(date, sizeof date, "%04d-%02d-%02d-%02d%02d", when.year, when.month, when.day, when.hour, when.minute);
  std::string stem = std::string("thrumbo-mix-") + date;
  for (const std::string& name : names) {
    std::string part;
    for (unsigned char c : name)
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) part += static_cast<char>(c);
    if (part.empty()) continue;
    if (stem.size() + 1 + part.size() > 120) break;  // well inside every file system's name limit
    stem += '-' + part;
  }
  return stem;
}

std::filesystem::path UniquePath(const std::filesystem::path& folder, const std::string& stem) {
  std::error_code ec;
  std::filesystem::path path = folder / (stem + ".wav");
  for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
    path = folder / (stem + "-" + std::to_string(n) + ".wav");
  return path;
}

}  // namespace Thrumbo::MixRender
