#include "DevChecks/ContentCheck.h"


#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>
#include <set>

#include "Audio/AudioNames.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/Spectrum.h"
#include "Platform/Engine/Json.h"
#include "Platform/Engine/Log.h"
#include "Platform/Skeleton/SkeletonData.h"

namespace Thrumbo {
namespace {

namespace fs = std::filesystem;
using Korvel::Audio::eSoundName;

constexpr int64_t kNormalBarFrames = 460800;  // 16 beats at 100 BPM = 9.6 s at 48 kHz
constexpr int64_t kHorrorBarFrames = 329136;  // the horror bar of 6.857 s at 48 kHz

class Checker {
 public:
  explicit Checker(fs::path root) : root_(std::move(root)) {}

  std::vector<std::string> Run() {
    if (!fs::is_directory(root_)) return {root_.string() + ": no such folder"};
    CheckAudioTable();
    const auto characters = Load("CharacterResourceData");
    std::vector<std::string> names;
    if (characters.is_object())
      for (auto& entry : characters.value("ListCharacterResourceInfo", nlohmann::json::object()).value("list", nlohmann::json::array()))
        names.push_back(entry.value("value", nlohmann::json::object()).value("Name", ""));
    if (names.size() != 20) Problem("CharacterResourceData.json: " + std::to_string(names.size()) + " characters, 20 expected");
    CheckLoops(names);
    CheckTables(characters);
    return std::move(problems_);
  }

 private:
  void Problem(std::string text) { problems_.push_back(std::move(text)); }

  nlohmann::json Load(const std::string& table) {
    std::ifstream in(root_ / (table + ".json"));
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!in || json.is_discarded()) {
      Problem(table + ".json: missing or not JSON");
      return {};
    }
    return json;
  }

  bool Resolves(const nlohmann::json& path, const std::vector<std::string>& extensions) const {
    if (!path.is_string()) return false;
    for (auto& e : extensions)
      if (fs::is_regular_file(root_ / (path.get<std::string>() + e))) return true;
    return false;
  }

  Engine::AudioClipPtr Clip(const std::string& path) {
    for (const char* e : {".ogg", ".wav"})
      if (fs::is_regular_file(root_ / (path + e))) return Engine::AudioClip::LoadFile(root_ / (path + e));
    Problem(path + ": no sound file");
    return nullptr;
  }

  void CheckAudioTable() {
    const auto table = Load("AudioTable");
    if (!table.is_object()) return;
    std::set<std::string> keys;
    for (auto& entry : table.value("soundTracksSerializers", nlohmann::json::array())) {
      const std::string key = entry.value("key", "");
      if (!keys.insert(key).second) Problem("AudioTable.json: " + key + " listed twice");
      const auto paths = entry.value("track", nlohmann::json::object()).value("resourcePaths", nlohmann::json::array());
      if (paths.empty()) Problem("AudioTable.json: " + key + " has no clips");
      for (auto& p : paths)
        if (!Resolves(p, {".ogg", ".wav"})) Problem("AudioTable.json: " + key + " -> " + p.dump() + " does not exist");
    }
    for (eSoundName name : Engine::EnumValues<eSoundName>())
      if (name != eSoundName::None && !keys.count(std::string(Engine::EnumName(name))))
        Problem("AudioTable.json: no entry for " + std::string(Engine::EnumName(name)));
    bool bgm = false;
    for (auto& entry : table.value("musicTracksSerializers", nlohmann::json::array()))
      if (entry.value("key", "") == "BGM") {
        bgm = true;
        for (auto& p : entry.value("track", nlohmann::json::object()).value("resourcePaths", nlohmann::json::array())) {
          if (!Resolves(p, {".ogg", ".wav"})) Problem("AudioTable.json: BGM -> " + p.dump() + " does not exist");
          else if (auto clip = Clip(p.get<std::string>()); clip && clip->length() < 60)
            Problem(p.get<std::string>() + ": the home music is shorter than 60 s");
        }
      }
    if (!bgm) Problem("AudioTable.json: no BGM entry");
  }

  // Pitch-class energy between 80 Hz and 2 kHz; the long window keeps a bin under a semitone in the bass.
  static std::array<double, 12> Chroma(const Engine::AudioClip& clip) {
    const int n = 32768;
    std::array<double, 12> chroma{};
    Engine::Audio::PowerSpectrum fft(n);
    std::vector<float> frame(n);
    std::vector<double> power;
    std::vector<int> pitchClass(n / 2 + 1, -1);
    for (int k = 1; k <= n / 2; ++k) {
      const double hz = k * 48000.0 / n;
      if (hz >= 80 && hz <= 2000) pitchClass[k] = (static_cast<int>(std::lround(69 + 12 * std::log2(hz / 440.0))) % 12 + 12) % 12;
    }
    const int ch = clip.channels();
    for (int64_t start = 0; start + n <= clip.samples(); start += n) {
      for (int i = 0; i < n; ++i) {
        float mono = 0;
        for (int c = 0; c < ch; ++c) mono += clip.data()[(start + i) * ch + c];
        frame[i] = mono * static_cast<float>(0.5 - 0.5 * std::cos(2 * M_PI * i / n));
      }
      fft.Compute(frame.data(), power);
      for (int k = 1; k <= n / 2; ++k)
        if (pitchClass[k] >= 0) chroma[pitchClass[k]] += power[k];
    }
    return chroma;
  }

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
    const Mode modes[] = {{"BeatNormal", kNormalBarFrames, {0, 2, 4, 5, 7, 9, 11}, 0, "C major"},
                          {"BeatHorror", kHorrorBarFrames, {0, 2, 3, 5, 7, 8, 11}, 9, "A harmonic minor"}};
    for (const auto& mode : modes) {
      std::array<double, 12> all{};
      for (size_t k = 0; k < names.size(); ++k) {
        const std::string path = "Sounds/Beat/" + names[k] + mode.suffix;
        auto clip = Clip(path);
        if (!clip) continue;
        if (clip->sourceFrequency() != 48000 || clip->channels() != 2) Problem(path + ": not 48 kHz stereo");
        if (clip->samples() != mode.frames)
          Problem(path + ": " + std::to_string(clip->samples()) + " frames, the bar is " + std::to_string(mode.frames));
        const float* d = clip->data();
        const int64_t n = clip->samples() * clip->channels();
        const int ch = clip->channels();
        float peak = 0, step = 0;
        for (int64_t i = 0; i < n; ++i) {
          peak = std::max(peak, std::fabs(d[i]));
          if (i >= ch) step = std::max(step, std::fabs(d[i] - d[i - ch]));
        }
        if (peak > 1.0f) Problem(path + ": clips (peak " + std::to_string(peak) + ")");
        for (int c = 0; c < ch && n >= ch; ++c)
          if (std::fabs(d[c] - d[n - ch + c]) > step) Problem(path + ": clicks where it wraps");
        if (k < 4) continue;  // the beat makers carry no key
        const auto chroma = Chroma(*clip);
        const double total = std::accumulate(chroma.begin(), chroma.end(), 0.0);
        if (total <= 0) continue;
        // Loops of few notes fit a neighbour key too; a loop moved by a tone loses a quarter of its share.
        if (Share(chroma, mode.scale, mode.tonic) < 0.7 || Rival(chroma, mode.scale, mode.tonic) > 0.05)
          Problem(path + ": not in " + mode.key);
        for (int pc = 0; pc < 12; ++pc) all[pc] += chroma[pc] / total;
      }
      if (names.size() > 4 && Rival(all, mode.scale, mode.tonic) > 0)
        Problem(std::string("the ") + mode.suffix + " loops together are not in " + mode.key);
    }
  }

  void CheckSkeleton(const std::string& path, const std::vector<std::pair<std::string, double>>& animations,
                     const std::vector<std::string>& skins) {
    std::ifstream in(root_ / (path + ".json"));
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (!in || json.is_discarded()) return Problem(path + ".json: missing or not JSON");
    const fs::path file = root_ / (path + ".json");
    const std::string folder = fs::path(path).parent_path().string();
    auto data = Skeletal::SkeletonData::FromJson(json, file.string(), file.parent_path(), folder);
    if (!data) return Problem(path + ".json: does not load");
    if (!fs::is_regular_file(file.parent_path() / json.value("atlas", nlohmann::json::object()).value("image", "")))
      Problem(path + ".json: atlas image missing");
    for (auto& s : skins)
      if (!data->FindSkin(s)) Problem(path + ".json: no skin " + s);
    for (auto& [name, bpm] : animations) {
      const auto* a = data->FindAnimation(name);
      if (!a) {
        Problem(path + ".json: no animation " + name);
        continue;
      }
      const double beats = a->duration * bpm / 60.0;
      if (a->duration <= 0 || (bpm > 0 && std::fabs(beats - std::round(beats)) > 1e-3))
        Problem(path + ".json: " + name + " is not a whole number of beats");
    }
  }

  void CheckTables(const nlohmann::json& characters) {
    if (characters.is_object()) {
      const auto list = characters.value("ListCharacterResourceInfo", nlohmann::json::object()).value("list", nlohmann::json::array());
      for (size_t k = 0; k < list.size(); ++k) {
        const auto info = list[k].value("value", nlohmann::json::object());
        const std::string name = info.value("Name", "?");
        if (list[k].value("key", -1) != static_cast<int>(k)) Problem("CharacterResourceData.json: " + name + " is not key " + std::to_string(k));
        if (info.value("audioBeatName", -1) != static_cast<int>(Korvel::Audio::NormalBeatOf(static_cast<int>(k))) ||
            info.value("audioBeatHorrorName", -1) != static_cast<int>(Korvel::Audio::HorrorBeatOf(static_cast<int>(k))))
          Problem("CharacterResourceData.json: " + name + " names the wrong loops");
        for (const char* icon : {"IconSelectBeat", "IconSelectBeatHorror"})
          if (!Resolves(info.value(icon, nlohmann::json()), {".png"})) Problem("CharacterResourceData.json: " + name + " " + icon + " missing");
        CheckSkeleton(info.value("DataAssetFollowBeat", ""), {{"idle", 0}, {"animation", 100}, {"animation2", 140}}, {"S0", "S1", "S2", "S3"});
      }
      CheckSkeleton(characters.value("DefaultDataAsset", ""), {{"idle", 0}}, {"default"});
    }
    for (const char* question : {"GuessVoiceQuestionData", "GuessEmojiQuestionData"}) {
      const auto q = Load(question);
      if (!q.is_object() || q.empty()) continue;
      const auto entries = q.begin().value().value("list", nlohmann::json::array());
      if (entries.size() < 16) Problem(std::string(question) + ".json: fewer than 16 questions");
      for (auto& e : entries) {
        const auto fields = e.value("value", nlohmann::json::object());
        for (auto& [field, value] : fields.items())
          if (value.is_string() && !Resolves(value, {".png"})) Problem(std::string(question) + ".json: " + value.get<std::string>() + " missing");
      }
    }
    CheckQuizTables();
    const auto items = Load("ItemResourceData");
    if (items.is_object())
      for (auto& item : items.value("listItemResource", nlohmann::json::array()))
        if (!Resolves(item.value("icon", nlohmann::json()), {".png"})) Problem("ItemResourceData.json: icon of " + item.value("nameItem", "?") + " missing");
  }

  // Both quizzes draw from the emoji table's keys and play the voice table's sounds: every emoji key must be
  // a voice key with a real sound, and no two characters may share a pair of clues.
  void CheckQuizTables() {
    const auto voice = Load("GuessVoiceQuestionData");
    const auto emoji = Load("GuessEmojiQuestionData");
    if (!voice.is_object() || !emoji.is_object()) return;
    std::set<int> voiceKeys;
    for (auto& e : voice.value("ListGuessVoiceQuestionInfo", nlohmann::json::object()).value("list", nlohmann::json::array())) {
      const int key = e.value("key", -1);
      voiceKeys.insert(key);
      const auto sound = static_cast<eSoundName>(e.value("value", nlohmann::json::object()).value("SoundName", 0));
      if (!Engine::EnumIsDefined(sound) || sound == eSoundName::None)
        Problem("GuessVoiceQuestionData.json: character " + std::to_string(key) + " has no sound");
    }
    std::map<std::pair<std::string, std::string>, int> pairs;
    for (auto& e : emoji.value("ListGuessEmojiQuestionInfo", nlohmann::json::object()).value("list", nlohmann::json::array())) {
      const int key = e.value("key", -1);
      if (!voiceKeys.count(key)) Problem("GuessEmojiQuestionData.json: character " + std::to_string(key) + " is not a voice question");
      const auto value = e.value("value", nlohmann::json::object());
      const std::string a = value.value("QuestionPart1Sprite", ""), b = value.value("QuestionPart2Sprite", "");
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

std::vector<std::string> CheckContent(const std::filesystem::path& root) { return Checker(root).Run(); }

bool CheckContentAndLog(const std::filesystem::path& root) {
  const auto problems = CheckContent(root);
  for (auto& p : problems) Engine::Log::Error("Content: " + p);
  if (problems.empty()) Engine::Log::Info("Content: complete (" + root.string() + ")");
  return problems.empty();
}

}  // namespace Thrumbo
