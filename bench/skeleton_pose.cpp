// One frame of 20 characters: advance their animation states, pose them, and build their triangles.
// Each character is the size of a content character: 30 bones, 40 slots, four skins mixed into one,
// and an animation keying every bone with bezier curves plus colours, attachments and events.
// Goal: the whole frame well under 1 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Skeleton.h"
#include "Platform/Skeleton/SkeletonData.h"
#include "Platform/Skeleton/SkeletonMesh.h"

namespace {

using nlohmann::json;

constexpr int kBones = 30;
constexpr int kSlots = 40;
constexpr int kCharacters = 20;

std::string Name(const char* prefix, int i) { return prefix + std::to_string(i); }

json Keys(float amplitude, int count, float duration) {
  json keys = json::array();
  for (int k = 0; k <= count; ++k) {
    float t = duration * k / count;
    keys.push_back({{"time", t}, {"value", (k % 2 ? amplitude : -amplitude)}, {"curve", {0.42, 0, 0.58, 1}}});
  }
  return keys;
}

json CharacterJson() {
  json j = {{"format", "thrumbo-skeleton"}, {"version", 1}, {"name", "bench"}};
  json regions = json::object();
  for (int i = 0; i < 64; ++i)
    regions[Name("r", i)] = {{"x", (i % 8) * 64}, {"y", (i / 8) * 64}, {"width", 60}, {"height", 60}};
  j["atlas"] = {{"image", "bench.png"}, {"width", 512}, {"height", 512}, {"regions", regions}};

  // A spine of 10 bones with two limbs of 10 bones each hanging from its middle.
  json bones = json::array();
  bones.push_back({{"name", "b0"}});
  for (int i = 1; i < kBones; ++i) {
    int parent = i < 10 ? i - 1 : (i == 10 || i == 20 ? 5 : i - 1);
    bones.push_back(
        {{"name", Name("b", i)}, {"parent", Name("b", parent)}, {"x", 20}, {"rotation", (i % 3) * 10}, {"length", 20}});
  }
  j["bones"] = bones;

  json slots = json::array();
  for (int i = 0; i < kSlots; ++i)
    slots.push_back({{"name", Name("s", i)}, {"bone", Name("b", i % kBones)}, {"attachment", Name("a", i)}});
  j["slots"] = slots;

  json skins = json::object();
  for (int s = 0; s < 4; ++s) {
    json skin = json::object();
    for (int i = s; i < kSlots; i += 2)
      skin[Name("s", i)][Name("a", i)] = {{"region", Name("r", (i + s * 7) % 64)}, {"rotation", s * 5}};
    skins[Name("S", s)] = skin;
  }
  json def = json::object();
  for (int i = 0; i < kSlots; ++i) def[Name("s", i)][Name("a", i)] = {{"region", Name("r", i)}};
  def["s0"]["alt"] = {{"region", "r63"}};
  skins["default"] = def;
  j["skins"] = skins;

  json anim = {{"duration", 1.2}};
  for (int i = 0; i < kBones; ++i) {
    anim["bones"][Name("b", i)]["rotate"] = Keys(5.0f + i % 7, 4, 1.2f);
    if (i % 5 == 0)
      anim["bones"][Name("b", i)]["translate"] =
          json::array({{{"time", 0}}, {{"time", 0.6}, {"x", 4}, {"y", 2}}, {{"time", 1.2}}});
  }
  for (int i = 0; i < 6; ++i)
    anim["slots"][Name("s", i)]["color"] =
        json::array({{{"time", 0}, {"color", "FFFFFFFF"}}, {{"time", 1.2}, {"color", "FFC0C0FF"}}});
  anim["slots"]["s0"]["attachment"] = json::array({{{"time", 0}, {"name", "a0"}}, {{"time", 0.6}, {"name", "alt"}}});
  anim["events"] = json::array({{{"time", 0.3}, {"name", "beat"}}, {{"time", 0.9}, {"name", "beat"}}});
  j["animations"]["animation"] = anim;
  j["animations"]["idle"] = {{"bones", {{"b0", {{"rotate", Keys(2, 2, 2.0f)}}}}}};
  return j;
}

struct Character {
  explicit Character(const std::shared_ptr<const Skeletal::SkeletonData>& data, float offset)
      : skeleton(data), state(data.get()) {
    std::vector<std::string> names = {"S0", "S1", "S2", "S3"};
    skeleton.SetSkin(Skeletal::Skin::Combine(*data, "S0", names));
    skeleton.SetSlotsToSetupPose();
    state.SetAnimation(0, "animation", true);
    state.Update(offset);  // out of step with each other, as on the stage
    state.Apply(skeleton);
  }
  Skeletal::Skeleton skeleton;
  Skeletal::AnimationState state;
  Skeletal::SkeletonMesh mesh;
};

// The stage's twenty characters, out of step with each other; empty (and the benchmark skipped) when the
// skeleton does not load.
std::vector<std::unique_ptr<Character>> MakeCharacters(benchmark::State& st) {
  Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
  std::vector<std::unique_ptr<Character>> characters;
  auto data = Skeletal::SkeletonData::FromJson(CharacterJson(), "bench");
  if (!data) {
    st.SkipWithError("the generated skeleton did not load");
    return characters;
  }
  for (int i = 0; i < kCharacters; ++i) characters.push_back(std::make_unique<Character>(data, i * 0.07f));
  return characters;
}

void BM_TwentyCharactersOneFrame(benchmark::State& st) {
  auto characters = MakeCharacters(st);
  if (characters.empty()) return;
  int triangles = 0;
  for (auto _ : st) {
    triangles = 0;
    for (auto& c : characters) {
      c->state.Update(1 / 60.0f);
      c->state.Apply(c->skeleton);
      c->skeleton.UpdateWorldTransform();
      c->mesh.Build(c->skeleton);
      triangles += c->mesh.triangleCount();
    }
    benchmark::DoNotOptimize(triangles);
  }
  st.counters["triangles"] = triangles;
  st.counters["bones"] = kBones * kCharacters;
}
BENCHMARK(BM_TwentyCharactersOneFrame)->Unit(benchmark::kMicrosecond);

// The same frame with a crossfade running on every character (both animations sampled).
void BM_TwentyCharactersCrossfading(benchmark::State& st) {
  auto characters = MakeCharacters(st);
  if (characters.empty()) return;
  int frame = 0;
  for (auto _ : st) {
    // Restart the crossfade every 10 frames so one is always in progress.
    if (frame++ % 10 == 0)
      for (auto& c : characters) {
        const bool idle = c->state.GetCurrent(0)->animation().name == "idle";
        c->state.SetAnimation(0, idle ? "animation" : "idle", true)->mixDuration = 0.5f;
      }
    for (auto& c : characters) {
      c->state.Update(1 / 60.0f);
      c->state.Apply(c->skeleton);
      c->skeleton.UpdateWorldTransform();
      c->mesh.Build(c->skeleton);
    }
  }
}
BENCHMARK(BM_TwentyCharactersCrossfading)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
