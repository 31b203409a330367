#pragma once
// StageMemory — the stage a player left, kept in the profile (key BeatStageMix: one mix code per theme) so
// that the next visit to that theme can offer it back. Every change is written at once (the save store
// writes a temporary file and renames it), so a crash loses at most the change being written.
//
//   Remember(mix)               keeps the mix for its theme (an empty stage forgets it); writes only on a change
//   Recall(theme, characters)   the kept mix of the theme, if any and still valid
//   Forget(theme)
#include <optional>

#include "Beat/StageMix.h"

namespace Thrumbo::StageMemory {

void Remember(const StageMix& mix);
std::optional<StageMix> Recall(StateGame theme, int characters);
void Forget(StateGame theme);

}  // namespace Thrumbo::StageMemory
