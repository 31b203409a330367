#pragma once
// The splash scene "SPL": the first scene, holding the service objects under the keep-alive root.

namespace Thrumbo {
void RegisterSplashScene();
}
