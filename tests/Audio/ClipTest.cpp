// Clips: decoding through libsndfile, resampling to the output rate, the resource loader.
#include "Platform/Audio/AudioClip.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "AudioTestUtil.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"

using namespace Engine;
using namespace Engine::Audio;

namespace {

// Each tone lies below half its own clip's rate and below the output's 24 kHz limit, so resampling
// has to keep it: 440 Hz against 4000 for the 8000 Hz clip, for example.
struct RateCase {
  int rate;
  double hz;
};

class ClipRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(ClipRate, PlaysAtItsPitchAndLength) {
  const RateCase& c = GetParam();
  // The product comes first and all the rates are even, so the integer division is exact: 22050
  // gives 33075 frames, which become 72000 at the output rate.
  const int64_t sourceFrames = c.rate * 3 / 2;  // 1.5 s at the clip's own rate
  auto clip = AudioTest::Sine(c.hz, sourceFrames, 0.7, c.rate);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frequency(), kOutputRate);
  EXPECT_EQ(clip->sourceFrequency(), c.rate);
  EXPECT_EQ(clip->samples(), 72000);
  EXPECT_DOUBLE_EQ(clip->length(), 1.5);

  Mixer mixer;
  VoiceId v = mixer.CreateVoice();
  mixer.Play(v, clip, 0, false, 0);
  mixer.Publish();
  // Rendering runs 8000 frames past the clip's end, so that the silence after it can be checked
  // too.
  auto out = AudioTest::Channel(AudioTest::Render(mixer, 80000), 0);
  // The window stays clear of the clip's two ends, where the resampler has no full run of samples
  // to work from.
  EXPECT_NEAR(AudioTest::MeasuredFrequency(out, 2000, 70000), c.hz, 0.05);
  EXPECT_NEAR(AudioTest::Peak(out, 2000, 70000), 0.7f, 0.01f);  // the resampler keeps the level
  EXPECT_EQ(AudioTest::Peak(out, 72000), 0.0f);                 // and the length
}

INSTANTIATE_TEST_SUITE_P(Rates, ClipRate,
                         ::testing::Values(RateCase{8000, 440}, RateCase{22050, 1000}, RateCase{44100, 1000},
                                           RateCase{48000, 1000}, RateCase{96000, 3000}),
                         [](const auto& info) { return std::to_string(info.param.rate); });

// Lowering the rate removes what the output cannot carry instead of folding it back as a false tone.
TEST(Clip, DownsamplingFiltersOutWhatWouldAlias) {
  // Unfiltered, this tone would fold down to 48 - 30 = 18 kHz, well inside the audible output.
  auto clip = AudioTest::Sine(30000, 96000, 0.8, 96000);  // above the output's 24 kHz Nyquist
  ASSERT_TRUE(clip);
  // The two pointers build a vector of the middle samples. The clip is mono, so its sample count
  // is also its float count.
  EXPECT_LT(AudioTest::Peak({clip->data() + 2000, clip->data() + clip->samples() - 2000}), 0.8f * 1e-3f);
  // This is the counterpart of the check above, which a filter that silenced everything would also
  // pass.
  auto kept = AudioTest::Sine(20000, 96000, 0.8, 96000);  // inside the passband
  EXPECT_NEAR(AudioTest::Peak({kept->data() + 2000, kept->data() + kept->samples() - 2000}), 0.8f, 0.02f);
}

class ClipFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's files.
    dir_ = std::filesystem::temp_directory_path() / ("thrumbo_clip_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_ / "Sounds");
  }
  void TearDown() override {
    // The resource store outlives a test, so clips loaded from this directory are dropped along
    // with it.
    Resources::ClearCache();
    std::filesystem::remove_all(dir_);
  }
  // Writes a stereo sine file at `rate` in the given format.
  void Write(const std::filesystem::path& file, int format, int rate, double seconds) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 2;
    info.format = format;
    SNDFILE* sf = sf_open(file.string().c_str(), SFM_WRITE, &info);
    // With no handle to ask, libsndfile reports the error of the failed open through a null one.
    ASSERT_NE(sf, nullptr) << sf_strerror(nullptr);
    const auto frames = static_cast<int64_t>(seconds * rate);
    std::vector<float> s(frames * 2);
    for (int64_t i = 0; i < frames; ++i) s[i * 2] = s[i * 2 + 1] = 0.5f * std::sin(2 * 3.14159265 * 500 * i / rate);
    // The count is in frames, not floats: each frame takes two entries of the buffer.
    sf_writef_float(sf, s.data(), frames);
    // Closing completes the header and flushes the encoder, so it must happen before the file is
    // loaded.
    sf_close(sf);
  }
  std::filesystem::path dir_;
};

TEST_F(ClipFile, DecodesWavAndOggAtTheirLengths) {
  Write(dir_ / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 0.5);
  Write(dir_ / "b.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, 0.25);
  auto wav = AudioClip::LoadFile(dir_ / "a.wav");
  auto ogg = AudioClip::LoadFile(dir_ / "b.ogg");
  ASSERT_TRUE(wav && ogg);
  EXPECT_EQ(wav->name(), "a");
  EXPECT_EQ(wav->channels(), 2);
  EXPECT_NEAR(wav->length(), 0.5, 1e-4);
  EXPECT_NEAR(ogg->length(), 0.25, 1e-3);
  // The sample count is per channel, so the stereo data holds twice as many floats.
  EXPECT_NEAR(AudioTest::Peak({wav->data(), wav->data() + wav->samples() * 2}), 0.5f, 0.01f);
}

TEST_F(ClipFile, MissingOrDamagedFileLogsAndAnswersNull) {
  std::FILE* f = std::fopen((dir_ / "bad.wav").string().c_str(), "w");
  std::fputs("not a sound", f);
  std::fclose(f);
  LogCapture log;
  EXPECT_EQ(AudioClip::LoadFile(dir_ / "none.wav"), nullptr);
  EXPECT_EQ(AudioClip::LoadFile(dir_ / "bad.wav"), nullptr);
  EXPECT_EQ(log.Lines().size(), 2u);
}

// A damaged file's header may claim anything: the claims are checked before any buffer is sized, and
// whatever decodes stays within what the file really holds.
TEST_F(ClipFile, DamagedFilesNeverCostMoreThanTheyHold) {
  struct Damage {
    const char* name;
    const char* source;  // a.wav (0.5 s at 44.1 kHz) or b.ogg (0.5 s at 48 kHz)
    std::function<void(std::string&)> damage;
    // With Either, both null and a clip pass, but a clip must still keep to the length limits.
    enum { Refused, Loads, Either } outcome;  // Loads: a clip of at most 0.5 s; Refused: null and one line
  };
  // Overwrites four bytes in little-endian order, as WAV headers store numbers: 0xFFFFFF00 becomes
  // 00 FF FF FF. Offsets 24 and 40 are the sample rate and the data size in a plain 44-byte
  // header.
  auto put32 = [](std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
  };
  const std::vector<Damage> cases = {
      {"absurd rate", "a.wav", [&](std::string& b) { put32(b, 24, 0x7FFFFFFF); }, Damage::Refused},
      {"one hertz", "a.wav", [&](std::string& b) { put32(b, 24, 1); }, Damage::Refused},
      {"data claimed far past the end", "a.wav", [&](std::string& b) { put32(b, 40, 0xFFFFFF00u); }, Damage::Loads},
      {"ogg cut in half", "b.ogg", [](std::string& b) { b.resize(b.size() / 2); }, Damage::Refused},
      {"ogg cut to its header", "b.ogg", [](std::string& b) { b.resize(200); }, Damage::Refused},
      {"ogg with flipped bits", "b.ogg",
       [](std::string& b) {
         // Starting a third of the way in leaves the beginning of the file as it was and spreads
         // the damage over the rest.
         for (size_t i = b.size() / 3; i < b.size(); i += 97) b[i] = char(b[i] ^ 0x5A);
       },
       Damage::Either},
  };
  Write(dir_ / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 0.5);
  Write(dir_ / "b.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 48000, 0.5);
  for (const auto& c : cases) {
    std::ifstream in(dir_ / c.source, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    c.damage(bytes);
    const auto file = dir_ / (std::string("damaged") + std::filesystem::path(c.source).extension().string());
    // Cases with the same extension reuse one file, so truncating keeps a longer earlier case from
    // leaving its tail behind. The temporary stream closes at the end of this statement, before
    // the load below.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    // A fresh capture for each case keeps the line count from including earlier refusals.
    LogCapture log;
    auto clip = AudioClip::LoadFile(file);
    if (c.outcome == Damage::Loads) {
      EXPECT_TRUE(clip) << c.name;
    }
    if (clip) {
      EXPECT_GT(clip->length(), 0.0) << c.name;
      EXPECT_LE(clip->length(), 0.5 + 1e-3) << c.name;
    }
    if (c.outcome == Damage::Refused) {
      EXPECT_EQ(clip, nullptr) << c.name;
      EXPECT_EQ(log.Lines().size(), 1u) << c.name;
    }
  }
}

TEST_F(ClipFile, AFileThatIsNotRegularIsRefusedWithoutOpeningIt) {
  // Nothing ever opens the pipe for writing, so a plain open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo((dir_ / "pipe.ogg").c_str(), 0600), 0);
  LogCapture log;
  EXPECT_EQ(AudioClip::LoadFile(dir_ / "pipe.ogg"), nullptr) << "a FIFO would block a reader forever";
  EXPECT_EQ(AudioClip::LoadFile(dir_ / "Sounds"), nullptr);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ClipFile, ResourceStoreLoadsByPathOnceAndKeepsIt) {
  Write(dir_ / "Sounds" / "Click.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 0.2);
  const auto root = Resources::Root();
  Resources::SetRoot(dir_);
  AudioClip::RegisterLoader();
  auto first = Resources::Load<AudioClip>("Sounds/Click");
  auto again = Resources::Load<AudioClip>("Sounds/Click");
  // The root is put back before the assertion, which would leave the test early and pass this
  // directory on to later tests.
  Resources::SetRoot(root);
  ASSERT_TRUE(first);
  // Equal pointers show that the second load gave back the same clip rather than decoding the file
  // again.
  EXPECT_EQ(first, again);
  EXPECT_NEAR(first->length(), 0.2, 1e-3);
}

TEST(Clip, MadeFromNothingIsRefused) {
  LogCapture log;
  EXPECT_EQ(AudioClip::Create("empty", {}, 1, 48000), nullptr);
  EXPECT_EQ(AudioClip::Create("rate", {0.1f}, 1, 0), nullptr);
  EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(Clip, MoreThanTwoChannelsFoldToStereo) {
  // Two frames of four channels, with 1 in the even channels and 0 in the odd ones. Simply adding
  // the channels of a side would give 2 on the left, where 1 is expected. Using the output rate
  // keeps resampling from altering the values.
  std::vector<float> quad = {1, 0, 1, 0, 1, 0, 1, 0};
  auto clip = AudioClip::Create("quad", quad, 4, kOutputRate);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->samples(), 2);
  EXPECT_FLOAT_EQ(clip->data()[0], 1.0f);
  EXPECT_FLOAT_EQ(clip->data()[1], 0.0f);
}

}  // namespace
