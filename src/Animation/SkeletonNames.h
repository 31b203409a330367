#pragma once
// Names the character skeletons carry (the content build writes them; the game asks for them).
//
//   CharacterSkeletonData          every character: animations "idle", "animation", "animation2";
//     ::Skin                       skins "S0" to "S3" (which theme shows which: the beat slot's table)
//   char_normal_SkeletonData       the default skeleton of an empty slot: animation "idle";
//     ::Skin                       skin "default"
namespace Korvel::SpineAnimation {

struct CharacterSkeletonData {
  static constexpr const char* animation_anim = "animation";
  static constexpr const char* animation2_anim = "animation2";
  static constexpr const char* idle_anim = "idle";

  struct Skin {
    static constexpr const char* S0_skin = "S0";
    static constexpr const char* S1_skin = "S1";
    static constexpr const char* S2_skin = "S2";
    static constexpr const char* S3_skin = "S3";
  };
};

struct char_normal_SkeletonData {
  static constexpr const char* idle_anim = "idle";

  struct Skin {
    static constexpr const char* default_skin = "default";
  };
};

}  // namespace Korvel::SpineAnimation
