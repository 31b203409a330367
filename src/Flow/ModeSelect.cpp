/*
 * Holds one process-wide mode, beat_normal until a selection overwrites it.
 */
#include "Flow/ModeSelect.h"

namespace Flow {
namespace {
AnalyticID::GameModeName selected = AnalyticID::GameModeName::beat_normal;
}

void SelectMode(AnalyticID::GameModeName mode) { selected = mode; }
AnalyticID::GameModeName SelectedMode() { return selected; }

}  // namespace Flow
