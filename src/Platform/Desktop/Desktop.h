#pragma once
// Desktop — the window the game runs in, and the same input and screenshots for headless runs.
// The only module that includes SDL.
//
//   RunWindowed(options)      a resizable window (high-DPI aware: the screen size is the drawable size in
//                             pixels), frames paced to Time::targetFrameRate(), the draw list drawn each
//                             frame; mouse (wheel too) and touch as pointers, escape as the back key, resizes update
//                             Engine::Screen (size, safe area = the whole window). When the game turns the
//                             screen (Screen::SetOrientation), the window turns with it. Answers false at
//                             once when no window can be opened, having run nothing: logged, except when there
//                             is no display at all (no DISPLAY or WAYLAND_DISPLAY and no SDL_VIDEODRIVER
//                             asked for), which the caller reports
//   RunHeadless(options, driver)   Engine::RunHeadless with the input script fed and screenshots drawn by
//                             SDL's software renderer (no display needed); answers the frames run
//   SaveScreenshot(path)      the last frame's draw list drawn offscreen to a PNG
//   ReadPng(path, w, h, rgba) a PNG as straight RGBA8, top row first (tests and tools)
//   FailedScreenshots()       how many screenshots of this run could not be written (each logged once); the
//                             game's exit status says so
//
// Options: window size (--window WxH), fullscreen, title, icon, minimum size, a screenshot after a frame (--screenshot
// FILE, at screenshotFrame or, when that is negative, after the last frame), an input script (--input-script FILE), a
// frame limit and a stop condition.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/FrameDriver.h"

namespace Engine::Desktop {

struct DesktopOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool hidden = false;  // a window that is never shown (tests under a virtual display)
  std::string title = "Thrumbo";
  std::string icon;                 // an image file for the window's icon (none when empty)
  int minWidth = 0, minHeight = 0;  // the smallest size the window can be made (0: no limit)
  std::string screenshot;
  int64_t screenshotFrame = -1;
  std::string inputScript;
  int64_t frames = -1;
  double fixedStep = 0;  // > 0: every windowed frame advances the clocks by exactly this (frames stay paced)
  std::function<bool()> stopWhen;
};

bool RunWindowed(const DesktopOptions& options);
int64_t RunHeadless(const DesktopOptions& options, FrameDriverOptions driver = {});
bool SaveScreenshot(const std::string& path);
bool ReadPng(const std::string& path, int& width, int& height, std::vector<uint8_t>& rgba);
bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba);
int FailedScreenshots();
void CountFailedScreenshot();  // a screenshot that failed before reaching WritePng

}  // namespace Engine::Desktop
