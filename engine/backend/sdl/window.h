#pragma once

namespace engine {

// Opens a resizable window of width x height pixels and runs the game in it: real
// frame times (at most 0.1 s a frame), vsync pacing, mouse and touch as touch 0,
// Escape and the Android back key as the back key, typed text for a focused input
// field, and sound through SDL_mixer (silent when there is no audio device).
// Runs `frames` frames, or until the window closes or the game quits when frames < 0.
// Returns the process status.
int run_window(int width, int height, int frames);

}  // namespace engine
