// The frame thread and the audio thread at once: commands published while Render runs elsewhere all
// arrive, in order, with no lock between the two (run under ThreadSanitizer too).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AudioTestUtil.h"

using namespace Engine;
using namespace Engine::Audio;

TEST(HandOver, CommandsPublishedWhileTheAudioThreadRendersAllArriveInOrder) {
  MixerConfig config;
  config.commandCapacity = 256;  // small, so the frame side also meets a full ring
  Mixer mixer(config);
  auto clip = AudioTest::Sine(440, 4800);
  std::atomic<bool> stop{false};
  std::thread audio([&] {
    std::vector<float> buffer(256 * 2);
    while (!stop.load()) mixer.Render(buffer.data(), 256);
  });

  std::vector<VoiceId> voices;
  for (int i = 0; i < 32; ++i) voices.push_back(mixer.CreateVoice());
  float spectrum[64];
  for (int frame = 0; frame < 300; ++frame) {
    const int64_t at = mixer.RenderedFrames() + 480;
    for (size_t i = 0; i < voices.size(); ++i) {
      // Even frames start every voice, odd frames stop every other one: the last word must win.
      if (frame % 2 == 0 || i % 2 == 0) mixer.Play(voices[i], clip, 0, true, at);
      if (frame % 2 == 1 && i % 2 == 0) mixer.Stop(voices[i], at);
      mixer.SetVolume(voices[i], 0.5f, at);
    }
    mixer.VoiceSpectrum(voices[frame % voices.size()], spectrum, 64);
    mixer.MixSpectrum(spectrum, 64);
    mixer.Publish();
    std::this_thread::yield();
  }
  // Everything still in flight gets through once the ring has room.
  const int64_t end = mixer.RenderedFrames() + 48000;
  while (mixer.RenderedFrames() < end) {
    mixer.Publish();
    std::this_thread::yield();
  }
  for (size_t i = 0; i < voices.size(); ++i) EXPECT_EQ(mixer.Status(voices[i]).playing, i % 2 == 1) << i;
  stop = true;
  audio.join();
}
