/*
 * Turns the notes of score parts into stereo audio, offline. RenderLoop renders a whole score
 * through RenderScore, which expands each part to notes and hands them to RenderPart; that picks
 * FluidSynth, espeak-ng or a code instrument by part kind and then adds the shared effects. Beat
 * positions become frames through FramesAt, so the three sources line up. A Renderer keeps one
 * synthesiser for its lifetime, while spoken syllables live in a process-wide cache filled through
 * a global buffer pointer, so renders must run one after another.
 */
#include "Render.h"

#include <espeak-ng/speak_lib.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

namespace Content {
namespace {

// Equal temperament around MIDI note 69 = 440 Hz: 57 gives 220, 81 gives 880. Pitch is a double,
// so fractions of a semitone work too.
double Hz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

// Adds a mono note into the stereo buffer from frame `at`; it sums instead of overwriting, so
// overlapping notes mix. What runs past the end is cut.
void PanInto(Stereo& out, const std::vector<float>& mono, size_t at, double pan, double gain) {
  // Equal-power pan, pan in -1..1.
  const double a = (pan + 1) * M_PI / 4;
  // The factor sqrt(2) makes the centre neutral: at pan 0 both cosine and sine are 0.707, so each
  // side gets exactly `gain`. Hard left gives 1.414 times the gain on the left and nothing on the
  // right.
  const double gl = std::cos(a) * gain * std::sqrt(2.0), gr = std::sin(a) * gain * std::sqrt(2.0);
  // Must come before the subtraction below, which is unsigned and would wrap to a huge count for a
  // note that starts past the end.
  if (at >= out.Frames()) return;
  const size_t n = std::min(mono.size(), out.Frames() - at);
  for (size_t i = 0; i < n; ++i) {
    out.l[at + i] += static_cast<float>(mono[i] * gl);
    out.r[at + i] += static_cast<float>(mono[i] * gr);
  }
}

// espeak-ng renders synchronously into this buffer through its callback.
std::vector<short>* g_speech = nullptr;
// espeak-ng delivers a phrase in several chunks and marks the end with a null `wav`, so chunks are
// appended and null is skipped. Returning 0 tells it to carry on.
int CollectSpeech(short* wav, int count, espeak_EVENT*) {
  if (wav && g_speech) g_speech->insert(g_speech->end(), wav, wav + count);
  return 0;
}

// One spoken word after trimming, as kept in the cache of Speak.
struct Syllable {
  std::vector<float> samples;  // at the speech rate
  double rate = 22050;
  double f0 = 0;  // measured pitch, 0 when unvoiced
};

// Finds the pitch as the lag at which the loudest stretch best matches itself. At 22050 Hz a best
// lag of 200 samples gives 110.25 Hz. Returns 0 when the sound is too short or not periodic
// enough, which callers take as unvoiced.
double MeasurePitch(const std::vector<float>& x, double rate) {
  if (x.size() < 4096) return 0;
  // The loudest 60 ms window is the vowel; autocorrelation over 70..700 Hz.
  const size_t win = static_cast<size_t>(rate * 0.06);
  size_t best = 0;
  double bestE = -1;
  // Windows overlap by three quarters, so the vowel is not missed between two of them. bestE
  // starts at -1, so even a silent first window is accepted.
  for (size_t s = 0; s + win < x.size(); s += win / 4) {
    double e = 0;
    for (size_t i = s; i < s + win; ++i) e += x[i] * x[i];
    if (e > bestE) bestE = e, best = s;
  }
  // The pitch range as lags: at 22050 Hz, 700 Hz is 31 samples and 70 Hz is 315.
  const int lo = static_cast<int>(rate / 700), hi = static_cast<int>(rate / 70);
  double e0 = 0;
  for (size_t i = best; i < best + win; ++i) e0 += x[i] * x[i];
  double bestR = 0;
  int bestLag = 0;
  for (int lag = lo; lag <= hi; ++lag) {
    double r = 0;
    for (size_t i = best; i + lag < best + win + hi && i + lag < x.size(); ++i) r += x[i] * x[i + lag];
    if (r > bestR) bestR = r, bestLag = lag;
  }
  // The energy test comes first, so silence never reaches the division. A match under 0.3 of the
  // window's energy counts as noise.
  if (e0 <= 0 || bestR / e0 < 0.3 || bestLag == 0) return 0;
  return rate / bestLag;
}

// Synthesises a word once for each voice, text, speed and pitch setting and returns the cached
// copy afterwards. The reference stays valid across later calls, because inserting into a std::map
// does not move its entries.
const Syllable& Speak(const std::string& voice, const std::string& text, int speed, int pitch) {
  static std::map<std::string, Syllable> cache;
  static int rate = 0;
  const std::string key = voice + "|" + text + "|" + std::to_string(speed) + "|" + std::to_string(pitch);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  // espeak-ng is started by the first cache miss only. In this mode it hands samples to the
  // callback instead of playing them, and the return value is its sample rate.
  if (!rate) {
    rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (rate <= 0) throw std::runtime_error("espeak-ng did not start");
    espeak_SetSynthCallback(CollectSpeech);
  }
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) throw std::runtime_error("espeak-ng has no voice " + voice);
  espeak_SetParameter(espeakRATE, speed, 0);
  espeak_SetParameter(espeakPITCH, pitch, 0);
  espeak_SetParameter(espeakRANGE, 0, 0);  // monotone: one pitch to measure and move
  espeak_SetParameter(espeakVOLUME, 100, 0);
  std::vector<short> pcm;
  // The callback writes to the local buffer only while this pointer is set. It is cleared after
  // espeak_Synchronize has waited for the last chunk, so it never outlives `pcm`.
  g_speech = &pcm;
  espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  espeak_Synchronize();
  g_speech = nullptr;
  Syllable syl;
  syl.rate = rate;
  // Trim the silence espeak puts around a phrase.
  size_t a = 0, b = pcm.size();
  while (a < b && std::abs(pcm[a]) < 200) ++a;
  while (b > a && std::abs(pcm[b - 1]) < 200) --b;
  // The thresholds above are 200 of 32768, about 0.6 percent of full scale. If everything is
  // quieter, a meets b and the syllable stays empty, with pitch 0.
  for (size_t i = a; i < b; ++i) syl.samples.push_back(pcm[i] / 32768.0f);
  syl.f0 = MeasurePitch(syl.samples, rate);
  return cache[key] = std::move(syl);
}

// Speaks the syllable at the espeak pitch setting whose voice lands nearest the wanted pitch, so that the
// resampling that follows moves it only a little and the vowel keeps its natural colour.
const Syllable& SpeakNear(const std::string& voice, const std::string& text, int speed, double hz) {
  int bestPitch = 50;
  double bestErr = 1e9;
  // Tries ten settings, 0 to 99. Each result is cached, so the first use of a word costs the
  // syntheses and later notes only look them up.
  for (int p = 0; p <= 99; p += 11) {
    const Syllable& s = Speak(voice, text, speed, p);
    if (s.f0 <= 0) return s;  // unvoiced (a whisper): any setting will do
    // The logarithm measures distance as an interval, so an octave too high and an octave too low
    // count the same.
    double err = std::fabs(std::log(hz / s.f0));
    if (err < bestErr) bestErr = err, bestPitch = p;
  }
  return Speak(voice, text, speed, bestPitch);
}

}  // namespace

// A mode with a positive `seconds` has its loop length fixed by it; otherwise the length follows
// from beats and tempo, so 16 beats at 120 give 8 seconds.
size_t LoopFrames(const ModeInfo& mode) {
  if (mode.seconds > 0) return static_cast<size_t>(std::lround(mode.seconds * kRate));
  return FramesAt(mode.beats, mode);
}

// Rounds each position from beat 0 instead of adding up rounded steps, so errors do not pile up
// along the loop. Beat 3 at tempo 120 is 1.5 seconds. It also converts note lengths.
size_t FramesAt(double beat, const ModeInfo& mode) {
  return static_cast<size_t>(std::llround(beat * 60.0 / mode.tempo * kRate));
}

// Silences FluidSynth's warnings, information and debug output; its errors still reach the default
// log. The soundfont itself is loaded by the first call of Synth.
Renderer::Renderer(std::string soundfont) : soundfont_(std::move(soundfont)) {
  fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
}

// The synthesiser goes first because it was built on the settings. Both are null if no part needed
// FluidSynth.
Renderer::~Renderer() {
  if (synth_) delete_fluid_synth(synth_);
  if (settings_) delete_fluid_settings(settings_);
}

// Loading the soundfont takes longer than rendering a loop, so one synthesiser serves every part. Between
// parts it is reset and run on silence until the reverb and chorus have died away, so that no part hears
// the one before.
fluid_synth_t* Renderer::Synth() {
  if (!synth_) {
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.sample-rate", kRate);
    fluid_settings_setint(settings_, "synth.cpu-cores", 1);
    fluid_settings_setint(settings_, "synth.polyphony", 256);
    fluid_settings_setint(settings_, "synth.reverb.active", 1);
    fluid_settings_setint(settings_, "synth.chorus.active", 1);
    fluid_settings_setnum(settings_, "synth.gain", 0.5);
    synth_ = new_fluid_synth(settings_);
    font_ = fluid_synth_sfload(synth_, soundfont_.c_str(), 1);
    if (font_ < 0) throw std::runtime_error("cannot load soundfont " + soundfont_);
    return synth_;
  }
  // Reset drops notes and controllers, so the caller must set up channel 0 again after every call.
  fluid_synth_system_reset(synth_);
  std::vector<float> l(4096), r(4096);
  // About ten seconds in blocks of 4096 frames; the two buffers are overwritten each time and
  // thrown away.
  for (int i = 0; i < 10 * kRate / 4096; ++i) fluid_synth_write_float(synth_, 4096, l.data(), 0, 1, r.data(), 0, 1);
  return synth_;
}

// Plays one part on channel 0. Channel type, preset, reverb and controllers are set first, since
// Synth returns a freshly reset synthesiser, then the notes are fed in as timed on and off events.
Stereo Renderer::RenderFluid(const Part& part, const std::string& mode, const ModeInfo& info,
                             const std::vector<Note>& notes, size_t frames) {
  fluid_synth_t* s = Synth();
  const int font = font_;
  const bool drums = part.kind == "drums";
  fluid_synth_set_channel_type(s, 0, drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
  // SoundFonts keep percussion kits in bank 128, hence the different default for drums.
  const int bank = static_cast<int>(part.Number(mode, "bank", drums ? 128 : 0));
  const int program = static_cast<int>(part.Number(mode, "program", 0));
  if (fluid_synth_program_select(s, 0, font, bank, program) != FLUID_OK)
    throw std::runtime_error(part.name + ": soundfont has no preset " + std::to_string(bank) + ":" +
                             std::to_string(program));
  // Group -1 applies the value to every effects group. The part's own setting wins over the one of
  // the song's mode.
  fluid_synth_set_reverb_group_roomsize(s, -1, part.Number(mode, "roomsize", info.reverbRoom));
  fluid_synth_set_reverb_group_level(s, -1, part.Number(mode, "reverblevel", info.reverbLevel));
  fluid_synth_set_reverb_group_damp(s, -1, 0.4);
  fluid_synth_set_reverb_group_width(s, -1, 0.9);
  fluid_synth_cc(s, 0, 7, 110);
  // Maps pan -1..1 to the MIDI controller with 64 as centre: -0.5 becomes 64 - 31 = 33. The clamp
  // keeps values outside that range legal.
  fluid_synth_cc(s, 0, 10, std::clamp(64 + static_cast<int>(part.Number(mode, "pan", 0) * 63), 0, 127));
  fluid_synth_cc(s, 0, 91, static_cast<int>(part.Number(mode, "reverb", 40)));
  fluid_synth_cc(s, 0, 93, static_cast<int>(part.Number(mode, "chorus", 0)));
  fluid_synth_cc(s, 0, 1, static_cast<int>(part.Number(mode, "modwheel", 0)));
  fluid_synth_cc(s, 0, 74, static_cast<int>(part.Number(mode, "brightness", 64)));
  const double detuneCents = part.Number(mode, "detune", 0);
  if (detuneCents != 0) {
    fluid_synth_pitch_wheel_sens(s, 0, 1);
    // With a wheel range of one semitone, 8192 steps are 100 cents, so a detune of 10 gives 8192 +
    // 819 = 9011. More than a semitone either way is clamped.
    fluid_synth_pitch_bend(s, 0, std::clamp(8192 + static_cast<int>(detuneCents / 100.0 * 8192), 0, 16383));
  }

  struct Event {
    size_t frame;
    bool on;
    int pitch, velocity;
  };
  std::vector<Event> events;
  for (const auto& n : notes) {
    size_t on = FramesAt(n.beat, info);
    // Even a very short note ends at least one frame after it starts; otherwise the sort below
    // would put its off before its own on and leave it sounding.
    size_t off = std::max(on + 1, FramesAt(n.beat + n.length, info));
    events.push_back({on, true, n.pitch, n.velocity});
    events.push_back({off, false, n.pitch, 0});
  }
  // Offs before ons at the same frame, so a repeated note retriggers cleanly.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.frame != b.frame ? a.frame < b.frame : (!a.on && b.on);
  });
  Stereo out(frames);
  size_t pos = 0;
  // Advances the synthesiser to frame `end`. Its time moves only when audio is written, so
  // everything up to an event has to be rendered before the event is sent.
  auto renderTo = [&](size_t end) {
    while (pos < end) {
      int n = static_cast<int>(std::min<size_t>(end - pos, 4096));
      fluid_synth_write_float(s, n, out.l.data() + pos, 0, 1, out.r.data() + pos, 0, 1);
      pos += n;
    }
  };
  for (const auto& e : events) {
    renderTo(std::min(e.frame, frames));
    // The events are sorted, so once one lies at or past the end, all the rest do too.
    if (e.frame >= frames) break;
    if (e.on)
      fluid_synth_noteon(s, 0, e.pitch, e.velocity);
    else
      fluid_synth_noteoff(s, 0, e.pitch);
  }
  renderTo(frames);
  return out;
}

Stereo Renderer::RenderVoice(const Part& part, const std::string& mode, const ModeInfo& info,
                             const std::vector<Note>& notes, size_t frames) {
  const std::string voice = part.Option(mode, "voice", "en+m3");
  const int speed = static_cast<int>(part.Number(mode, "speed", 120));
  // The pitch assumed for a voice that has none to measure, such as a whisper.
  const double nominal = part.Number(mode, "nominal", 110);
  const double pan = part.Number(mode, "pan", 0);
  std::vector<std::string> words;
  {
    std::string text = part.Option(mode, "text", "la");
    size_t start = 0;
    // Splits at commas. Even an empty text yields one entry, so `words` is never empty and the
    // modulo below has a divisor.
    while (start <= text.size()) {
      size_t comma = text.find(',', start);
      words.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  Stereo out(frames);
  size_t index = 0;
  for (const auto& n : notes) {
    // Syllables of the text are sung in turn, one per note.
    const Syllable& syl = SpeakNear(voice, words[index++ % words.size()], speed, Hz(n.pitch));
    const double f0 = syl.f0 > 0 ? syl.f0 : nominal;
    // Combines two corrections: from the spoken pitch to the wanted one, and from the speech rate
    // to the output rate. A note at 220 Hz from a syllable at 110 Hz contributes a factor of 2.
    const double ratio = Hz(n.pitch) / f0 * syl.rate / kRate;
    std::vector<float> sung = Resample(syl.samples, ratio);
    // Cuts the syllable 20 ms after the note's end; one that is already shorter is not stretched.
    const size_t len = std::min(sung.size(), FramesAt(n.length, info) + kRate / 50);
    sung.resize(len);
    // Fades the last 25 ms down to zero so the cut does not click. An empty syllable gives a fade
    // of 0 and skips the loop.
    const size_t fade = std::min<size_t>(len, kRate / 40);
    for (size_t i = 0; i < fade; ++i) sung[len - 1 - i] *= static_cast<float>(double(i) / fade);
    // Velocity 100 is unity gain here, so 127 gives 1.27.
    PanInto(out, sung, FramesAt(n.beat, info), pan, n.velocity / 100.0);
  }
  return out;
}

// `phase` counts cycles and is advanced sample by sample, so a gliding frequency never makes the
// waveform jump. Velocity sets a linear amplitude, and `seed` starts the noise, so callers vary it
// from note to note.
std::vector<float> SynthNote(const std::string& kind, double hz, double seconds, int velocity, uint32_t seed) {
  const double amp = velocity / 127.0;
  Noise noise(seed);
  // Returns a silent buffer of at least one sample.
  auto make = [&](double total) { return std::vector<float>(static_cast<size_t>(std::max(1.0, total * kRate)), 0.f); };
  std::vector<float> out;
  double phase = 0;
  if (kind == "zap" || kind == "drop") {
    // A laser zap: a bright square falling fast from four times the pitch.
    const double len = kind == "zap" ? std::min(seconds, 0.22) : std::max(seconds, 0.3);
    // A zap lasts at most 0.22 seconds however long the note is; a drop lasts at least 0.3.
    out = make(len);
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate;
      // The sweep is tied to the length: after a quarter of it the frequency is down to about 2.1
      // times the pitch, at the end to about 1.05 times.
      double f = hz * (1 + 3 * std::exp(-t / (len * 0.25)));
      phase += f / kRate;
      double sq = std::fmod(phase, 1.0) < 0.5 ? 1 : -1;
      double sine = std::sin(2 * M_PI * phase);
      // The second factor is a half-millisecond attack that avoids a click at the start.
      double env = std::exp(-t / (len * 0.45)) * std::min(1.0, t * 2000);
      out[i] = static_cast<float>(amp * env * (0.35 * sq + 0.65 * sine));
    }
    Biquad lp = Biquad::LowPass(6000, 0.7);
    for (auto& v : out) v = static_cast<float>(lp.Run(v));
  } else if (kind == "blip" || kind == "pop") {
    // Chip-style square with a quick decay; "pop" is a sine that falls an octave in a few milliseconds.
    const double len = kind == "pop" ? 0.06 : seconds;
    out = make(len + 0.05);
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate;
      double f = kind == "pop" ? hz * (1 + std::exp(-t / 0.006)) : hz;
      phase += f / kRate;
      double wave = kind == "pop" ? std::sin(2 * M_PI * phase) : (std::fmod(phase, 1.0) < 0.5 ? 0.6 : -0.6);
      double env = (kind == "pop" ? std::exp(-t / 0.015) : (t < len ? std::exp(-t / (len * 0.9 + 0.02)) : 0.0)) *
                   std::min(1.0, t * 4000);
      out[i] = static_cast<float>(amp * env * wave);
    }
    // Ramp the end off over 5 ms so the square stops without a click.
    const size_t r = std::min<size_t>(out.size(), kRate / 200);
    for (size_t i = 0; i < r; ++i) out[out.size() - 1 - i] *= static_cast<float>(double(i) / r);
    Biquad lp = Biquad::LowPass(7000, 0.7);
    for (auto& v : out) v = static_cast<float>(lp.Run(v));
  } else if (kind == "hiss" || kind == "tick") {
    // Sizzle: high band-passed noise with a quick attack; the pitch sets the band's centre.
    const double len = kind == "tick" ? 0.03 : seconds;
    out = make(len + 0.04);
    Biquad bp = Biquad::BandPass(std::min(hz, 14000.0), kind == "tick" ? 3.0 : 1.2);
    Biquad hp = Biquad::HighPass(2500, 0.7);
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate;
      // The attack takes 1/300 second; a tick then dies away with a time constant of 8 ms.
      double env = t < len ? std::min(1.0, t * 300) * (kind == "tick" ? std::exp(-t / 0.008) : (1 - 0.6 * t / len))
                           : std::exp(-(t - len) / 0.01);
      out[i] = static_cast<float>(amp * env * hp.Run(bp.Run(noise.Next())) * 1.6);
    }
  } else if (kind == "riser") {
    // Noise and a sine sweeping up an octave over the note, for a build into the downbeat.
    out = make(seconds);
    Biquad bp = Biquad::BandPass(3000, 1.0);
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate, u = t / seconds;
      double f = hz * std::pow(2.0, u);
      phase += f / kRate;
      // The square keeps the build quiet at first, a quarter of full level halfway, and the last
      // factor closes it over the final 5 ms.
      double env = u * u * std::min(1.0, (seconds - t) * 200);
      out[i] = static_cast<float>(amp * env * (0.5 * std::sin(2 * M_PI * phase) + 0.6 * bp.Run(noise.Next())));
    }
  } else if (kind == "wind") {
    // Horror wind: low-passed noise whose band breathes slowly.
    out = make(seconds + 0.3);
    Biquad bp = Biquad::BandPass(hz, 4.0);
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate;
      // The filter is rebuilt every 256 samples, not on each one. Its centre swings between 0.65
      // and 1.35 times the pitch, 0.7 times a second.
      if (i % 256 == 0) bp = Biquad::BandPass(hz * (1 + 0.35 * std::sin(2 * M_PI * 0.7 * t)), 4.0), bp.z1 = bp.z2 = 0;
      double env = std::min(1.0, t * 4) * (t < seconds ? 1.0 : std::exp(-(t - seconds) / 0.08));
      out[i] = static_cast<float>(amp * env * bp.Run(noise.Next()) * 3.0);
    }
  } else if (kind == "creak") {
    // A door creak: a click train whose rate wanders around the pitch, through a nasal band.
    out = make(seconds);
    Biquad bp1 = Biquad::BandPass(900, 3), bp2 = Biquad::BandPass(2400, 4);
    double next = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate, u = t / seconds;
      // The click rate climbs from 0.6 to 1.4 times the pitch over the note, with a wobble of 0.15
      // three times a second.
      double f = hz * (0.6 + 0.8 * u + 0.15 * std::sin(2 * M_PI * 3 * t));
      double x = 0;
      // Each click is one sample of 1; the two band filters turn it into sound by ringing.
      if (t >= next) x = 1, next = t + 1.0 / f;
      double env = std::sin(M_PI * u);
      out[i] = static_cast<float>(amp * env * (bp1.Run(x) + 0.6 * bp2.Run(x)) * 2.5);
    }
  } else if (kind == "thump") {
    // A soft sine kick, for effects.
    out = make(0.35);
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate;
      // Starts at three times the pitch and drops to it with a 30 ms time constant, which gives
      // the knock. The length is fixed, whatever `seconds` says.
      phase += hz * (1 + 2 * std::exp(-t / 0.03)) / kRate;
      out[i] = static_cast<float>(amp * std::exp(-t / 0.09) * std::sin(2 * M_PI * phase) * std::min(1.0, t * 3000));
    }
  } else if (kind == "bell") {
    // A small FM bell.
    out = make(seconds + 0.8);
    for (size_t i = 0; i < out.size(); ++i) {
      double t = double(i) / kRate;
      // The modulation depth fades faster than the tone, so the bell starts bright and ends close
      // to a pure sine.
      double mod = std::sin(2 * M_PI * hz * 3.5 * t) * 2.0 * std::exp(-t / 0.2);
      out[i] =
          static_cast<float>(amp * std::exp(-t / 0.35) * std::sin(2 * M_PI * hz * t + mod) * std::min(1.0, t * 3000));
    }
  } else {
    throw std::runtime_error("unknown synth kind " + kind);
  }
  return out;
}

Stereo Renderer::RenderSynth(const Part& part, const std::string& mode, const ModeInfo& info,
                             const std::vector<Note>& notes, size_t frames) {
  const std::string kind = part.Option(mode, "sound", "blip");
  const double pan = part.Number(mode, "pan", 0);
  const double spread = part.Number(mode, "spread", 0);  // alternate notes left and right
  Stereo out(frames);
  uint32_t seed = 1;
  for (const auto& n : notes) {
    double seconds = n.length * 60.0 / info.tempo;
    auto mono = SynthNote(kind, Hz(n.pitch), seconds, n.velocity, seed);
    // The seed doubles as a note counter: with pan 0 and spread 0.5 the first note sits at 0.5,
    // the second at -0.5. Gain is 1 because SynthNote has already applied the velocity.
    PanInto(out, mono, FramesAt(n.beat, info), std::clamp(pan + ((seed & 1) ? spread : -spread), -1.0, 1.0), 1.0);
    ++seed;
  }
  return out;
}

Stereo Renderer::RenderPart(const Part& part, const std::string& mode, const ModeInfo& info,
                            const std::vector<Note>& notes, size_t frames) {
  Stereo out;
  if (part.kind == "voice")
    out = RenderVoice(part, mode, info, notes, frames);
  else if (part.kind == "synth")
    out = RenderSynth(part, mode, info, notes, frames);
  else
    out = RenderFluid(part, mode, info, notes, frames);
  // Shared effects, in order: tone, echo, room.
  if (double hz = part.Number(mode, "lowpass", 0); hz > 0) {
    // A filter remembers past samples, so each channel needs its own.
    Biquad l = Biquad::LowPass(hz, 0.7), r = Biquad::LowPass(hz, 0.7);
    for (size_t i = 0; i < out.Frames(); ++i) out.l[i] = float(l.Run(out.l[i])), out.r[i] = float(r.Run(out.r[i]));
  }
  if (double hz = part.Number(mode, "highpass", 0); hz > 0) {
    Biquad l = Biquad::HighPass(hz, 0.7), r = Biquad::HighPass(hz, 0.7);
    for (size_t i = 0; i < out.Frames(); ++i) out.l[i] = float(l.Run(out.l[i])), out.r[i] = float(r.Run(out.r[i]));
  }
  if (double beats = part.Number(mode, "echo", 0); beats > 0)
    Echo(out, beats * 60.0 / info.tempo, part.Number(mode, "feedback", 0.45), part.Number(mode, "echomix", 0.5), false);
  if (double mix = part.Number(mode, "room", -1); mix >= 0 && part.kind != "drums" && part.kind != "inst")
    Reverb(out, part.Number(mode, "roomsize", 0.6), mix);
  // Gain is in decibels and comes after the effects, so it scales the echoes and the room with the
  // part.
  out.Scale(DbToGain(part.Number(mode, "gain", 0)));
  return out;
}

// Notes are shifted only after they are expanded, so their chords are still those of the unshifted
// beats. Parts that have no notes in this mode are skipped before any synthesis.
Stereo Renderer::RenderScore(const Score& score, const std::string& mode, const Song& song, double offsetBeats,
                             size_t frames) {
  const ModeInfo& info = song.Mode(mode);
  Stereo mix(frames);
  for (const auto& part : score.parts) {
    auto notes = ExpandPart(part, mode, song);
    if (notes.empty()) continue;
    for (auto& n : notes) n.beat += offsetBeats;
    mix.Mix(RenderPart(part, mode, info, notes, frames), 1.0);
  }
  return mix;
}

// The order matters: folding adds the tails onto the start and so changes the level, which is why
// loudness is set afterwards.
Stereo Renderer::RenderLoop(const Score& score, const std::string& mode, const Song& song) {
  const ModeInfo& info = song.Mode(mode);
  const size_t loop = LoopFrames(info);
  // Render a few seconds past the end: the tails (releases, echoes, reverb) fold back onto the start.
  Stereo s = RenderScore(score, mode, song, 0, loop + kTailFrames);
  FoldTail(s, loop);
  Normalize(s, kLoopLoudness, kCeiling, true);
  return s;
}

}  // namespace Content
