#pragma once

namespace engine {

// Opens a resizable window and runs the game in it. The window is width x height pixels, or
// with `fill_screen` the largest window of that shape; either way it fits the usable part of
// the display with its frame. The game keeps a portrait area of the window (game_area), the
// background colour around it. The logic steps 60 times a second; a frame is drawn and
// presented only when it differs from the last, and in between the loop sleeps on the event
// queue. Mouse and touch drive touch 0, Escape and the Android back key are the back key,
// typed text goes to a focused input field, and sound plays through SDL_mixer (silent, with
// one line on stderr, when there is no audio device).
// Runs `frames` steps, or until the window closes or the game quits when frames < 0.
// Returns the process status.
int run_window(int width, int height, int frames, bool fill_screen = false);

}  // namespace engine
