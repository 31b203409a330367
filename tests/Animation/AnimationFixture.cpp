/*
 * Builds the small character and the scene that the animation tests share. The character is parsed
 * from JSON in the code, either once for all users or anew for tests that need a second data
 * object. SetUp places a UI and a world skeleton in the scene, each with its controller on the
 * same object, adds the skin manager, and then runs one frame so that the controllers can find
 * their skeletons. The remaining helpers turn a skeleton's state into plain names that tests can
 * compare.
 */
#include "AnimationFixture.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/GameObject.h"

namespace AnimationTests {

// Each call parses the text again and returns a separate object. Its content equals that of
// Character(), but a comparison of data assets tells the two apart.
std::shared_ptr<const Skeletal::SkeletonData> FreshCharacter() {
  return Skeletal::SkeletonData::FromJson(nlohmann::json::parse(R"({
    "format": "thrumbo-skeleton", "version": 1, "name": "character",
    "atlas": { "image": "character.png", "width": 64, "height": 64, "regions": {
      "body": { "x": 0, "y": 0, "width": 16, "height": 32 },
      "arm-a": { "x": 16, "y": 0, "width": 8, "height": 8 },
      "glove": { "x": 24, "y": 0, "width": 8, "height": 8 },
      "hat-a": { "x": 32, "y": 0, "width": 8, "height": 8 },
      "hat-b": { "x": 40, "y": 0, "width": 8, "height": 8 },
      "hat-c": { "x": 48, "y": 0, "width": 8, "height": 8 },
      "hat-d": { "x": 56, "y": 0, "width": 8, "height": 8 } } },
    "bones": [
      { "name": "root" },
      { "name": "body", "parent": "root", "y": 10 },
      { "name": "arm", "parent": "body", "x": 5 } ],
    "slots": [
      { "name": "body", "bone": "body", "attachment": "body" },
      { "name": "arm", "bone": "arm", "attachment": "arm" },
      { "name": "hat", "bone": "body", "attachment": "hat" } ],
    "skins": {
      "default": { "body": { "body": {} } },
      "S0": { "arm": { "arm": { "region": "arm-a" } }, "hat": { "hat": { "region": "hat-a" } } },
      "S1": { "hat": { "hat": { "region": "hat-b" } } },
      "S2": { "hat": { "hat": { "region": "hat-c" } }, "arm": { "glove": { "region": "glove" } } },
      "S3": { "hat": { "hat": { "region": "hat-d" } } } },
    "animations": {
      "idle": { "duration": 1, "bones": { "body": { "rotate": [
        { "time": 0, "value": 0 }, { "time": 0.5, "value": 10 }, { "time": 1, "value": 0 } ] } } },
      "animation": { "duration": 0.5, "bones": { "arm": { "rotate": [
        { "time": 0, "value": 0 }, { "time": 0.5, "value": 90 } ] } } },
      "animation2": { "duration": 0.25, "bones": { "body": { "translate": [
        { "time": 0 }, { "time": 0.25, "x": 20 } ] } },
        "events": [ { "time": 0.1, "name": "stomp" } ] } } })"),
                                          "character");
}

std::shared_ptr<const Skeletal::SkeletonData> Character() {
  // Parsed on first use and then shared, so every skeleton using it holds the same data object.
  // The data is const, so one test cannot change it for the next.
  static const auto data = FreshCharacter();
  return data;
}

std::string RegionOf(const Skeletal::Skeleton& skeleton, const std::string& slot) {
  const int index = skeleton.data().FindSlot(slot);
  // An unknown slot name gives the same "" as an empty slot, so a misspelt name in a test looks
  // like a slot that draws nothing.
  if (index < 0) return "";
  const Skeletal::RegionAttachment* a = skeleton.slots()[index].attachment;
  if (!a || a->region < 0) return "";
  return skeleton.data().atlas().regions[a->region].name;
}

std::string ControllerTest::Track0(const Skeletal::SkeletonPlayer& player) {
  // The player has no state before it is initialised, and an empty track has no entry. Both cases
  // give "".
  const Skeletal::TrackEntry* e = player.state() ? player.state()->GetCurrent(0) : nullptr;
  return e ? e->animation().name : "";
}

void ControllerTest::SetUp() {
  TestSupport::EngineTest::SetUp();
  using Engine::GameObject;
  GameObject* a = GameObject::Create("ui character");
  ui = a->AddComponent<Skeletal::UISkeleton>();
  ui->skeletonData = Character();
  ui->initialSkinName = "S0";
  // The data and the skin name are set before this call, which builds the skeleton from them.
  // State and skin therefore exist before the first frame.
  ui->Initialize(true);
  uiController = a->AddComponent<Korvel::SpineAnimation::SpineUIAnimationController>();

  GameObject* b = GameObject::Create("world character");
  world = b->AddComponent<Skeletal::WorldSkeleton>();
  world->skeletonData = Character();
  world->initialSkinName = "S0";
  world->Initialize(true);
  worldController = b->AddComponent<Korvel::SpineAnimation::SpineAnimationController>();

  manager = GameObject::Create("MixSkinManager")->AddComponent<Korvel::SpineAnimation::MixSkinManager>();
  Frames(1);  // the controllers' start steps find their skeletons
}

}  // namespace AnimationTests
