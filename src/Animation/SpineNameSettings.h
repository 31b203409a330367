#pragma once
// SpineNameSettings — the design-time asset that animators fill in the editor; it carries no fields here.
// The names the game relies on are the constants of SkeletonNames.h.
namespace Korvel::SpineAnimation {

class SpineNameSettings {};

}  // namespace Korvel::SpineAnimation
