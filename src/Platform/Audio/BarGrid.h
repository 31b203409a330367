#pragma once
// BarGrid — the bar clock counted in output samples: bar n begins on sample origin + n × barFrames.
// A loop restarted on its bar is placed on that exact sample, never on an estimate of the card's clock,
// so a bar-long loop restarted at its bar finds itself where it already is and runs on untouched, however
// far the sound card and the frame clock drift apart. Frame thread only; one grid for the engine's mix.
//
//   BarGrid::Start(barFrames)     a grid whose bar 0 begins now: on the sample a sound asked for now starts on
//                                 (AudioOutput::ScheduleSample()); answers that sample. Replaces a running grid.
//                                 The stage's bars: Audio::SecondsToFrames(9.6) = 460 800 frames, 6.857 s =
//                                 329 136 frames, the length of the loops.
//   BarGrid::Stop() / IsRunning() / BarFrames() / Origin()
//   BarGrid::NearestBar()         the bar sample nearest to the sample a sound asked for now starts on
//   BarGrid::NextBar()            the first bar sample at or after it; SecondsToNextBar() the same in seconds
//   BarGrid::OnBar bar;           a scope: while it lives, everything asked of any source (stop, play, volume,
//                                 loop…) takes effect on the bar sample NearestBar() answered when it began
//                                 Keep it to one step of a frame: never across a co_await.
//   AudioSource::PlayOnBar()      one source's Play on the nearest bar (an OnBar scope around Play)
//
// The beat stage's bar clock, with its slots restarting their loops (stop, then play from the beginning)
// through their AudioObjectController:
//
//   on the first bar:        Engine::BarGrid::Start(Engine::Audio::SecondsToFrames(barSeconds));
//   on every bar (the first too):
//                            { Engine::BarGrid::OnBar bar; EventDispatcher::PostEvent(EventID::StartBeatFrame); }
//   when the stage empties:  Engine::BarGrid::Stop();
//
// The slots' Stop and Play both land on the bar sample, so the mixer sees "same clip, already at frame 0"
// and lets the loop run (Mixer.h). A character placed on a playing stage starts with the next bar's
// restart, so its loop begins exactly on a bar sample. Loops not a bar long still restart on the grid, with
// the crossfade any jump takes.
//
// Pause: while the time scale is 0 the grid stands still, as the game-time bar clock does, and sources
// bound to game time (AudioSource::SetBindToGameTime(true)) hold where they are; when time runs again the
// grid moves on by exactly the held samples, so grid and loops resume together. Bind every loop on the grid.
//
// Drift: the game's bar clock counts frame time, the grid counts the card's samples, and the two part by
// the card's clock error (100 ppm is 1 ms in 10 s). A bar asked for more than kMaxDriftSeconds off the grid
// means they have lost each other (a long stall, a card that stopped): the grid starts again from that bar
// (logged), and that one restart crossfades.
#include <cstdint>

namespace Engine::BarGrid {

inline constexpr double kMaxDriftSeconds = 0.1;

int64_t Start(int64_t barFrames);
void Stop();
bool IsRunning();
int64_t BarFrames();   // 0 when not running
int64_t Origin();      // sample of bar 0 (moved on by every pause); 0 when not running
int64_t NearestBar();  // when not running: the sample a sound asked for now starts on
int64_t NextBar();     // likewise
double SecondsToNextBar();

class OnBar {
 public:
  OnBar();
  ~OnBar();
  OnBar(const OnBar&) = delete;
  OnBar& operator=(const OnBar&) = delete;
  int64_t sample() const { return sample_; }

 private:
  int64_t sample_;
};

// For AudioOutput: the sample everything asked for inside an OnBar scope takes effect on, if in one.
bool InScope(int64_t& sample);
// For AudioOutput's hand-over: game time halts (true) or runs again (false) on this sample.
void GameTimeHeld(bool held, int64_t sample);

}  // namespace Engine::BarGrid
