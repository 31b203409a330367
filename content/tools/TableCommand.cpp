// The tables step: the audio table and the character and question tables are made from the roster and the
// effect recipes (so they can never name a sound or picture the build does not make); the authored tables
// under content/tables/ are checked to be JSON and copied, keeping their folders.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "AudioFile.h"
#include "Commands.h"
#include "Roster.h"

namespace Content {
namespace {

using Json = nlohmann::ordered_json;

std::set<std::string> ReadEffects(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::set<std::string> names;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string w, name;
    if (words >> w >> name && w == "effect") names.insert(name);
  }
  return names;
}

void Write(const std::string& path, const Json& j) {
  MakeParentDirs(path);
  std::ofstream(path) << j.dump(2) << "\n";
}

}  // namespace

int CommandTables(const Args& args) {
  const auto roster = ReadRoster(args.Get("roster"));
  const auto effects = ReadEffects(args.Get("effects"));
  const std::string out = args.Get("out");

  // Sound names in value order: the names are the keys the audio manager looks up.
  std::vector<std::string> sounds = {"None", "ButtonClick", "CollectCoin", "CollectDiamond",
                                     "Tick", "Lose",        "Victory",     "SuccessReward"};
  for (auto& n : roster) sounds.push_back(n + "BeatNormal");
  for (const char* n : {"SpendCoin", "CoinMove", "EarnCoin", "ThreeTwoOneGo", "ClockCountdown", "CorrectAnswer",
                        "WrongAnswer", "CardShuffle"})
    sounds.push_back(n);
  for (auto& n : roster) sounds.push_back(n + "BeatHorror");
  if (sounds.size() != 56) throw std::runtime_error("the sound list must have 56 members");

  Json soundTracks = Json::array();
  for (size_t v = 1; v < sounds.size(); ++v) {
    const std::string& key = sounds[v];
    std::string path;
    if (v >= 8 && v < 28)
      path = "Sounds/Beat/" + key;
    else if (v >= 36)
      path = "Sounds/Beat/" + key;
    else if (effects.count(key))
      path = "Sounds/Effects/" + key;
    else
      throw std::runtime_error("no effect recipe for sound " + key);
    soundTracks.push_back({{"key", key}, {"track", {{"resourcePaths", {path}}}}, {"isFrequently", v == 1}});
  }
  Json audio;
  audio["musicTracksSerializers"] =
      Json::array({{{"key", "BGM"}, {"track", {{"resourcePaths", {"Sounds/Music/BGM"}}}}}});
  audio["soundTracksSerializers"] = soundTracks;
  Write(out + "/AudioTable.json", audio);

  // Character table: keys 0..19 in roster order, enum fields as their values (8 + k, 36 + k).
  Json characters = Json::array(), voice = Json::array(), emoji = Json::array();
  for (size_t k = 0; k < roster.size(); ++k) {
    const std::string& n = roster[k];
    Json info;
    info["Name"] = n;
    info["IconSelectBeat"] = "Images/Icons/Characters/" + n;
    info["IconSelectBeatHorror"] = "Images/Icons/Characters/" + n + "Horror";
    info["audioBeatName"] = 8 + k;
    info["audioBeatHorrorName"] = 36 + k;
    info["StartBeatReset"] = false;
    info["DataAssetFollowBeat"] = "Skeletons/" + n + "/" + n;
    characters.push_back({{"key", k}, {"value", info}});
    voice.push_back({{"key", k}, {"value", {{"SoundName", 8 + k}, {"AnswerSprite", "Images/Icons/Characters/" + n}}}});
    emoji.push_back({{"key", k},
                     {"value",
                      {{"QuestionPart1Sprite", "Images/Emoji/Clues/" + n + "1"},
                       {"QuestionPart2Sprite", "Images/Emoji/Clues/" + n + "2"},
                       {"AnswerSprite", "Images/Icons/Characters/" + n}}}});
  }
  Write(out + "/CharacterResourceData.json",
        {{"DefaultDataAsset", "Skeletons/Default/Default"}, {"ListCharacterResourceInfo", {{"list", characters}}}});
  Write(out + "/GuessVoiceQuestionData.json", {{"ListGuessVoiceQuestionInfo", {{"list", voice}}}});
  Write(out + "/GuessEmojiQuestionData.json", {{"ListGuessEmojiQuestionInfo", {{"list", emoji}}}});

  // Authored tables: parsed (a typo fails the build here, not in the game) and written out unchanged.
  const std::filesystem::path tables = args.Get("tables");
  std::vector<std::filesystem::path> files;
  for (auto& e : std::filesystem::recursive_directory_iterator(tables))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (auto& f : files) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    if (!nlohmann::json::accept(text.str())) throw std::runtime_error(f.string() + ": not valid JSON");
    const std::string dest = out + "/" + std::filesystem::relative(f, tables).string();
    MakeParentDirs(dest);
    std::ofstream(dest, std::ios::binary) << text.str();
  }
  return 0;
}

}  // namespace Content
