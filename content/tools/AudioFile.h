#pragma once
// AudioFile — writing the build's sounds.
//
//   WriteOgg(path, s, quality)   48 kHz stereo Ogg Vorbis through libsndfile; the stream serial number
//                                (random in libsndfile) is then set to a fixed value, so that the same
//                                samples always give the same bytes
//   WriteWav(path, s)            16-bit WAV, for listening to intermediate mixes
#include <string>

#include "Dsp.h"

namespace Content {

void WriteOgg(const std::string& path, const Stereo& s, double quality = 0.5);
void WriteWav(const std::string& path, const Stereo& s);
void MakeParentDirs(const std::string& path);

}  // namespace Content
