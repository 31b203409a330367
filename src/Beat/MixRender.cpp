/*
 * Renders a resumed mixer to disk and names the files. RenderBars queues every loop restart first
 * and then pulls the output block by block into a sink; RecordBars supplies a sink that writes
 * each block to two files. FileStem and UniquePath make the name beforehand. Nothing is kept
 * between calls, but the mixer passed in is advanced and holds the queued restarts afterwards.
 */
#include "Beat/MixRender.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/WavFileWriter.h"

namespace Thrumbo::MixRender {

using Engine::Audio::Mixer;

void RenderBars(Mixer& mixer, const std::vector<Engine::Audio::ResumedVoice>& mains, int64_t start, int64_t barFrames,
                int bars, const Sink& sink) {
  if (bars <= 0 || barFrames <= 0) return;
  // The stage's restart on every bar, the end of the last one too (its look-ahead reaches past it).
  for (int bar = 1; bar <= bars; ++bar)
    for (const auto& main : mains) {
      if (!main.clip) continue;
      // With start 1000, barFrames 100 and two bars, the restarts fall on 1100 and 1200. Sample
      // 1000 gets none, as the state resumed there already includes it.
      const int64_t at = start + bar * barFrames;
      mixer.Stop(main.voice, at);
      mixer.Play(main.voice, main.clip, 0, main.loop, at);
    }
  mixer.Publish();

  // The first look-ahead frames out are the output before `start`.
  constexpr int kChunk = 4096;
  // Two floats per frame, left and right. The look-ahead rendered next goes into the same block
  // and is dropped, so kLookAheadFrames must not exceed kChunk.
  std::vector<float> block(2 * kChunk);
  mixer.Render(block.data(), Mixer::kLookAheadFrames);
  const int64_t total = bars * barFrames;
  for (int64_t done = 0; done < total;) {
    // The last block is cut to what remains: a total of 10000 frames goes out as 4096, 4096 and
    // 1808.
    const int n = static_cast<int>(std::min<int64_t>(kChunk, total - done));
    mixer.Render(block.data(), n);
    sink(block.data(), n);
    done += n;
  }
}

std::string RecordBars(Mixer& mixer, const std::vector<Engine::Audio::ResumedVoice>& mains, int64_t start,
                       int64_t barFrames, int bars, const std::filesystem::path& wav) {
  using Engine::Audio::WavFileWriter;
  std::filesystem::path flac = wav;
  flac.replace_extension(".flac");
  WavFileWriter wavFile, flacFile;
  if (!wavFile.Open(wav, Engine::Audio::kOutputRate, Engine::Audio::kOutputChannels, WavFileWriter::Kind::WavFloat))
    return "cannot write " + wav.string();
  if (!flacFile.Open(flac, Engine::Audio::kOutputRate, Engine::Audio::kOutputChannels, WavFileWriter::Kind::Flac24))
    return "cannot write " + flac.string();
  RenderBars(mixer, mains, start, barFrames, bars, [&](const float* frames, int count) {
    wavFile.Write(frames, count);
    flacFile.Write(frames, count);
  });
  const int64_t total = std::max(0, bars) * barFrames;
  // The sink does not check its writes; a short one shows here as a frame count below the total.
  // The empty string returned for success is what the recorder's Finish tests.
  const bool whole = wavFile.framesWritten() == total && flacFile.framesWritten() == total;
  wavFile.Close();
  flacFile.Close();
  return whole ? "" : "could not write all of " + wav.string() + " (is the disk full?)";
}

std::string FileStem(const Engine::DateTime& when, const std::vector<std::string>& names) {
  char date[32];
  // Zero-padded fields, largest unit first, make the files sort by time when sorted by name.
  std::snprintf(date, sizeof date, "%04d-%02d-%02d-%02d%02d", when.year, when.month, when.day, when.hour, when.minute);
  std::string stem = std::string("thrumbo-mix-") + date;
  for (const std::string& name : names) {
    std::string part;
    // "Robot 2!" becomes "Robot2". A name without any ASCII letter or digit comes out empty and is
    // skipped, so no stray "-" is added.
    for (unsigned char c : name)
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) part += static_cast<char>(c);
    if (part.empty()) continue;
    // The 1 is for the dash: at 115 characters a part of 4 still fits, one of 5 does not. The loop
    // goes on, since a shorter name may follow.
    if (stem.size() + 1 + part.size() > 120) continue;  // well inside every file system's name limit
    stem += '-' + part;
  }
  return stem;
}

std::filesystem::path UniquePath(const std::filesystem::path& folder, const std::string& stem) {
  std::error_code ec;
  std::filesystem::path path = folder / (stem + ".wav");
  // The numbers run from 2 to 999. If the check itself fails, exists() reports false through `ec`
  // instead of throwing, and the path is returned as it is; opening the file then shows the
  // problem.
  for (int n = 2; std::filesystem::exists(path, ec) && n < 1000; ++n)
    path = folder / (stem + "-" + std::to_string(n) + ".wav");
  return path;
}

}  // namespace Thrumbo::MixRender
