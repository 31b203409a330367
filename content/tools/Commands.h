#pragma once
// Commands — one function per build step of the content build (see content/CMakeLists.txt).
#include "Args.h"

namespace Content {

int CommandLoops(const Args& args);      // a character's normal and horror loops
int CommandBgm(const Args& args);        // the home music, arranged from the character scores
int CommandEffect(const Args& args);     // one sound effect from the recipe file
int CommandSvg(const Args& args);        // one SVG picture to PNG
int CommandCharacter(const Args& args);  // a character's skeleton, atlas and picker icons
int CommandTables(const Args& args);     // the JSON tables
int CommandEmoji(const Args& args);      // the emoji quiz's clue pictures, from the colour-emoji font
int CommandMix(const Args& args);        // a WAV of several loops together, for listening

}  // namespace Content
