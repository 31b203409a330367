/*
 * Walks a generated resource folder and gathers the problems it finds as lines of text, so one run
 * reports many faults instead of stopping at the first. CheckContent() makes a Checker whose Run()
 * loads the character table, hands the names to the loop checks and the whole table to the table
 * checks, and lets the other checks load their own tables. What the checks share is the root
 * folder and the growing problem list. Tables are read through At(), List(), Text() and Int(),
 * whose empty answers let a check report a malformed entry and carry on with the next.
 */
#include "DevChecks/ContentCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <optional>
#include <set>

#include "Audio/AudioNames.h"
#include "Canvas/eUIName.h"
#include "Foundation/Pooling/ePoolName.h"
#include "GameData/ItemResourceType.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/Spectrum.h"
#include "Platform/Engine/FileRead.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Skeleton/SkeletonData.h"
#include "Platform/UI/Texture.h"

namespace Thrumbo {
namespace {

namespace fs = std::filesystem;
using Korvel::Audio::eSoundName;

constexpr int64_t kNormalBarFrames = 460800;  // 16 beats at 100 BPM = 9.6 s at 48 kHz
// Loops are compared with this count exactly, so a clip must be cut to 6.857 s x 48000. Sixteen
// beats at 140 BPM without that rounding come to about 329143 frames and would be reported.
constexpr int64_t kHorrorBarFrames = 329136;  // the horror bar of 6.857 s at 48 kHz

using nlohmann::json;

// Tables are read as found: any member may be missing or of the wrong type (a hand edit, a bad merge),
// so every access goes through these, which answer an empty value instead of throwing.
const json& At(const json& j, const char* key) {
  // One null that outlives every call, so the result can be a reference and calls can nest:
  // At(At(entry, "value"), "Name") on an entry without "value" simply ends in null. Other results
  // point into j, so the document must stay alive while they are used; never pass a temporary.
  static const json kNull;
  if (!j.is_object()) return kNull;
  auto it = j.find(key);
  return it == j.end() ? kNull : *it;
}
const json& List(const json& j) {
  // An empty array rather than null, so loops, size() and empty() treat a missing or mistyped list
  // as one without entries.
  static const json kEmpty = json::array();
  return j.is_array() ? j : kEmpty;
}
std::string Text(const json& j, const std::string& fallback = "") {
  return j.is_string() ? j.get<std::string>() : fallback;
}
// An integer member, or nullopt (a float, a string, null, or a number past 64 bits).
std::optional<int64_t> Int(const json& j) {
  if (j.is_number_unsigned()) {
    // Tested before the signed case because is_number_integer() is also true for unsigned numbers,
    // and 2^64 - 1 would then come out as -1.
    const auto v = j.get<uint64_t>();
    return v > uint64_t(INT64_MAX) ? std::nullopt : std::optional<int64_t>(int64_t(v));
  }
  if (j.is_number_integer()) return j.get<int64_t>();
  return std::nullopt;
}
// Cut to 40 bytes so that a large broken entry cannot swamp the message quoting it.
std::string Shown(const json& j) { return Engine::Json::Dump(j).substr(0, 40); }

// A value of a declared enumeration, given as its number (or its name, as hand edits do).
template <class E>
bool IsMember(const json& j, bool allowNone = false) {
  // Stays empty unless one of the two forms below matches, so a float, a null or an unknown name
  // is refused.
  std::optional<E> value;
  if (j.is_string()) value = Engine::EnumFromName<E>(j.get<std::string>());
  // The range test must come before the cast: 4294967297 narrowed to 32 bits would become 1 and
  // could pass for a real member.
  if (auto n = Int(j); n && *n >= INT32_MIN && *n <= INT32_MAX && Engine::EnumIsDefined(static_cast<E>(*n)))
    value = static_cast<E>(*n);
  // The member with value zero stands for "none" and is refused unless the caller allows it.
  return value && (allowNone || Engine::EnumToUnderlying(*value) != 0);
}

// Holds the state of one run. The Check methods return nothing: they add to problems_ and go on,
// so the order of the lines is the order of the checks.
class Checker {
 public:
  explicit Checker(fs::path root) : root_(std::move(root)) {}

  // If the character table cannot be used it is null here: the name loop sees no entries, the
  // count check adds its own line, and CheckTables() skips the character part.
  std::vector<std::string> Run() {
    // Answered alone, since otherwise every table would be reported missing one by one.
    if (!fs::is_directory(root_)) return {root_.string() + ": no such folder"};
    CheckAudioTable();
    const auto characters = Load("CharacterResourceData");
    std::vector<std::string> names;
    for (auto& entry : List(At(At(characters, "ListCharacterResourceInfo"), "list"))) {
      const std::string name = Text(At(At(entry, "value"), "Name"));
      if (name.empty()) {
        Problem("CharacterResourceData.json: character " + std::to_string(names.size()) + " has no name (" +
                Shown(entry) + ")");
        continue;
      }
      names.push_back(name);
    }
    if (names.size() != 20)
      Problem("CharacterResourceData.json: " + std::to_string(names.size()) + " characters, 20 expected");
    CheckLoops(names);
    CheckTables(characters);
    CheckScreensAndPools();
    // Moves the list out, so a Checker can give its answer only once.
    return std::move(problems_);
  }

 private:
  void Problem(std::string text) { problems_.push_back(std::move(text)); }

  // The table as a JSON object, or null with the problem said (missing, not a regular file, too large, not
  // JSON, or JSON of another shape).
  json Load(const std::string& table) {
    // Callers test is_object() on the result before going deeper, so a table that failed to load
    // is not followed by a line for each entry it lacks.
    return LoadFile(root_ / (table + ".json"), table + ".json", Engine::Files::kTableCap);
  }

  json LoadFile(const fs::path& file, const std::string& name, size_t cap) {
    std::string why;
    std::optional<json> parsed;
    // Reading and parsing both leave their reason in why, so the one message below serves either
    // failure. Parsing is reached only when the read succeeded.
    if (auto text = Engine::Files::ReadRegular(file, cap, &why)) parsed = Engine::Json::Parse(*text, &why);
    if (!parsed) {
      Problem(name + ": " + why);
      return {};
    }
    // Valid JSON may still be an array or a bare number; type_name() puts what was found into the
    // message.
    if (!parsed->is_object()) {
      Problem(name + ": not a JSON object (" + parsed->type_name() + ")");
      return {};
    }
    return std::move(*parsed);
  }

  // Tables store paths without an extension, so each allowed one is tried under the root and a
  // single hit is enough. The type is tested first because get<std::string>() throws on anything
  // but a string. This proves that a file exists, not that it can be decoded.
  bool Resolves(const nlohmann::json& path, const std::vector<std::string>& extensions) const {
    if (!path.is_string()) return false;
    for (auto& e : extensions)
      if (fs::is_regular_file(root_ / (path.get<std::string>() + e))) return true;
    return false;
  }

  // The first file that exists decides: a .ogg that does not decode gives null without a try at
  // the .wav beside it. A null result has already been reported, so callers just skip the clip.
  Engine::AudioClipPtr Clip(const std::string& path) {
    for (const char* e : {".ogg", ".wav"})
      if (fs::is_regular_file(root_ / (path + e))) {
        auto clip = Engine::AudioClip::LoadFile(root_ / (path + e));
        if (!clip) Problem(path + e + ": does not decode");
        return clip;
      }
    Problem(path + ": no sound file");
    return nullptr;
  }

  void CheckAudioTable() {
    const auto table = Load("AudioTable");
    if (!table.is_object()) return;
    std::set<std::string> keys;
    for (auto& entry : List(At(table, "soundTracksSerializers"))) {
      const std::string key = Text(At(entry, "key"));
      if (key.empty()) {
        Problem("AudioTable.json: an entry without a key (" + Shown(entry) + ")");
        continue;
      }
      // insert() answers false for a key seen before; the repeated entry still has its clips
      // checked below.
      if (!keys.insert(key).second) Problem("AudioTable.json: " + key + " listed twice");
      const auto& paths = List(At(At(entry, "track"), "resourcePaths"));
      if (paths.empty()) Problem("AudioTable.json: " + key + " has no clips");
      for (auto& p : paths)
        if (!Resolves(p, {".ogg", ".wav"})) Problem("AudioTable.json: " + key + " -> " + Shown(p) + " does not exist");
    }
    // The other direction: each sound the enumeration declares must be among the keys collected
    // above, so a new eSoundName member needs a table entry as well.
    for (eSoundName name : Engine::EnumValues<eSoundName>())
      if (name != eSoundName::None && !keys.count(std::string(Engine::EnumName(name))))
        Problem("AudioTable.json: no entry for " + std::string(Engine::EnumName(name)));
    bool bgm = false;
    for (auto& entry : List(At(table, "musicTracksSerializers")))
      if (Text(At(entry, "key")) == "BGM") {
        bgm = true;
        for (auto& p : List(At(At(entry, "track"), "resourcePaths"))) {
          // Clip() is reached only once a file is known to exist. That also proves p is a string,
          // so get() cannot throw, and a missing file is not reported twice.
          if (!Resolves(p, {".ogg", ".wav"}))
            Problem("AudioTable.json: BGM -> " + Shown(p) + " does not exist");
          else if (auto clip = Clip(p.get<std::string>()); clip && clip->length() < 60)
            Problem(p.get<std::string>() + ": the home music is shorter than 60 s");
        }
      }
    if (!bgm) Problem("AudioTable.json: no BGM entry");
  }

  // Pitch-class energy between 80 Hz and 2 kHz; the long window keeps a bin under a semitone in the bass.
  static std::array<double, 12> Chroma(const Engine::AudioClip& clip) {
    // At 48 kHz this makes bins of 48000 / 32768 = 1.46 Hz, while a semitone at 80 Hz spans about
    // 4.8 Hz. The bin frequencies below assume that rate.
    const int n = 32768;
    std::array<double, 12> chroma{};
    Engine::Audio::PowerSpectrum fft(n);
    std::vector<float> frame(n);
    std::vector<double> power;
    // -1 marks bins outside the band, which the summing loop passes over.
    std::vector<int> pitchClass(n / 2 + 1, -1);
    for (int k = 1; k <= n / 2; ++k) {
      const double hz = k * 48000.0 / n;
      // The nearest note number, counting 440 Hz as 69, is folded to 0-11 with C as 0: 440 Hz
      // gives 69 % 12 = 9, which is A.
      if (hz >= 80 && hz <= 2000)
        pitchClass[k] = (static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440.0))) % 12 + 12) % 12;
    }
    const int ch = clip.channels();
    // Windows lie end to end and a tail shorter than one is dropped: a normal bar of 460800 frames
    // gives 14 windows and leaves out the last 2048 frames. A clip shorter than one window yields
    // all zeros.
    for (int64_t start = 0; start + n <= clip.samples(); start += n) {
      for (int i = 0; i < n; ++i) {
        float mono = 0;
        for (int c = 0; c < ch; ++c) mono += clip.data()[(start + i) * ch + c];
        // The Hann window fades both ends of the frame, so that a note's energy does not smear
        // into neighbouring pitches. Channels are summed without averaging, since later steps use
        // only ratios of energy.
        frame[i] = mono * static_cast<float>(0.5 - 0.5 * std::cos(2 * M_PI * i / n));
      }
      fft.Compute(frame.data(), power);
      for (int k = 1; k <= n / 2; ++k)
        if (pitchClass[k] >= 0) chroma[pitchClass[k]] += power[k];
    }
    return chroma;
  }

  // The fraction of energy, 0 to 1, that falls on the scale moved to the given tonic; silence
  // gives 0. Each pitch class is turned back to C before the look-up: with tonic 9, class 8 (G
  // sharp) becomes -1, wraps to 11, and is found in the minor scale.
  static double Share(const std::array<double, 12>& chroma, const std::set<int>& scaleOnC, int tonic) {
    double in = 0, all = 0;
    for (int pc = 0; pc < 12; ++pc) {
      all += chroma[pc];
      if (scaleOnC.count(((pc - tonic) % 12 + 12) % 12)) in += chroma[pc];
    }
    return all > 0 ? in / all : 0;
  }

  // How much more energy the best other transposition of the scale holds (0 or less: none beats it).
  static double Rival(const std::array<double, 12>& chroma, const std::set<int>& scaleOnC, int tonic) {
    // If the intended key holds 0.90 and the best of the other eleven 0.93, the result is 0.03.
    double best = 0;
    for (int t = 0; t < 12; ++t)
      if (t != tonic) best = std::max(best, Share(chroma, scaleOnC, t));
    return best - Share(chroma, scaleOnC, tonic);
  }

  void CheckLoops(const std::vector<std::string>& names) {
    struct Mode {
      const char* suffix;
      int64_t frames;
      std::set<int> scale;  // on C
      int tonic;
      const char* key;
    };
    // The minor scale is also written from C and moved by its tonic: 0, 2, 3, 5, 7, 8, 11 shifted
    // by 9 gives A, B, C, D, E, F and G sharp.
    const Mode modes[] = {{"BeatNormal", kNormalBarFrames, {0, 2, 4, 5, 7, 9, 11}, 0, "C major"},
                          {"BeatHorror", kHorrorBarFrames, {0, 2, 3, 5, 7, 8, 11}, 9, "A harmonic minor"}};
    for (const auto& mode : modes) {
      std::array<double, 12> all{};
      for (size_t k = 0; k < names.size(); ++k) {
        const std::string path = "Sounds/Beat/" + names[k] + mode.suffix;
        auto clip = Clip(path);
        if (!clip) continue;
        // A wrong format or length is reported without leaving the loop, so the same clip still
        // gets the level, seam and key checks.
        if (clip->sourceFrequency() != 48000 || clip->channels() != 2) Problem(path + ": not 48 kHz stereo");
        if (clip->samples() != mode.frames)
          Problem(path + ": " + std::to_string(clip->samples()) + " frames, the bar is " + std::to_string(mode.frames));
        const float* d = clip->data();
        const int64_t n = clip->samples() * clip->channels();
        const int ch = clip->channels();
        float peak = 0, step = 0;
        for (int64_t i = 0; i < n; ++i) {
          peak = std::max(peak, std::fabs(d[i]));
          // Samples are interleaved, so the previous sample of the same channel lies ch places
          // back; the first frame has none.
          if (i >= ch) step = std::max(step, std::fabs(d[i] - d[i - ch]));
        }
        if (peak > 1.0f) Problem(path + ": clips (peak " + std::to_string(peak) + ")");
        // Playing in a loop, the last frame is followed by the first. That jump may be as large as
        // the largest step inside the clip, so a sound with sharp attacks is allowed more than a
        // smooth one. The n >= ch test keeps an empty clip from being indexed.
        for (int c = 0; c < ch && n >= ch; ++c)
          if (std::fabs(d[c] - d[n - ch + c]) > step) Problem(path + ": clicks where it wraps");
        if (k < 4) continue;  // the beat makers carry no key
        const auto chroma = Chroma(*clip);
        const double total = std::accumulate(chroma.begin(), chroma.end(), 0.0);
        // A loop with no energy in the band has no key to judge, and total is a divisor below.
        if (total <= 0) continue;
        // Loops of few notes fit a neighbour key too; a loop moved by a tone loses a quarter of its share.
        if (Share(chroma, mode.scale, mode.tonic) < 0.7 || Rival(chroma, mode.scale, mode.tonic) > 0.05)
          Problem(path + ": not in " + mode.key);
        // Dividing by the total gives each loop the same weight, so a loud one cannot outvote the
        // rest.
        for (int pc = 0; pc < 12; ++pc) all[pc] += chroma[pc] / total;
      }
      // No margin is allowed here: with many loops added up, no other transposition may hold more
      // than the intended key. With four names or fewer nothing has been added to the sum.
      if (names.size() > 4 && Rival(all, mode.scale, mode.tonic) > 0)
        Problem(std::string("the ") + mode.suffix + " loops together are not in " + mode.key);
    }
  }

  // Each animation comes with its tempo; a tempo of 0 asks only that it exists and has a positive
  // length. An atlas problem does not stop the skin and animation checks.
  void CheckSkeleton(const std::string& path, const std::vector<std::pair<std::string, double>>& animations,
                     const std::vector<std::string>& skins) {
    if (path.empty()) return Problem("a skeleton without a path");
    const fs::path file = root_ / (path + ".json");
    const auto json = LoadFile(file, path + ".json", Engine::Files::kSkeletonCap);
    if (!json.is_object()) return;
    // Relative to the root, while file.parent_path() includes it; the loader is given both.
    const std::string folder = fs::path(path).parent_path().string();
    auto data = Skeletal::SkeletonData::FromJson(json, file.string(), file.parent_path(), folder);
    if (!data) return Problem(path + ".json: does not load");
    const fs::path image = file.parent_path() / Text(At(At(json, "atlas"), "image"));
    std::string why;
    if (!Engine::Files::CheckRegular(image, Engine::Files::kImageCap, &why)) {
      Problem(path + ".json: atlas image missing (" + why + ")");
    } else if (auto size = Engine::UI::Texture::ReadPngSize(image); !size) {
      Problem(path + ".json: atlas image is not a PNG");
    } else if (size->first != data->atlas().width || size->second != data->atlas().height) {
      Problem(path + ".json: atlas says " + std::to_string(data->atlas().width) + "x" +
              std::to_string(data->atlas().height) + ", its image is " + std::to_string(size->first) + "x" +
              std::to_string(size->second));
    }
    for (auto& s : skins)
      if (!data->FindSkin(s)) Problem(path + ".json: no skin " + s);
    for (auto& [name, bpm] : animations) {
      const auto* a = data->FindAnimation(name);
      if (!a) {
        Problem(path + ".json: no animation " + name);
        continue;
      }
      const double beats = a->duration * bpm / 60.0;
      // The tolerance forgives durations rounded to a millisecond: 6.857 s at 140 BPM is 15.9997
      // beats, 0.0003 from 16, and passes.
      if (a->duration <= 0 || (bpm > 0 && std::fabs(beats - std::round(beats)) > 1e-3))
        Problem(path + ".json: " + name + " is not a whole number of beats");
    }
  }

  void CheckTables(const json& characters) {
    if (characters.is_object()) {
      const auto& list = List(At(At(characters, "ListCharacterResourceInfo"), "list"));
      for (size_t k = 0; k < list.size(); ++k) {
        const auto& info = At(list[k], "value");
        const std::string name = Text(At(info, "Name"), "?");
        // A missing or non-integer key is an empty optional, which differs from every number and
        // so is reported too.
        if (Int(At(list[k], "key")) != int64_t(k))
          Problem("CharacterResourceData.json: " + name + " is not key " + std::to_string(k));
        if (Int(At(info, "audioBeatName")) != int64_t(Korvel::Audio::NormalBeatOf(static_cast<int>(k))) ||
            Int(At(info, "audioBeatHorrorName")) != int64_t(Korvel::Audio::HorrorBeatOf(static_cast<int>(k))))
          Problem("CharacterResourceData.json: " + name + " names the wrong loops");
        for (const char* icon : {"IconSelectBeat", "IconSelectBeatHorror"})
          if (!Resolves(At(info, icon), {".png"}))
            Problem("CharacterResourceData.json: " + name + " " + icon + " missing");
        // The fields looked up above have already been reported as missing, so a non-record needs
        // no skeleton check.
        if (!info.is_object()) continue;
        CheckSkeleton(Text(At(info, "DataAssetFollowBeat")), {{"idle", 0}, {"animation", 100}, {"animation2", 140}},
                      {"S0", "S1", "S2", "S3"});
      }
      CheckSkeleton(Text(At(characters, "DefaultDataAsset")), {{"idle", 0}}, {"default"});
    }
    struct Questions {
      const char* table;
      const char* list;
      std::vector<const char*> pictures;
    };
    const Questions questions[] = {
        {"GuessVoiceQuestionData", "ListGuessVoiceQuestionInfo", {"AnswerSprite"}},
        {"GuessEmojiQuestionData",
         "ListGuessEmojiQuestionInfo",
         {"QuestionPart1Sprite", "QuestionPart2Sprite", "AnswerSprite"}},
    };
    for (const auto& q : questions) {
      const auto table = Load(q.table);
      if (!table.is_object()) continue;
      const std::string name = std::string(q.table) + ".json: ";
      const auto& entries = List(At(At(table, q.list), "list"));
      if (entries.size() < 16) Problem(name + "fewer than 16 questions");
      for (size_t k = 0; k < entries.size(); ++k) {
        const std::string which = "question " + std::to_string(k);
        const auto& fields = At(entries[k], "value");
        // One line and on to the next entry; otherwise each picture field would add a line of its
        // own.
        if (!fields.is_object()) {
          Problem(name + which + " is not a record (" + Shown(entries[k]) + ")");
          continue;
        }
        if (Int(At(entries[k], "key")) != int64_t(k)) Problem(name + which + " is not key " + std::to_string(k));
        for (const char* picture : q.pictures)
          if (!Resolves(At(fields, picture), {".png"}))
            Problem(name + which + " " + picture + ": " + Text(At(fields, picture), Shown(At(fields, picture))) +
                    " missing");
      }
    }
    CheckQuizTables();
    const auto items = Load("ItemResourceData");
    if (items.is_object()) {
      const auto& list = List(At(items, "listItemResource"));
      if (list.empty()) Problem("ItemResourceData.json: no items");
      for (auto& item : list) {
        const std::string name = Text(At(item, "nameItem"), "?");
        if (!IsMember<ItemResourceType>(At(item, "type")))
          Problem("ItemResourceData.json: " + name + " has no item type (" + Shown(At(item, "type")) + ")");
        if (!Resolves(At(item, "icon"), {".png"})) Problem("ItemResourceData.json: icon of " + name + " missing");
      }
    }
  }

  // The screen and pool tables name templates by path; their keys and kinds must be ones the game knows.
  void CheckScreensAndPools() {
    const auto screens = Load("CanvasPrefTable");
    if (screens.is_object()) {
      const auto& list = List(At(screens, "Serializers"));
      if (list.empty()) Problem("CanvasPrefTable.json: no screens");
      std::set<std::string> keys;
      for (auto& entry : list) {
        const std::string key = Text(At(entry, "key"));
        if (key.empty() || !keys.insert(key).second)
          Problem("CanvasPrefTable.json: a missing or repeated key (" + Shown(entry) + ")");
        const auto& setting = At(entry, "settingUI");
        // The true lets zero through: it is an accepted screen type, unlike the zero of item
        // types, pool names and sounds.
        if (!IsMember<Korvel::UIManager::eUIType>(At(setting, "UIType"), true))
          Problem("CanvasPrefTable.json: " + key + " has no screen type (" + Shown(At(setting, "UIType")) + ")");
        if (Text(At(setting, "resourcePath")).empty())
          Problem("CanvasPrefTable.json: " + key + " has no template path");
      }
    }
    const auto pools = Load("PoolingTable");
    if (pools.is_object()) {
      const auto& list = List(At(pools, "Serializers"));
      if (list.empty()) Problem("PoolingTable.json: no pools");
      for (auto& entry : list) {
        if (!IsMember<Korvel::ObjectPool::ePoolName>(At(entry, "key")))
          Problem("PoolingTable.json: " + Shown(At(entry, "key")) + " is not a pool name");
        const auto& paths = List(At(At(entry, "ItemPooling"), "resourcePaths"));
        // Text() turns a null or a number into an empty string, so one test catches both a wrong
        // type and an empty path.
        if (paths.empty() || std::any_of(paths.begin(), paths.end(), [](const json& p) { return Text(p).empty(); }))
          Problem("PoolingTable.json: " + Shown(At(entry, "key")) + " has a missing template path");
      }
    }
  }

  // Both quizzes draw from the emoji table's keys and play the voice table's sounds: every emoji key must be
  // a voice key with a real sound, and no two characters may share a pair of clues.
  void CheckQuizTables() {
    const auto voice = Load("GuessVoiceQuestionData");
    const auto emoji = Load("GuessEmojiQuestionData");
    // Load() has already named the table at fault, and there is nothing to compare without both.
    if (!voice.is_object() || !emoji.is_object()) return;
    std::set<int64_t> voiceKeys;
    for (auto& e : List(At(At(voice, "ListGuessVoiceQuestionInfo"), "list"))) {
      const int64_t key = Int(At(e, "key")).value_or(-1);
      voiceKeys.insert(key);
      if (!IsMember<eSoundName>(At(At(e, "value"), "SoundName")))
        Problem("GuessVoiceQuestionData.json: character " + std::to_string(key) + " has no sound (" +
                Shown(At(At(e, "value"), "SoundName")) + ")");
    }
    std::map<std::pair<std::string, std::string>, int64_t> pairs;
    for (auto& e : List(At(At(emoji, "ListGuessEmojiQuestionInfo"), "list"))) {
      const int64_t key = Int(At(e, "key")).value_or(-1);
      if (!voiceKeys.count(key))
        Problem("GuessEmojiQuestionData.json: character " + std::to_string(key) + " is not a voice question");
      const auto& value = At(e, "value");
      const std::string a = Text(At(value, "QuestionPart1Sprite")), b = Text(At(value, "QuestionPart2Sprite"));
      // minmax() puts the two clues in a fixed order, so (cat, dog) and (dog, cat) are the same
      // pair. On a repeat, emplace() keeps the first entry and returns it, which is how the
      // message can name the earlier character.
      const auto [at, added] = pairs.emplace(std::minmax(a, b), key);
      if (!added)
        Problem("GuessEmojiQuestionData.json: character " + std::to_string(key) + " repeats the clues of character " +
                std::to_string(at->second));
    }
  }

  fs::path root_;
  std::vector<std::string> problems_;
};

}  // namespace

// A fresh Checker for each call, because Run() empties the one it is called on.
std::vector<std::string> CheckContent(const std::filesystem::path& root) { return Checker(root).Run(); }

bool CheckContentAndLog(const std::filesystem::path& root) {
  const auto problems = CheckContent(root);
  for (auto& p : problems) Engine::Log::Error("Content: " + p);
  if (problems.empty()) Engine::Log::Info("Content: complete (" + root.string() + ")");
  return problems.empty();
}

}  // namespace Thrumbo
