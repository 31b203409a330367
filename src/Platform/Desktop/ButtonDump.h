#pragma once
// ButtonDump — every active button and where it is on the window, so input scripts can look positions up
// instead of guessing them (the input script's `dump FILE` line writes it after its frame).
//
//   ButtonDumpText(windowSize)        the text: a header line starting with '#', then one line per active
//                                     and enabled button, in hierarchy order:
//                                       <cx> <cy> <left> <top> <width> <height> <interactable 0|1> <path>
//                                     centre and rectangle in window pixels (origin top-left, y down, the
//                                     units `tap` takes), rounded; the path is the object's names from its
//                                     root joined by '/', last on the line because a name may hold spaces;
//                                     then one line per active, enabled label, tab-separated:
//                                       label <cx> <cy> <path> <text>   (a newline in the text as \\n)
//   WriteButtonDump(path, windowSize) the text to a file; false (logged) when it cannot be written
//
//   awk '$NF ~ /SettingBtn$/ {print $1, $2}' buttons.txt     the centre of the settings button
//   awk -F'\t' '$1 == "label" && $4 ~ /CoinText$/ {print $5}' buttons.txt   what the coin counter says
#include <string>

#include "Platform/Engine/Math.h"

namespace Engine::Desktop {

std::string ButtonDumpText(Vec2 windowSize);
bool WriteButtonDump(const std::string& path, Vec2 windowSize);

}  // namespace Engine::Desktop
