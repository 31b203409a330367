#pragma once
// The UI toolkit's gallery as a scene: `thrumbo --scene UIGallery` opens it.
namespace Thrumbo {
void RegisterUIGallery();
}
