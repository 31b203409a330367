#pragma once
// Stand-ins for the game scenes that are not built yet, so no home button leads nowhere: each shows what
// the player chose and a button back home.
//
//   RegisterPlaceholderScenes()   registers "GamePlayBeat" and "GamePlayGuessVoice", each only when no
//                                 real scene of that name is registered (call it after the real ones)
namespace Thrumbo {

void RegisterPlaceholderScenes();

}  // namespace Thrumbo
