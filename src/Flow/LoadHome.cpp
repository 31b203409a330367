/*
 * Records a portrait request on start, replacing the last orientation asked for.
 */
#include "Flow/LoadHome.h"

#include "Flow/Orientation.h"

void LoadHome::Start() { Flow::RequestOrientation(Engine::ScreenOrientation::Portrait); }
