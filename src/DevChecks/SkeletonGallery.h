#pragma once
// The skeleton gallery: every character of the content playing "idle", "animation" and "animation2" in
// the skins S0–S3, crossfading through the animation controllers. `thrumbo --scene SkeletonGallery`.
// Space: next skin for all; right arrow: next animation for all; otherwise both move on a timer.
namespace Thrumbo {
void RegisterSkeletonGallery();
}
